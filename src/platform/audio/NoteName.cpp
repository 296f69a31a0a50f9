#include "platform/audio/NoteName.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<float> NoteHertz(std::string_view name) {
    // Semitones of C D E F G A B above C.
    constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kLetterSemitones[name[0] - 'A'];
    std::size_t next = 1;
    if (name[next] == '#') {
        ++semitone;
        ++next;
    } else if (name[next] == 'b') {
        --semitone;
        ++next;
    }
    int octave = 0;
    const char* end = name.data() + name.size();
    const auto [stop, failure] = std::from_chars(name.data() + next, end, octave);
    if (failure != std::errc() || stop != end || octave < -1 || octave > 9) return std::nullopt;
    const int midi = 12 * (octave + 1) + semitone;  // A4 is 69
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

}  // namespace engine
