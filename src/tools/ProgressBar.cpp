/*
 * Redraws by returning to the line's start, while `open_` records that a drawn bar still lacks its
 * newline, which the destructor adds unless Finish or Clear came first.
 */
#include "tools/ProgressBar.h"

#include <unistd.h>

#include <algorithm>

namespace {
constexpr int kWidth = 24;
}

ProgressBar::ProgressBar(std::FILE* out) : out_(out), terminal_(::isatty(::fileno(out)) != 0) {}

ProgressBar::~ProgressBar() {
    if (open_) std::fputc('\n', out_);
}

void ProgressBar::Show(const std::string& label, double fraction, const std::string& text) {
    if (!terminal_) return;
    // Adding 0.5 rounds to the nearest cell: 0.11 gives 3.14, so 3 of 24.
    const int filled = static_cast<int>(std::clamp(fraction, 0.0, 1.0) * kWidth + 0.5);
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(kWidth - filled), '.');
    // \033[K clears what a longer previous line left behind.
    std::fprintf(out_, "\r%s [%s] %s\033[K", label.c_str(), bar.c_str(), text.c_str());
    std::fflush(out_);
    open_ = true;
}

void ProgressBar::Finish(const std::string& line) {
    if (terminal_) std::fprintf(out_, "\r%s\033[K\n", line.c_str());
    else std::fprintf(out_, "%s\n", line.c_str());
    std::fflush(out_);
    open_ = false;
}

void ProgressBar::Clear() {
    // Erasing with no bar open could wipe other output from the current line.
    if (terminal_ && open_) std::fprintf(out_, "\r\033[K");
    std::fflush(out_);
    open_ = false;
}
