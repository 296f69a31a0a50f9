/*
 * Words a value's place for error messages; a null class means an array element, otherwise index
 * must be within its members.
 */
#include "platform/formats/NrbfPosition.h"

#include "platform/formats/NrbfObject.h"

namespace engine {

std::string NrbfPosition::Describe() const {
    if (cls == nullptr) return "element " + std::to_string(index) + " of an array";
    return "member " + NrbfQuoted(cls->members[index].name) + " of class " + NrbfQuoted(cls->name);
}

std::string NrbfQuoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace engine
