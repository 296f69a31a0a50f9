#pragma once
// Writes an NrbfObject graph as an [MS-NRBF] stream, byte for byte the way the standard's
// reference serializer lays out a plain class graph:
//
// - SerializedStreamHeader (root id 1, header id -1, version 1.0), ... , MessageEnd.
// - One id counter from 1 serves objects and libraries: the root is 1; a BinaryLibrary
//   record takes the next id when it is first needed, just before the first record that
//   names it; an array or object takes the next id when its MemberReference is written.
// - Referenced records follow their parent, first referenced first written (breadth first).
// - A class is ClassWithMembersAndTypes (SystemClassWithMembersAndTypes for system classes)
//   the first time, ClassWithId for each later object of the same description.
// - Primitive members are raw; strings are BinaryObjectString (MemberReference when the same
//   string payload comes again); arrays and objects are MemberReference; a null member is one
//   ObjectNull. Primitive arrays are ArraySinglePrimitive; object arrays ArraySingleObject,
//   ArraySingleString or a single-dimension BinaryArray, with runs of null elements merged
//   into ObjectNullMultiple256 / ObjectNullMultiple.
// - A payload shared by several values (same Identity()) is written once and referenced.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/NrbfObject.h"

namespace engine {

// The library written for classes whose library name is empty: the standard's assembly-name
// form with version 0.0.0.0, neutral culture and no public key token.
inline constexpr std::string_view kNrbfDefaultLibraryName =
    "Plumazo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct NrbfWriteOptions {
    std::string libraryName{kNrbfDefaultLibraryName};  // for classes that name no library
};

struct NrbfWriteResult {
    std::vector<std::uint8_t> bytes;  // the whole stream, on success
    std::string error;                // on failure: which value does not fit its declaration
    bool ok() const { return error.empty(); }
};

// Fails only for graphs that no stream can express: a Primitive member whose value is not a
// primitive of its declared type (or any value that NrbfValueFits rejects), an undefined
// enumeration value, a primitive type that cannot be stored, an invalid Char, or a string or
// array longer than 2^31-1.
[[nodiscard]] NrbfWriteResult WriteNrbf(const NrbfObject& root, const NrbfWriteOptions& options = {});

}  // namespace engine
