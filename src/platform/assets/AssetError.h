#pragma once

#include <string>

namespace engine {

// A problem with authored content: which file, which field, what was expected.
struct AssetError {
    std::string file;
    std::string field;  // a path into the file ("levels[3].bloques[0].tipo"); empty for the whole file
    std::string message;

    std::string ToString() const {
        return field.empty() ? file + ": " + message : file + ": field '" + field + "': " + message;
    }
};

}  // namespace engine
