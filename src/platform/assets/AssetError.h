#pragma once

#include <string>

namespace engine {

// A problem with authored content: which file, which field, what was expected.
struct AssetError {
    std::string file;
    std::string field;  // a path into the file ("levels[3].bloques[0].tipo"); empty for the whole file
    std::string message;

    // "file: field 'a[2].b' (/a/2/b): message": the field as it reads, then as a JSON pointer
    // for tools that go to it.
    std::string ToString() const {
        return field.empty() ? file + ": " + message : file + ": field '" + field + "' (" + Pointer() + "): " + message;
    }

    // The field as a JSON pointer (RFC 6901): "a[2].b" is "/a/2/b".
    std::string Pointer() const {
        std::string out;
        if (!field.empty()) out += '/';
        for (char c : field) {
            if (c == '.' || c == '[') out += '/';
            else if (c == ']') continue;
            else if (c == '~') out += "~0";
            else if (c == '/') out += "~1";
            else out += c;
        }
        return out;
    }
};

}  // namespace engine
