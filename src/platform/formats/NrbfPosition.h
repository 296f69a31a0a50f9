#pragma once

#include <cstddef>
#include <string>

namespace engine {

struct NrbfClass;

// Where a value stands, for the reader's and the writer's messages: a member of a class, or an
// element of an array.
struct NrbfPosition {
    const NrbfClass* cls = nullptr;  // a member of this class, or an array element if null
    std::size_t index = 0;           // the member's or the element's index

    // "member \"coins\" of class \"Data1\"", "element 3 of an array".
    std::string Describe() const;
};

// The text in double quotes, as the messages show names.
std::string NrbfQuoted(const std::string& text);

}  // namespace engine
