#pragma once
// Reads an [MS-NRBF] stream (what the standard's reference serializer writes) into an NrbfObject graph.
//
// Accepted: a SerializedStreamHeader of version 1.0, then any number of BinaryLibrary,
// class (ClassWithId, ClassWithMembers, ClassWithMembersAndTypes and their System forms),
// BinaryObjectString and array (ArraySinglePrimitive, ArraySingleObject, ArraySingleString,
// single-dimension zero-based BinaryArray) records, in any order and with any ids, then
// MessageEnd and nothing after it. Member values may be raw primitives, MemberPrimitiveTyped,
// MemberReference, ObjectNull, ObjectNullMultiple256, ObjectNullMultiple, strings and inline
// class or array records. The root (the header's root id) must be a class object.
//
// Hostile input is safe: every length and count is checked against the bytes left before
// anything is allocated for it, and the result is either a graph or an error that says what
// is wrong and at which byte. Rejected: unknown or misplaced records, unresolved references,
// duplicate ids, reference cycles, values that do not fit their declared type, and nesting
// deeper than NrbfReadOptions::maxDepth. Remoting messages (MethodCall, MethodReturn) and
// multi-dimensional or non-zero-based arrays are not supported.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/formats/NrbfObject.h"

namespace engine {

struct NrbfReadOptions {
    // Most objects and arrays on one path from the root, the root being 1 (1..~1000; the
    // reader recurses this deep). Strings and primitive arrays count as one level.
    int maxDepth = 64;
    // Most elements that runs of nulls (ObjectNullMultiple256 / ObjectNullMultiple) may stand
    // for in one stream, together: they are the only records that cost fewer bytes than the
    // elements they make. 2^20 elements is about 32 MB of values.
    std::size_t maxNullRunElements = std::size_t{1} << 20;
};

struct NrbfReadResult {
    std::shared_ptr<const NrbfObject> root;  // the root object, on success
    std::string error;                       // on failure: what is wrong and where, "... (at byte 57)"
    std::size_t errorOffset = 0;             // on failure: the byte offset of the field at fault
    bool ok() const { return root != nullptr; }
};

[[nodiscard]] NrbfReadResult ReadNrbf(std::span<const std::uint8_t> bytes, const NrbfReadOptions& options = {});

}  // namespace engine
