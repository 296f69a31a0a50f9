#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The frequency of a note written as a letter, an optional sharp or flat and an octave:
// "A4" = 440 Hz, "C4" = 261.63 Hz (middle C), "F#2", "Bb5", "C-1". Equal temperament.
// nullopt for anything else.
std::optional<float> NoteHertz(std::string_view name);

}  // namespace engine
