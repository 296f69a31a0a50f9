#pragma once

#include <cstdio>
#include <string>

// One line of progress on standard error, redrawn in place on a terminal; elsewhere (a log, CI)
// only finished lines are written, so logs stay readable.
class ProgressBar {
public:
    explicit ProgressBar(std::FILE* out = stderr);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Redraws the line: a label, a bar filled to `fraction` (0..1) and a free text after it.
    void Show(const std::string& label, double fraction, const std::string& text);
    // Ends the current line with a final text that stays.
    void Finish(const std::string& line);
    // Takes the line away (on a terminal), for output that follows in its own words.
    void Clear();

private:
    std::FILE* out_;
    bool terminal_;
    bool open_ = false;
};
