#include "platform/render/SvgSize.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

// The text of attribute `name` on the tag `tag` (between "<svg" and its ">"); nullopt when absent.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name only: "stroke-width" is not "width".
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, close - i - 1);
    }
    return std::nullopt;
}

// A length such as "40", "12.5" or "64px" in user units, computed the way the rasteriser's
// parser computes it (whole part plus fraction / 10^digits, in double, then float) so that the
// rounding matches to the bit; nullopt for any other form.
std::optional<float> Length(std::string_view text) {
    if (text.size() > 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
    const size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.size() <= 15 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(whole) || (dot != std::string_view::npos && !digits(fraction))) return std::nullopt;
    const auto number = [](std::string_view s) {
        long long n = 0;
        for (char c : s) n = n * 10 + (c - '0');
        return n;
    };
    double value = static_cast<double>(number(whole));
    if (!fraction.empty())
        value += static_cast<double>(number(fraction)) / std::pow(10.0, static_cast<double>(fraction.size()));
    const float length = static_cast<float>(value);
    if (!(length > 0.0f)) return std::nullopt;
    return length;
}

}  // namespace

std::optional<SvgSize> MeasureSvg(std::string_view svg, float scale) {
    const size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const size_t end = svg.find('>', open);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(open + 4, end - open - 4);
    const auto widthText = Attribute(tag, "width");
    const auto heightText = Attribute(tag, "height");
    if (!widthText || !heightText) return std::nullopt;
    const auto width = Length(*widthText);
    const auto height = Length(*heightText);
    if (!width || !height) return std::nullopt;

    // The library first reads the picture at its natural size (whole pixels, rounded up), scales
    // that to the wanted size, and asks for it; the rasteriser keeps the aspect ratio by the
    // smaller of the two scales and rounds up again. The same steps in the same float types.
    const int naturalW = static_cast<int>(std::ceil(*width));
    const int naturalH = static_cast<int>(std::ceil(*height));
    const int askedW = std::max(1, static_cast<int>(std::lround(static_cast<float>(naturalW) * scale)));
    const int askedH = std::max(1, static_cast<int>(std::lround(static_cast<float>(naturalH) * scale)));
    const float fit = std::min(static_cast<float>(askedW) / *width, static_cast<float>(askedH) / *height);
    return SvgSize{static_cast<int>(std::ceil(*width * fit)), static_cast<int>(std::ceil(*height * fit)), askedW,
                   askedH};
}

}  // namespace engine
