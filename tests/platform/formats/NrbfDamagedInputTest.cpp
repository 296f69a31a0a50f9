// Damaged and hostile streams: each is rejected with a message that says what is wrong and
// at which byte, never a crash, a hang or an allocation the input does not pay for (the
// sanitizer build runs these).

#include <gtest/gtest.h>

#include <limits>

#include "NrbfTestGraphs.h"
#include "platform/formats/NrbfReader.h"
#include "platform/formats/NrbfWriter.h"

namespace {

using engine::NrbfMemberType;
using engine::NrbfObject;
using engine::ReadNrbf;
using namespace nrbf_test;

// The largest count or length a signed 32-bit field can hold, used to claim far more data than the
// stream has.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Reads the bytes and checks three things: that they are rejected, that the fault is placed at
// `offset`, and that the text contains `message`. The ASSERT leaves only this helper, so a loop
// over many cases goes on after a failure, and `name` tells which case it was.
void ExpectRejected(const Bytes& bytes, std::size_t offset, const std::string& message, const std::string& name,
                    const engine::NrbfReadOptions& options = {}) {
    const auto result = ReadNrbf(bytes, options);
    ASSERT_FALSE(result.ok()) << name;
    EXPECT_EQ(result.errorOffset, offset) << name << ": " << result.error;
    // Searches for a part of the text, so a case needs to quote only the words that set its fault
    // apart.
    EXPECT_NE(result.error.find(message), std::string::npos) << name << ": " << result.error;
    // The position must also appear in the text itself, and agree with `errorOffset`.
    EXPECT_NE(result.error.find("(at byte " + std::to_string(offset) + ")"), std::string::npos)
        << name << ": " << result.error;
}

// One damaged stream together with the complaint the reader should make about it.
struct Damaged {
    std::string name;
    Bytes bytes;
    std::size_t offset;  // where the fault is: the end of `before`
    std::string message;
};

// Builds a stream from the bytes before the fault and the bytes from the fault on, so no case has
// to count its offset by hand. In "version 2.0" the part before is 1 + 4 + 4 = 9 bytes, so the
// fault is expected at byte 9, where the major version starts.
Damaged Case(std::string name, std::initializer_list<Bytes> before, std::initializer_list<Bytes> after,
             std::string message) {
    Bytes bytes = Cat(before);
    // Taken before the rest is appended; afterwards the size would be the end of the stream and
    // not the place of the fault.
    const std::size_t offset = bytes.size();
    const Bytes rest = Cat(after);
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return {std::move(name), std::move(bytes), offset, std::move(message)};
}

// Header and library 2: what every case starts with.
Bytes Head(std::int32_t rootId = 1) { return Cat({Header(rootId), {0x0C}, I32(2), Str(kLibrary)}); }

// ClassWithMembersAndTypes `id` "C" of library 2 with one member "m"; `type` is its binary
// type byte and additional info. Its value follows.
Bytes OneMember(std::int32_t id, const Bytes& type) {
    // The closing 2 is the library id, which follows the type information. It refers to the
    // library that Head defines, so Head must come first in the stream. `OneMember(1, kInt32)`
    // followed by `I32(5)` is a complete object 1 whose member "m" is 5.
    return Cat({{0x05}, I32(id), Str("C"), I32(1), Str("m"), type, I32(2)});
}

// The MessageEnd record, a single byte that must be the last one of a valid stream.
const Bytes kEnd{0x0B};
// Binary type 0 (primitive) followed by primitive type 8 (Int32); the value then stands in the
// stream without a record of its own.
const Bytes kInt32{0x00, 0x08};
// Binary type 2 (object) has no additional info. Its value is a whole record, which lets the cases
// put nulls, references, strings or nested classes in its place.
const Bytes kObject{0x02};

// The table of faults. Where `before` ends decides the expected position, and it may lie inside a
// record: an unresolved reference is reported at the start of its record, but a reference to id 0
// at the id itself, so there the 0x09 belongs to `before`. When `after` is empty, the fault lies
// at the end of the stream.
std::vector<Damaged> Cases() {
    const Bytes head = Head();
    // Type information for a member whose class is "C" itself, declared in library 2. With it an
    // object can hold one of its own type, which the cycle cases need.
    const Bytes classC = Cat({{0x04}, Str("C"), I32(2)});
    // The class record comes straight after the head, so the head's size is its position. Messages
    // about duplicates and cycles quote this byte as the place of the first definition.
    const std::string first = std::to_string(head.size());  // where the first class record starts
    // Many rows refer to object 3 with 0x09 first and define it right after, as references may
    // point forward. The huge sizes are weighed against the bytes left: 2147483647 members need at
    // least a name length and a type byte each, 4294967294 in all, and as many Int32 values need
    // four bytes each, 8589934588. The prefix FF FF FF FF 07 carries 31 set bits, exactly
    // 2147483647; ending it in 0F sets a 32nd bit and goes over the limit.
    return {
        Case("empty", {}, {}, "the stream is empty"),
        Case("no header", {}, {{0x05}, I32(1)}, "does not begin with a SerializedStreamHeader"),
        Case("version 2.0", {{0x00}, I32(1), I32(-1)}, {I32(2), I32(0), kEnd}, "format version 2.0 is not 1.0"),
        Case("version 1.1", {{0x00}, I32(1), I32(-1)}, {I32(1), I32(1), kEnd}, "format version 1.1 is not 1.0"),
        Case("truncated header", {{0x00}, I32(1)}, {{0xFF, 0xFF}}, "header id needs 4 bytes but only 2 are left"),
        Case("top-level reference", {head}, {{0x09}, I32(1), kEnd}, "unexpected MemberReference (9) at the top level"),
        Case("top-level null", {head}, {{0x0A}, kEnd}, "unexpected ObjectNull (10) at the top level"),
        Case("unknown record type", {head}, {{0x63}}, "unknown record type (99)"),
        Case("remoting message", {head}, {{0x15}}, "unexpected MethodCall (21)"),
        Case("second header", {head}, {Header()}, "unexpected SerializedStreamHeader (0)"),
        Case("no MessageEnd", {head, OneMember(1, kInt32), I32(5)}, {}, "ends before its MessageEnd"),
        Case("bytes after MessageEnd", {head, OneMember(1, kInt32), I32(5), kEnd}, {{0x00, 0x00}},
             "2 bytes follow the MessageEnd record"),
        Case("truncated value", {head, OneMember(1, kInt32)}, {{0x01, 0x02}},
             "primitive value needs 4 bytes but only 2 are left"),
        Case("huge string", {Header(), {0x0C}, I32(2)}, {{0xFF, 0xFF, 0xFF, 0xFF, 0x07}, Str("x")},
             "library name of 2147483647 bytes needs more than the 2 bytes left"),
        Case("length prefix over 31 bits", {Header(), {0x0C}, I32(2)}, {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
             "larger than 2^31-1"),
        Case("length prefix of 6 bytes", {Header(), {0x0C}, I32(2)}, {{0x80, 0x80, 0x80, 0x80, 0x80, 0x00}},
             "larger than 2^31-1 or longer than 5 bytes"),
        Case("huge member count", {head, {0x05}, I32(1), Str("C")}, {I32(kMax), Str("m")},
             "member count 2147483647 needs at least 4294967294 more bytes"),
        Case("negative member count", {head, {0x05}, I32(1), Str("C")}, {I32(-1)}, "member count -1 is negative"),
        Case("huge primitive array", {head, OneMember(1, {0x07, 0x08}), {0x09}, I32(3), {0x0F}, I32(3)},
             {I32(kMax), {0x08}, I32(1), kEnd}, "2147483647 Int32 values need at least 8589934588 bytes"),
        Case("negative array length", {head, OneMember(1, {0x07, 0x08}), {0x09}, I32(3), {0x0F}, I32(3)},
             {I32(-2), {0x08}, kEnd}, "length -2 is negative"),
        Case("huge object array", {head, OneMember(1, kObject), {0x09}, I32(3), {0x10}, I32(3)},
             {I32(kMax), {0x0A}, kEnd}, "length 2147483647 needs at least"),
        Case("huge BinaryArray", {head, OneMember(1, kObject), {0x09}, I32(3), {0x07}, I32(3), {0x00}, I32(1)},
             {I32(kMax), kObject, {0x0A}, kEnd}, "BinaryArray: length 2147483647 needs more than"),
        Case("null run longer than the array", {head, OneMember(1, kObject), {0x09}, I32(3), {0x10}, I32(3), I32(3)},
             {{0x0E}, I32(5), kEnd}, "a run of 5 nulls is longer than the 3 values left"),
        Case("empty null run", {head, OneMember(1, kObject), {0x09}, I32(3), {0x10}, I32(3), I32(3)},
             {{0x0D, 0x00}, kEnd}, "a run of nulls must not be empty"),
        Case("nulls over a primitive member",
             {head, {0x05}, I32(1), Str("C"), I32(2), Str("a"), Str("b"), {0x02, 0x00}, {0x08}, I32(2)},
             {{0x0D, 0x02}, kEnd}, "a run of nulls covers member \"b\" of class \"C\", a primitive"),
        Case("unknown binary type", {head, {0x05}, I32(1), Str("C"), I32(1), Str("m")}, {{0x09}, I32(2)},
             "binary type 9 is not a binary type"),
        Case("primitive type 4", {head, {0x05}, I32(1), Str("C"), I32(1), Str("m"), {0x00}}, {{0x04}, I32(2)},
             "primitive type 4 is not a primitive value type"),
        Case("primitive array of String", {head, OneMember(1, kObject), {0x09}, I32(3), {0x0F}, I32(3), I32(0)},
             {{0x12}, kEnd}, "element type 18 is not a primitive value type"),
        Case("boxed Null", {head, OneMember(1, kObject), {0x08}}, {{0x11}, kEnd},
             "primitive type 17 is not a primitive value type"),
        Case("unresolved reference", {head, OneMember(1, kObject)}, {{0x09}, I32(99), kEnd},
             "MemberReference to object id 99, which no record defines"),
        Case("reference to id 0", {head, OneMember(1, kObject), {0x09}}, {I32(0), kEnd},
             "MemberReference to id 0: referenced ids are positive"),
        Case("object id 0", {head, {0x05}}, {I32(0), Str("C")}, "object id 0 is not allowed"),
        Case("duplicate object id", {head, OneMember(1, kInt32), I32(5), {0x06}}, {I32(1), Str("s"), kEnd},
             "object id 1 is defined twice (first at byte " + first + ")"),
        Case("duplicate library id", {head, {0x0C}}, {I32(2), Str("x")}, "library id 2 is defined twice"),
        Case("undefined library", {head, {0x05}, I32(1), Str("C"), I32(1), Str("m"), kInt32}, {I32(9), I32(5), kEnd},
             "library id 9 is not defined by any BinaryLibrary record"),
        Case("undefined member library", {head, {0x05}, I32(1), Str("C"), I32(1), Str("m"), {0x04}, Str("D")},
             {I32(8), I32(2), {0x0A}, kEnd}, "library id 8 is not defined"),
        Case("ClassWithId without metadata", {head, OneMember(1, kObject), {0x09}, I32(3), {0x01}, I32(3)},
             {I32(50), kEnd}, "ClassWithId names metadata id 50, which no earlier class record defines"),
        Case("no root", {{0x00}},
             {I32(5), I32(-1), I32(1), I32(0), {0x0C}, I32(2), Str(kLibrary), OneMember(1, kInt32), I32(5), kEnd},
             "the header names root object id 5, which no record defines"),
        Case("root is an array", {Head(3)}, {{0x0F}, I32(3), I32(0), {0x08}, kEnd},
             "the root object (id 3) is not a class object"),
        Case("object containing itself", {head, OneMember(1, classC)}, {{0x09}, I32(1), kEnd},
             "reference cycle: object id 1, defined at byte " + first + ", contains itself"),
        Case("cycle of two", {head, OneMember(1, classC), {0x09}, I32(3), {0x01}, I32(3), I32(1)},
             {{0x09}, I32(1), kEnd}, "reference cycle: object id 1"),
        Case("string member holding an array", {head, OneMember(1, {0x01})},
             {{0x09}, I32(3), {0x0F}, I32(3), I32(0), {0x08}, kEnd},
             "member \"m\" of class \"C\" is declared String but holds an array of Int32"),
        Case("Int32[] member holding a string", {head, OneMember(1, {0x07, 0x08})}, {{0x06}, I32(3), Str("s"), kEnd},
             "declared Int32[] but holds a string"),
        Case("Int32[] member holding a Boolean[]", {head, OneMember(1, {0x07, 0x08})},
             {{0x09}, I32(3), {0x0F}, I32(3), I32(1), {0x01, 0x01}, kEnd},
             "declared Int32[] but holds an array of Boolean"),
        Case("MessageEnd as a value", {head, OneMember(1, kObject)}, {kEnd},
             "unexpected MessageEnd (11) as the value of member \"m\" of class \"C\""),
        Case("library as the last thing before the end", {head, OneMember(1, kObject), {0x0C}, I32(3), Str("L")},
             {kEnd}, "unexpected MessageEnd (11)"),
        Case("overlong Char", {head, OneMember(1, {0x00, 0x03})}, {{0xC0, 0x80}, kEnd},
             "a Char is not a valid UTF-8 encoded character"),
        Case("surrogate Char", {head, OneMember(1, {0x00, 0x03})}, {{0xED, 0xA0, 0x80}, kEnd},
             "a Char is not a valid UTF-8 encoded character"),
        Case("Char starting with a continuation byte", {head, OneMember(1, {0x00, 0x03})}, {{0x80}, kEnd},
             "a Char does not start with a UTF-8 lead byte"),
        Case("Char cut short", {head, OneMember(1, {0x00, 0x03})}, {{0xE2, 0x82, 0x0B}}, "a Char is not valid UTF-8"),
        Case("BinaryArray of rank 2", {head, OneMember(1, kObject), {0x09}, I32(3), {0x07}, I32(3), {0x02}},
             {I32(2), I32(1), I32(1), {0x00, 0x08}}, "BinaryArray: rank 2 is not supported"),
        Case("BinaryArray not zero-based",
             {head, OneMember(1, kObject), {0x09}, I32(3), {0x07}, I32(3), {0x03}, I32(1), I32(1)},
             {I32(5), {0x00, 0x08}, I32(1), kEnd}, "BinaryArray: lower bound 5 is not supported"),
        Case("BinaryArray of an undefined kind", {head, OneMember(1, kObject), {0x09}, I32(3), {0x07}, I32(3)},
             {{0x09}, I32(1)}, "BinaryArray: array type 9 is not defined"),
    };
}

TEST(NrbfDamagedInput, EachDamageIsRejectedWithWhatAndWhere) {
    for (const Damaged& c : Cases()) ExpectRejected(c.bytes, c.offset, c.message, c.name);
}

// A null run takes five bytes however many elements it stands for, so the bytes left in the stream
// say nothing about its cost; a separate budget limits it. The array here has 12 elements, all
// covered by one run.
TEST(NrbfDamagedInput, RunsOfNullsAreLimitedPerStream) {
    const Bytes bytes =
        Cat({Head(), OneMember(1, kObject), {0x09}, I32(3), {0x10}, I32(3), I32(12), {0x0E}, I32(12), kEnd});
    engine::NrbfReadOptions options;
    // A budget equal to the run's length is still enough; the limit is passed only by the
    // thirteenth element, or here by lowering it to 11.
    options.maxNullRunElements = 12;
    EXPECT_TRUE(ReadNrbf(bytes, options).ok());
    options.maxNullRunElements = 11;
    // The run's type byte, its 4-byte count and the MessageEnd byte make up the last 6 bytes, so
    // this is where the run's record starts.
    const std::size_t run = bytes.size() - 6;
    ExpectRejected(bytes, run, "runs of nulls stand for more than 11 elements", "budget", options);
}

TEST(NrbfDamagedInput, InlineRecordsNestedTooDeeplyAreRejected) {
    // Class records nested inline, each the value of the one before: 64 are fine, 65 not.
    const auto nested = [](int count) {
        Bytes bytes = Head();
        std::size_t last = 0;
        for (int i = 1; i <= count; ++i) {
            // Remembers where the newest record begins. After the loop this is the deepest one, at
            // which the reader is expected to give up.
            last = bytes.size();
            const Bytes record = OneMember(i, kObject);
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        // A null as the value of the innermost member, then the end of the message, so that depth
        // is the only thing that can be wrong.
        bytes.push_back(0x0A);
        bytes.push_back(0x0B);
        return std::pair{bytes, last};
    };
    // Reading exactly 64 levels must succeed, otherwise the rejection of 65 would not show where
    // the limit lies.
    EXPECT_TRUE(ReadNrbf(nested(64).first).ok());
    const auto [bytes, last] = nested(65);
    ExpectRejected(bytes, last, "records nest deeper than 64 levels", "inline nesting");
}

// The depth limit also holds for a chain of objects built in memory and written out. The message
// speaks of objects here and of records in the inline case, so the two tests reach different
// checks.
TEST(NrbfDamagedInput, ReferencesNestedTooDeeplyAreRejected) {
    NrbfObject chain("Link", kLibrary);
    // The innermost link declares the same member as the others but is given no further object,
    // which ends the chain.
    chain.Add("next", NrbfMemberType::Class("Link", kLibrary));
    // Starts with one link and wraps it 64 times, giving 65 objects, one more than the limit. Each
    // link is moved into its new outer one, so the chain is never copied.
    for (int i = 1; i < 65; ++i) {
        NrbfObject outer("Link", kLibrary);
        outer.AddObject("next", std::move(chain));
        chain = std::move(outer);
    }
    const auto written = engine::WriteNrbf(chain);
    // The writer accepts this depth, so the failure that follows comes from the reader alone.
    ASSERT_TRUE(written.ok()) << written.error;
    const auto result = ReadNrbf(written.bytes);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error.find("objects nest deeper than 64 levels"), std::string::npos) << result.error;
}

// Whole streams that the two tests below damage systematically; the names serve only to identify a
// failure.
std::vector<std::pair<std::string, Bytes>> ValidStreams() {
    return {{"Data2", engine::WriteNrbf(MakeData2({})).bytes},
            {"kitchen sink", engine::WriteNrbf(MakeKitchenSink()).bytes},
            {"foreign shapes", ForeignShapesStream()}};
}

TEST(NrbfDamagedInput, EveryTruncationIsRejected) {
    for (const auto& [name, bytes] : ValidStreams()) {
        // Makes sure the full stream is readable, as otherwise the rejection of its shortened
        // forms would prove nothing.
        ASSERT_TRUE(ReadNrbf(bytes).ok()) << name;
        // Runs from the empty stream to one byte short of the whole. The final byte is the
        // MessageEnd, so every one of these prefixes lacks it and none may be accepted.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            const auto result = ReadNrbf(std::span(bytes.data(), length));
            ASSERT_FALSE(result.ok()) << name << " cut to " << length;
            // Equality is allowed, because a missing value is noticed at the very end of the cut
            // stream.
            EXPECT_LE(result.errorOffset, length) << name << " cut to " << length << ": " << result.error;
            EXPECT_NE(result.error.find("(at byte "), std::string::npos) << result.error;
        }
    }
}

// Changes one byte at a time and accepts either outcome, since a change inside a value or a name
// can give another valid stream. What counts is that reading returns, and that the result is
// consistent.
TEST(NrbfDamagedInput, EveryFlippedByteIsReadOrRejectedCleanly) {
    for (const auto& [name, bytes] : ValidStreams()) {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // The masks invert the whole byte, its lowest bit and its highest bit: 0x08 becomes
            // 0xF7, 0x09 and 0x88. Small changes tend to turn one type or id into a neighbouring
            // one, large ones to break lengths and counts.
            for (const std::uint8_t mask : {0xFF, 0x01, 0x80}) {
                Bytes damaged = bytes;
                // Works on a fresh copy each time, so changes do not add up.
                damaged[i] ^= mask;
                const auto result = ReadNrbf(damaged);
                if (result.ok()) {
                    // Whatever was read can be written and read again.
                    const auto written = engine::WriteNrbf(*result.root);
                    // An accepted graph must also satisfy the writer, and its output the reader,
                    // so the reader may not let through an object that cannot be represented.
                    ASSERT_TRUE(written.ok()) << name << " byte " << i << ": " << written.error;
                    ASSERT_TRUE(ReadNrbf(written.bytes).ok()) << name << " byte " << i;
                } else {
                    // Even for a damaged length or count the reported position must stay within
                    // the input; its end is still a valid position.
                    EXPECT_LE(result.errorOffset, damaged.size()) << name << " byte " << i << ": " << result.error;
                }
            }
        }
    }
}

}  // namespace
