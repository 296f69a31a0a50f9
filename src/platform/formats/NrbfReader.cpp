/*
 * Turns a byte stream into an object graph in two stages. One forward pass stores each
 * object-defining record as a node in a flat list, its values held as slots that contain a value,
 * an object id or a node index. After the end record, library names are filled in, references are
 * checked, and the graph is built depth first from the root. Errors are thrown with a byte offset
 * and become a result in ReadNrbf. Lengths are checked against the bytes left before memory is
 * reserved, and runs of nulls draw on a budget for the whole stream.
 */
#include "platform/formats/NrbfReader.h"

#include <algorithm>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "platform/formats/ByteReader.h"
#include "platform/formats/NrbfPosition.h"

namespace engine {
namespace {

// Thrown inside the reader only; ReadNrbf turns it into a result.
struct ReadError {
    // The byte the message is about; ReadNrbf copies it to the result and appends it to the text.
    std::size_t offset;
    std::string what;
};

// Being noreturn, it lets callers end a branch here without a return value, as the default case of
// ReadReferenceable does.
[[noreturn]] void Fail(std::size_t offset, std::string what) { throw ReadError{offset, std::move(what)}; }

// Gives the declared side of the mismatch message in Resolve. Primitives and their arrays are
// named by element type, the rest by binary type alone, without the class name.
std::string DescribeType(const NrbfMemberType& type) {
    switch (type.binaryType) {
        case NrbfBinaryType::Primitive:
            return PrimitiveTypeName(type.primitiveType);
        case NrbfBinaryType::PrimitiveArray:
            return PrimitiveTypeName(type.primitiveType) + "[]";
        default:
            return BinaryTypeName(type.binaryType);
    }
}

// Gives the actual side of the same message. The accessors are dereferenced without a null check
// because each case has already fixed the kind.
std::string DescribeValue(const NrbfValue& value) {
    switch (value.Kind()) {
        case NrbfValueKind::Null:
            return "null";
        case NrbfValueKind::Primitive:
            return "a " + PrimitiveTypeName(PrimitiveTypeOf(*value.AsPrimitive()));
        case NrbfValueKind::String:
            return "a string";
        case NrbfValueKind::PrimitiveArray:
            return "an array of " + PrimitiveTypeName(value.AsPrimitiveArray()->ElementType());
        case NrbfValueKind::ObjectArray:
            return "an object array";
        case NrbfValueKind::Object:
            return "an object of class " + NrbfQuoted(value.AsObject()->ClassName());
    }
    return "a value";
}

// A record that defines an object id: a class, an array or a string.
bool IsReferenceable(std::uint8_t type) {
    // Takes the raw byte, so a number that matches no listed record simply falls through to false.
    switch (static_cast<NrbfRecordType>(type)) {
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembers:
        case NrbfRecordType::ClassWithMembers:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
        case NrbfRecordType::BinaryObjectString:
        case NrbfRecordType::BinaryArray:
        case NrbfRecordType::ArraySinglePrimitive:
        case NrbfRecordType::ArraySingleObject:
        case NrbfRecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

// One member value or array element as parsed, before references are resolved.
struct Slot {
    // Null has no kind of its own: a default-constructed slot is a Value holding null, which is
    // what ReadSlots stores for every element of a null run.
    enum class Kind : std::uint8_t { Value, Reference, Node };
    Kind kind = Kind::Value;
    NrbfValue value;         // Value: null or a primitive
    std::int32_t id = 0;     // Reference: the referenced object id
    std::size_t node = 0;    // Node: the index of an inline record
    std::size_t offset = 0;  // where the value's bytes begin
};

// One record that defines an object.
struct Node {
    // Leaf covers strings and primitive arrays, whose value is complete as soon as the record is
    // read and which have no slots.
    enum class Kind : std::uint8_t { Object, ObjectArray, Leaf };
    // Resolving marks a node that is on the path currently being built, so meeting one again means
    // a cycle. Done marks a finished value that further references can share.
    enum class State : std::uint8_t { Open, Resolving, Done };
    Kind kind = Kind::Leaf;
    std::int32_t id = 0;
    // Where the record's type byte stands.
    std::size_t offset = 0;
    // Shared with every node that reuses the description through ClassWithId. It stays non-const
    // because its library names are written after the last record.
    std::shared_ptr<NrbfClass> cls;  // Object
    NrbfMemberType elementType;      // ObjectArray
    // In member or element order; emptied once the value is built.
    std::vector<Slot> slots;         // Object members, ObjectArray elements
    State state = State::Open;
    int height = 1;   // levels of the graph from here down, once Done
    NrbfValue value;  // Leaf: from the start; the others once Done
};

// A library id that a class record names, checked once every library is known (the
// standard puts libraries first, but nothing breaks if one comes later).
struct LibraryUse {
    std::int32_t libraryId;
    std::size_t offset;
    std::string* name;      // where the library name goes, inside a class the parser keeps
    std::size_t arrayNode;  // if name is null: the array node whose element type names it
};

// Stands for "not an array node"; no vector can grow to this index.
constexpr std::size_t kNoNode = std::numeric_limits<std::size_t>::max();

// A value record read in a member or element position.
struct ValueRecord {
    Slot slot;
    std::uint32_t nullCount = 0;  // > 0: the record stands for that many nulls
};

// Reads one stream once: Run() uses up the cursor, the null budget and the id tables. The options
// are held by reference and have to outlive the parser, as they do in ReadNrbf.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, const NrbfReadOptions& options)
        : in_(bytes), options_(options), nullBudget_(options.maxNullRunElements) {}

    // Only top-level records pass through this loop, at depth 1. A record nested in a member or
    // element is consumed by the reader of the record around it, so each turn starts on a
    // top-level type byte.
    std::shared_ptr<const NrbfObject> Run() {
        if (in_.AtEnd()) Fail(0, "the stream is empty");
        const std::int32_t rootId = ReadHeader();
        while (true) {
            // Taken before the type byte is read, so messages and nodes point at the start of the
            // record.
            const std::size_t offset = in_.Offset();
            if (in_.AtEnd()) Fail(offset, "the stream ends before its MessageEnd record");
            const std::uint8_t type = U8("record type");
            if (type == static_cast<std::uint8_t>(NrbfRecordType::MessageEnd)) break;
            if (type == static_cast<std::uint8_t>(NrbfRecordType::BinaryLibrary)) {
                ReadLibrary();
            } else if (IsReferenceable(type)) {
                ReadReferenceable(type, offset, 1);
            } else {
                Fail(offset, "unexpected " + RecordTypeName(type) + " at the top level of the stream");
            }
        }
        if (!in_.AtEnd()) {
            Fail(in_.Offset(), std::to_string(in_.Remaining()) + " bytes follow the MessageEnd record");
        }
        // Both steps have to come before Resolve. It copies element types into the finished
        // arrays, so library names must be in place by then, and it looks up ids with at(), whose
        // out_of_range exception ReadNrbf does not turn into a result.
        ResolveLibraries();
        CheckReferences();

        const auto root = ids_.find(rootId);
        if (root == ids_.end()) {
            // The root id field starts at byte 1, right after the header's type byte.
            Fail(1, "the header names root object id " + std::to_string(rootId) + ", which no record defines");
        }
        Node& rootNode = nodes_[root->second];
        if (rootNode.kind != Node::Kind::Object) {
            Fail(rootNode.offset, "the root object (id " + std::to_string(rootId) + ") is not a class object");
        }
        // Only nodes reachable from the root are built and checked against their declared types;
        // the others stay Open.
        Resolve(root->second, 1, rootNode.offset);
        return rootNode.value.SharedObject();
    }

private:
    // ---- Fields -------------------------------------------------------------------------

    [[noreturn]] void Truncated(const char* field, std::size_t needed) {
        // A failed read does not move the cursor, so this offset is where the missing bytes should
        // have begun.
        Fail(in_.Offset(), std::string(record_) + ": " + field + " needs " + std::to_string(needed) +
                               " bytes but only " + std::to_string(in_.Remaining()) + " are left");
    }

    // Every fixed-size field comes through here, so running out of input always ends in an error
    // naming the record and the field. T picks the integer or the floating-point overload of
    // ByteReader.
    template <typename T>
    T Read(const char* field) {
        auto value = in_.Read<T>();
        if (!value) Truncated(field, sizeof(T));
        return *value;
    }
    std::uint8_t U8(const char* field) { return Read<std::uint8_t>(field); }
    std::int32_t I32(const char* field) { return Read<std::int32_t>(field); }

    // A count or length (0..2^31-1) of items that take at least `perItem` bytes each, checked
    // against the bytes left; `extra` more bytes' worth may come free (runs of nulls).
    std::int32_t Count(const char* field, std::uint64_t perItem, std::uint64_t extra = 0) {
        const std::size_t offset = in_.Offset();
        const std::int32_t count = I32(field);
        if (count < 0) Fail(offset, std::string(record_) + ": " + field + " " + std::to_string(count) + " is negative");
        // Worked out in 64 bits, where a count below 2^31 times the 1 or 2 bytes callers pass
        // cannot overflow. A typed class with 10 members needs 20 bytes, so 15 left is an error.
        // With perItem 0 only the sign is checked here, and the caller checks the size once it
        // knows the element type.
        const std::uint64_t needed = static_cast<std::uint64_t>(count) * perItem;
        if (needed > in_.Remaining() + extra) {
            Fail(offset, std::string(record_) + ": " + field + " " + std::to_string(count) + " needs at least " +
                             std::to_string(needed) + " more bytes but only " + std::to_string(in_.Remaining()) +
                             " are left");
        }
        return count;
    }

    // An object id that a record defines: any value but 0 (ids of objects that nothing
    // references, such as inline structs, may be negative).
    std::int32_t DefinedId() {
        const std::size_t offset = in_.Offset();
        const std::int32_t id = I32("object id");
        if (id == 0) Fail(offset, std::string(record_) + ": object id 0 is not allowed");
        return id;
    }

    // LengthPrefixedString: a 7-bit encoded length (1..5 bytes), then that many UTF-8 bytes.
    std::string String(const char* field) {
        const std::size_t offset = in_.Offset();
        std::uint32_t length = 0;
        // Each byte adds seven bits, lowest group first, and its top bit says that another
        // follows. The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
        for (int i = 0;; ++i) {
            const std::uint8_t byte = U8(field);
            // The fifth byte starts at bit 28, so only three of its bits fit below 2^31. A
            // continuation bit also makes it larger than 0x07, so this one test caps the value and
            // ends the loop.
            if (i == 4 && byte > 0x07) {
                Fail(offset, std::string(record_) + ": the length of " + field +
                                 " is larger than 2^31-1 or longer than 5 bytes");
            }
            length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * i);
            if ((byte & 0x80) == 0) break;
        }
        // The bytes are claimed before the string is built, so an oversized length fails without
        // allocating for it.
        auto bytes = in_.Take(length);
        if (!bytes) {
            Fail(offset, std::string(record_) + ": " + field + " of " + std::to_string(length) +
                             " bytes needs more than the " + std::to_string(in_.Remaining()) + " bytes left");
        }
        return std::string(bytes->begin(), bytes->end());
    }

    // Each type later given to Primitive() or PrimitiveValues() has passed this check, so neither
    // of them tests it again.
    NrbfPrimitiveType PrimitiveType(const char* field) {
        const std::size_t offset = in_.Offset();
        const auto type = static_cast<NrbfPrimitiveType>(U8(field));
        if (!IsStorablePrimitiveType(type)) {
            Fail(offset, std::string(record_) + ": " + field + " " + std::to_string(static_cast<int>(type)) +
                             " is not a primitive value type");
        }
        return type;
    }

    NrbfBinaryType BinaryType(const char* field) {
        const std::size_t offset = in_.Offset();
        const std::uint8_t type = U8(field);
        // One comparison is enough because PrimitiveArray has the highest number of the binary
        // types.
        if (type > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
            Fail(offset, std::string(record_) + ": " + field + " " + std::to_string(type) + " is not a binary type");
        }
        return static_cast<NrbfBinaryType>(type);
    }

    // A Char: one UTF-8 encoded scalar value.
    NrbfChar Char() {
        const std::size_t offset = in_.Offset();
        const std::uint8_t lead = U8("Char");
        if (lead < 0x80) return {lead};
        int more = 0;
        char32_t code = 0;
        // The smallest code point that needs this many bytes. It exposes overlong forms: C0 80
        // decodes to 0, which is below 0x80 and is refused.
        char32_t least = 0;
        if ((lead & 0xE0) == 0xC0) {
            more = 1, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            more = 2, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            more = 3, code = lead & 0x07, least = 0x10000;
        } else {
            Fail(offset, std::string(record_) + ": a Char does not start with a UTF-8 lead byte");
        }
        // Each continuation byte adds six bits. E2 82 AC starts with 2, becomes 2 * 64 + 2 = 130,
        // then 130 * 64 + 44 = 8364, which is U+20AC.
        for (int i = 0; i < more; ++i) {
            const std::uint8_t byte = U8("Char");
            if ((byte & 0xC0) != 0x80) Fail(offset, std::string(record_) + ": a Char is not valid UTF-8");
            code = (code << 6) | (byte & 0x3F);
        }
        // Surrogates D800 to DFFF are halves of UTF-16 pairs and not characters, so UTF-8 may not
        // encode them.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            Fail(offset, std::string(record_) + ": a Char is not a valid UTF-8 encoded character");
        }
        return {code};
    }

    template <typename T>
    T Raw() {
        // bool needs its own branch: ByteReader builds integers through make_unsigned_t, which is
        // not defined for bool. The wrapper types below are read by the encoding of what they
        // wrap, and a Decimal is stored as text.
        if constexpr (std::is_same_v<T, bool>) {
            return U8("Boolean") != 0;  // readers treat any non-zero byte as true
        } else if constexpr (std::is_same_v<T, NrbfChar>) {
            return Char();
        } else if constexpr (std::is_same_v<T, NrbfDecimal>) {
            return NrbfDecimal{String("Decimal")};
        } else if constexpr (std::is_same_v<T, NrbfTimeSpan>) {
            return NrbfTimeSpan{Read<std::int64_t>("TimeSpan")};
        } else if constexpr (std::is_same_v<T, NrbfDateTime>) {
            return NrbfDateTime{Read<std::uint64_t>("DateTime")};
        } else {
            return Read<T>("primitive value");
        }
    }

    // Turns the type number known at run time into a compile-time T, so that Raw<T>() is chosen by
    // type and its result lands in the matching alternative of the variant.
    NrbfPrimitive Primitive(NrbfPrimitiveType type) {
        return VisitPrimitiveType(type, [this]<typename T>(std::type_identity<T>) { return NrbfPrimitive(Raw<T>()); });
    }

    // ---- Records ------------------------------------------------------------------------

    // Names the record being read in truncation messages while it lives.
    class RecordScope {
    public:
        // Keeps the outer name so that nested records restore it. While a string inside a class is
        // read, messages name the string record; once it is done, they name the class record
        // again.
        RecordScope(Parser& parser, const char* name) : parser_(parser), saved_(parser.record_) {
            parser_.record_ = name;
        }
        // Also runs while an error unwinds, which is harmless because the message already holds
        // its own copy of the name.
        ~RecordScope() { parser_.record_ = saved_; }
        RecordScope(const RecordScope&) = delete;
        RecordScope& operator=(const RecordScope&) = delete;

    private:
        Parser& parser_;
        const char* saved_;
    };

    // The header is 17 bytes: the type byte and four 32-bit integers. The root id is only returned
    // here, because the record that defines it comes later.
    std::int32_t ReadHeader() {
        RecordScope scope(*this, "SerializedStreamHeader");
        const std::uint8_t type = U8("record type");
        if (type != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
            Fail(0, "the stream does not begin with a SerializedStreamHeader but with " + RecordTypeName(type));
        }
        const std::int32_t rootId = I32("root id");
        I32("header id");  // -1 when no remoting headers follow; not used
        // One offset serves both version numbers, since they are judged together.
        const std::size_t versionOffset = in_.Offset();
        const std::int32_t major = I32("major version");
        const std::int32_t minor = I32("minor version");
        if (major != 1 || minor != 0) {
            Fail(versionOffset,
                 "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
        }
        return rootId;
    }

    // Expects the type byte to have been consumed. A library may stand at the top level or just
    // before a value, so both Run and ReadValueRecord call this.
    void ReadLibrary() {
        RecordScope scope(*this, "BinaryLibrary");
        const std::size_t offset = in_.Offset();
        const std::int32_t id = I32("library id");
        std::string name = String("library name");
        if (!libraries_.emplace(id, std::move(name)).second) {
            Fail(offset, "library id " + std::to_string(id) + " is defined twice");
        }
    }

    // A node for the record at `offset`, whose object id is the next field.
    Node NewNode(Node::Kind kind, std::size_t offset) {
        Node node;
        node.kind = kind;
        node.id = DefinedId();
        node.offset = offset;
        return node;
    }

    // Classes and object arrays are added before their values are read, so a record nested inside
    // one cannot reuse its id unnoticed. The index returned is the lasting handle to the node.
    std::size_t AddNode(Node node, std::size_t idOffset) {
        const std::size_t index = nodes_.size();
        const auto [it, inserted] = ids_.emplace(node.id, index);
        if (!inserted) {
            Fail(idOffset, "object id " + std::to_string(node.id) + " is defined twice (first at byte " +
                               std::to_string(nodes_[it->second].offset) + ")");
        }
        nodes_.push_back(std::move(node));
        return index;
    }

    // A class, array or string record whose type byte at `offset` has been read; returns its node.
    std::size_t ReadReferenceable(std::uint8_t type, std::size_t offset, int depth) {
        // Limits the recursion through ReadReferenceable, ReadSlots and ReadValueRecord. It sees
        // only records written inside one another; a long chain of references between top-level
        // records is caught in Resolve.
        if (depth > options_.maxDepth) {
            Fail(offset, "records nest deeper than " + std::to_string(options_.maxDepth) + " levels");
        }
        switch (static_cast<NrbfRecordType>(type)) {
            case NrbfRecordType::ClassWithId:
                return ReadClassWithId(offset, depth);
            case NrbfRecordType::SystemClassWithMembers:
            case NrbfRecordType::ClassWithMembers:
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes:
                return ReadClass(type, offset, depth);
            case NrbfRecordType::BinaryObjectString: {
                RecordScope scope(*this, "BinaryObjectString");
                const std::size_t idOffset = in_.Offset();
                Node node = NewNode(Node::Kind::Leaf, offset);
                node.value = NrbfValue::FromString(String("string value"));
                // A string has nothing left to resolve, so it is Done from the start and Resolve
                // returns at once for it.
                node.state = Node::State::Done;
                return AddNode(std::move(node), idOffset);
            }
            case NrbfRecordType::ArraySinglePrimitive:
                return ReadArraySinglePrimitive(offset);
            case NrbfRecordType::ArraySingleObject:
            case NrbfRecordType::ArraySingleString:
                return ReadArraySingle(type, offset, depth);
            case NrbfRecordType::BinaryArray:
                return ReadBinaryArray(offset, depth);
            default:
                Fail(offset, "unexpected " + RecordTypeName(type));
        }
    }

    std::size_t ReadClass(std::uint8_t type, std::size_t offset, int depth) {
        const auto record = static_cast<NrbfRecordType>(type);
        const bool system = record == NrbfRecordType::SystemClassWithMembers ||
                            record == NrbfRecordType::SystemClassWithMembersAndTypes;
        const bool typed = record == NrbfRecordType::SystemClassWithMembersAndTypes ||
                           record == NrbfRecordType::ClassWithMembersAndTypes;
        // A named string that lives as long as the scope, because record_ keeps only the pointer.
        const std::string recordName = RecordTypeName(type);
        RecordScope scope(*this, recordName.c_str());

        const std::size_t idOffset = in_.Offset();
        Node node = NewNode(Node::Kind::Object, offset);
        auto cls = std::make_shared<NrbfClass>();
        cls->name = String("class name");
        cls->isSystemClass = system;
        // Each member takes at least one byte for its name (and one for its binary type).
        const std::int32_t count = Count("member count", typed ? 2 : 1);
        // The member list must not be resized after this: libraryUses_ keeps pointers to library
        // names inside its elements until ResolveLibraries writes them.
        cls->members.resize(static_cast<std::size_t>(count));
        for (NrbfMember& member : cls->members) member.name = String("member name");
        // Without type information each member keeps the default declaration, Object, so its value
        // is read as a full record and any value fits.
        if (typed) {
            // Two loops because the stream lists the binary types of all members before the first
            // additional info.
            for (NrbfMember& member : cls->members) member.type.binaryType = BinaryType("binary type");
            for (NrbfMember& member : cls->members) ReadAdditionalInfo(member.type);
        }
        if (!system) {
            const std::size_t libraryOffset = in_.Offset();
            const std::int32_t libraryId = I32("library id");
            // The pointer remains valid because metadata_ keeps the class alive for as long as the
            // parser exists.
            libraryUses_.push_back(LibraryUse{libraryId, libraryOffset, &cls->libraryName, kNoNode});
        }
        node.cls = cls;
        const std::size_t index = AddNode(std::move(node), idOffset);
        // Registered before the members are read, so an object nested in them can already name
        // this class by ClassWithId, as a linked structure of one class does.
        metadata_[nodes_[index].id] = cls;
        // Nested records append to nodes_ and may move its storage, so the node is looked up by
        // index again afterwards. A reference held across this call could dangle.
        auto slots = ReadMembers(*cls, depth);
        nodes_[index].slots = std::move(slots);
        return index;
    }

    // Stands for an object whose class was described earlier: the record carries only its own id
    // and that of the describing object, followed by the values.
    std::size_t ReadClassWithId(std::size_t offset, int depth) {
        RecordScope scope(*this, "ClassWithId");
        const std::size_t idOffset = in_.Offset();
        Node node = NewNode(Node::Kind::Object, offset);
        const std::size_t metadataOffset = in_.Offset();
        const std::int32_t metadataId = I32("metadata id");
        const auto described = metadata_.find(metadataId);
        // Only ids already read are known here, so a description that comes later in the stream is
        // refused.
        if (described == metadata_.end()) {
            Fail(metadataOffset, "ClassWithId names metadata id " + std::to_string(metadataId) +
                                     ", which no earlier class record defines");
        }
        node.cls = described->second;
        const std::size_t index = AddNode(std::move(node), idOffset);
        // This object's id can serve as the metadata id of later records too, and it leads to the
        // same shared description.
        metadata_[nodes_[index].id] = described->second;
        const std::shared_ptr<NrbfClass> cls = described->second;
        auto slots = ReadMembers(*cls, depth);
        nodes_[index].slots = std::move(slots);
        return index;
    }

    // The additional info of one member or array element type (MemberTypeInfo).
    void ReadAdditionalInfo(NrbfMemberType& type, std::size_t arrayNode = kNoNode) {
        switch (type.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                type.primitiveType = PrimitiveType("primitive type");
                break;
            case NrbfBinaryType::SystemClass:
                type.className = String("class name of a member");
                break;
            case NrbfBinaryType::Class: {
                type.className = String("class name of a member");
                const std::size_t libraryOffset = in_.Offset();
                const std::int32_t libraryId = I32("library id of a member");
                // A member's type sits in a class that stays put, so a pointer to its library name
                // will do. An array's element type is copied into a node, and nodes move as the
                // list grows, so the node's index is kept instead.
                if (arrayNode == kNoNode) {
                    libraryUses_.push_back(LibraryUse{libraryId, libraryOffset, &type.libraryName, kNoNode});
                } else {
                    libraryUses_.push_back(LibraryUse{libraryId, libraryOffset, nullptr, arrayNode});
                }
                break;
            }
            default:
                break;
        }
    }

    std::size_t ReadArraySinglePrimitive(std::size_t offset) {
        RecordScope scope(*this, "ArraySinglePrimitive");
        const std::size_t idOffset = in_.Offset();
        Node node = NewNode(Node::Kind::Leaf, offset);
        const std::size_t lengthOffset = in_.Offset();
        // The length comes before the element type, so only its sign can be checked yet;
        // PrimitiveValues checks the size.
        const std::int32_t length = Count("length", 0);
        const NrbfPrimitiveType type = PrimitiveType("element type");
        node.value = PrimitiveValues(type, length, lengthOffset);
        node.state = Node::State::Done;
        return AddNode(std::move(node), idOffset);
    }

    // `length` raw values of one primitive type, as a primitive array value.
    NrbfValue PrimitiveValues(NrbfPrimitiveType type, std::int32_t length, std::size_t lengthOffset) {
        // Checked before reserve, so memory use follows the input: 1000 values of at least 8 bytes
        // need 8000 bytes left. It is a lower bound, and longer encodings can still run out inside
        // the loop, where Raw reports it.
        const std::uint64_t needed = static_cast<std::uint64_t>(length) * MinEncodedSize(type);
        if (needed > in_.Remaining()) {
            Fail(lengthOffset, std::string(record_) + ": " + std::to_string(length) + " " + PrimitiveTypeName(type) +
                                   " values need at least " + std::to_string(needed) + " bytes but only " +
                                   std::to_string(in_.Remaining()) + " are left");
        }
        return VisitPrimitiveType(type, [&]<typename T>(std::type_identity<T>) {
            std::vector<T> values;
            values.reserve(static_cast<std::size_t>(length));
            for (std::int32_t i = 0; i < length; ++i) values.push_back(Raw<T>());
            return NrbfValue::FromArray(std::move(values));
        });
    }

    std::size_t ReadArraySingle(std::uint8_t type, std::size_t offset, int depth) {
        const bool strings = type == static_cast<std::uint8_t>(NrbfRecordType::ArraySingleString);
        RecordScope scope(*this, strings ? "ArraySingleString" : "ArraySingleObject");
        const std::size_t idOffset = in_.Offset();
        Node node = NewNode(Node::Kind::ObjectArray, offset);
        const NrbfMemberType elementType = strings ? NrbfMemberType::String() : NrbfMemberType::Object();
        node.elementType = elementType;
        // An element takes at least one byte unless a run of nulls covers it, so the remaining
        // null budget is added to the allowance. With 10 bytes left, a length of 1000 passes only
        // if the budget is at least 990.
        const std::int32_t length = Count("length", 1, nullBudget_);
        const std::size_t index = AddNode(std::move(node), idOffset);
        auto slots = ReadElements(elementType, length, depth);  // nodes_ may grow meanwhile
        nodes_[index].slots = std::move(slots);
        return index;
    }

    std::size_t ReadBinaryArray(std::size_t offset, int depth) {
        RecordScope scope(*this, "BinaryArray");
        const std::size_t idOffset = in_.Offset();
        Node node = NewNode(Node::Kind::ObjectArray, offset);
        const std::size_t kindOffset = in_.Offset();
        const std::uint8_t kind = U8("array type");
        if (kind > static_cast<std::uint8_t>(NrbfBinaryArrayType::RectangularOffset)) {
            Fail(kindOffset, "BinaryArray: array type " + std::to_string(kind) + " is not defined");
        }
        const std::size_t rankOffset = in_.Offset();
        const std::int32_t rank = I32("rank");
        if (rank != 1) {
            Fail(rankOffset,
                 "BinaryArray: rank " + std::to_string(rank) + " is not supported, only single-dimension arrays are");
        }
        const std::size_t lengthOffset = in_.Offset();
        // The element type is not known yet, so the length is checked against the bytes left
        // further down.
        const std::int32_t length = Count("length", 0);
        // The array types with a lower bound have the higher numbers, and with rank 1 there is
        // exactly one bound to read.
        if (kind >= static_cast<std::uint8_t>(NrbfBinaryArrayType::SingleOffset)) {
            const std::size_t boundOffset = in_.Offset();
            const std::int32_t lowerBound = I32("lower bound");
            if (lowerBound != 0) {
                Fail(boundOffset, "BinaryArray: lower bound " + std::to_string(lowerBound) +
                                      " is not supported, only zero-based arrays are");
            }
        }
        NrbfMemberType elementType;
        elementType.binaryType = BinaryType("element type");
        if (elementType.binaryType == NrbfBinaryType::Primitive) {
            const NrbfPrimitiveType type = PrimitiveType("primitive type");
            // Primitive elements are stored raw without record bytes, so the node becomes a leaf
            // like the one ArraySinglePrimitive gives.
            node.kind = Node::Kind::Leaf;
            node.value = PrimitiveValues(type, length, lengthOffset);
            node.state = Node::State::Done;
            return AddNode(std::move(node), idOffset);
        }
        // The same allowance as in ReadArraySingle: at least one byte for each element that no run
        // of nulls covers.
        if (static_cast<std::uint64_t>(length) > in_.Remaining() + nullBudget_) {
            Fail(lengthOffset, "BinaryArray: length " + std::to_string(length) + " needs more than the " +
                                   std::to_string(in_.Remaining()) + " bytes left");
        }
        // The node has to be in the list before the additional info is read, because a Class
        // element type records its library use by this index.
        const std::size_t index = AddNode(std::move(node), idOffset);
        ReadAdditionalInfo(elementType, index);
        // Stored with its library name still empty; ResolveLibraries writes the name straight into
        // the node.
        nodes_[index].elementType = elementType;
        auto slots = ReadElements(elementType, length, depth);
        nodes_[index].slots = std::move(slots);
        return index;
    }

    // ---- Values -------------------------------------------------------------------------

    // A value record in a member or element position: a null (run), a reference, a boxed
    // primitive, or an inline record; BinaryLibrary records may come before it.
    ValueRecord ReadValueRecord(int depth, const NrbfPosition& where) {
        // Goes round again only after a library record, which defines a name but fills no slot.
        while (true) {
            const std::size_t offset = in_.Offset();
            const std::uint8_t type = U8("record type");
            ValueRecord result;
            result.slot.offset = offset;
            switch (static_cast<NrbfRecordType>(type)) {
                case NrbfRecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                case NrbfRecordType::ObjectNull:
                    result.nullCount = 1;
                    return result;
                case NrbfRecordType::ObjectNullMultiple256: {
                    RecordScope scope(*this, "ObjectNullMultiple256");
                    result.nullCount = NullCount(U8("null count"), offset);
                    return result;
                }
                case NrbfRecordType::ObjectNullMultiple: {
                    RecordScope scope(*this, "ObjectNullMultiple");
                    const std::int32_t count = I32("null count");
                    // A negative count becomes 0, which NullCount then refuses as an empty run.
                    result.nullCount = NullCount(count < 0 ? 0 : static_cast<std::uint32_t>(count), offset);
                    return result;
                }
                case NrbfRecordType::MemberReference: {
                    RecordScope scope(*this, "MemberReference");
                    result.slot.kind = Slot::Kind::Reference;
                    result.slot.id = I32("referenced id");
                    // DefinedId lets a record have a negative id, but such an object cannot be
                    // referred to. The offset skips the type byte to point at the id.
                    if (result.slot.id <= 0) {
                        Fail(offset + 1, "MemberReference to id " + std::to_string(result.slot.id) +
                                             ": referenced ids are positive");
                    }
                    return result;
                }
                case NrbfRecordType::MemberPrimitiveTyped: {
                    RecordScope scope(*this, "MemberPrimitiveTyped");
                    const NrbfPrimitiveType primitive = PrimitiveType("primitive type");
                    // The value brings its own type byte, unlike a member declared Primitive, so
                    // it can stand where any object is expected.
                    result.slot.value = NrbfValue(Primitive(primitive));
                    return result;
                }
                default:
                    if (!IsReferenceable(type)) {
                        Fail(offset, "unexpected " + RecordTypeName(type) + " as the value of " + where.Describe());
                    }
                    result.slot.kind = Slot::Kind::Node;
                    // The inline record is read in full before this returns, and the slot keeps
                    // only its node index. One level is added for the recursion limit.
                    result.slot.node = ReadReferenceable(type, offset, depth + 1);
                    return result;
            }
        }
    }

    std::uint32_t NullCount(std::uint32_t count, std::size_t offset) {
        // ReadSlots takes a null count of 0 to mean an ordinary value, so an empty run must not
        // get through.
        if (count == 0) Fail(offset, std::string(record_) + ": a run of nulls must not be empty");
        // A run of five bytes can stand for a huge number of elements, so all runs in the stream
        // share one budget. A single ObjectNull costs a byte of input and does not draw on it.
        if (count > nullBudget_) {
            Fail(offset, "runs of nulls stand for more than " + std::to_string(options_.maxNullRunElements) +
                             " elements in one stream");
        }
        nullBudget_ -= count;
        return count;
    }

    // The values of the members of one class record.
    std::vector<Slot> ReadMembers(const NrbfClass& cls, int depth) {
        // The class is passed along so that error positions name the member; ReadElements passes
        // null and gets element numbers.
        return ReadSlots(
            cls.members.size(), depth, [&](std::size_t i) -> const NrbfMemberType& { return cls.members[i].type; },
            &cls);
    }

    std::vector<Slot> ReadElements(const NrbfMemberType& type, std::int32_t length, int depth) {
        return ReadSlots(
            static_cast<std::size_t>(length), depth, [&](std::size_t) -> const NrbfMemberType& { return type; },
            nullptr);
    }

    // `count` values, the declared type of value i being typeAt(i). A run of n nulls fills the
    // next n slots, none of which may be a raw primitive.
    template <typename TypeAt>
    std::vector<Slot> ReadSlots(std::size_t count, int depth, TypeAt typeAt, const NrbfClass* cls) {
        std::vector<Slot> slots;
        // The count may include nulls that take no bytes, so the reservation is capped by the
        // bytes left and the vector grows only as slots are really filled.
        slots.reserve(std::min(count, in_.Remaining()));
        std::uint32_t nulls = 0;
        std::size_t nullOffset = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const NrbfMemberType& type = typeAt(i);
            const NrbfPosition where{cls, i};
            // Values declared primitive have no record byte in front of them, so they bypass
            // ReadValueRecord. A null run that reaches one is an error, because a primitive cannot
            // be null.
            if (type.binaryType == NrbfBinaryType::Primitive) {
                if (nulls > 0) {
                    Fail(nullOffset, "a run of nulls covers " + where.Describe() + ", a primitive");
                }
                Slot slot;
                slot.offset = in_.Offset();
                slot.value = NrbfValue(Primitive(type.primitiveType));
                slots.push_back(std::move(slot));
                continue;
            }
            if (nulls == 0) {
                ValueRecord record = ReadValueRecord(depth, where);
                if (record.nullCount == 0) {
                    slots.push_back(std::move(record.slot));
                    continue;
                }
                // A run may not spill past this record: with 10 values and i = 7, at most 3 nulls
                // fit. This also means that no nulls are left over when the loop ends.
                if (record.nullCount > count - i) {
                    Fail(record.slot.offset, "a run of " + std::to_string(record.nullCount) +
                                                 " nulls is longer than the " + std::to_string(count - i) +
                                                 " values left");
                }
                nulls = record.nullCount;
                nullOffset = record.slot.offset;
            }
            // A run of 3 met at i = 2 fills slots 2, 3 and 4, and the next record is read at i =
            // 5. All three keep the offset of the run for later messages.
            Slot slot;
            slot.offset = nullOffset;
            slots.push_back(std::move(slot));
            --nulls;
        }
        return slots;
    }

    // ---- After the last record ----------------------------------------------------------

    void ResolveLibraries() {
        // Runs after the last record, so a library may be defined later than the classes that name
        // it.
        for (const LibraryUse& use : libraryUses_) {
            const auto library = libraries_.find(use.libraryId);
            if (library == libraries_.end()) {
                Fail(use.offset,
                     "library id " + std::to_string(use.libraryId) + " is not defined by any BinaryLibrary record");
            }
            // For an array the address is taken only now, when nodes_ has stopped growing.
            std::string* name = use.name != nullptr ? use.name : &nodes_[use.arrayNode].elementType.libraryName;
            *name = library->second;
        }
    }

    void CheckReferences() {
        // Covers every record, including those the root does not reach, so a dangling id is an
        // error wherever it stands.
        for (const Node& node : nodes_) {
            for (const Slot& slot : node.slots) {
                if (slot.kind == Slot::Kind::Reference && ids_.find(slot.id) == ids_.end()) {
                    Fail(slot.offset,
                         "MemberReference to object id " + std::to_string(slot.id) + ", which no record defines");
                }
            }
        }
    }

    // Builds the value of a node from its slots, depth first. `depth` is the node's level on
    // the path from the root (1); `from` is the offset of the reference that led here.
    void Resolve(std::size_t index, int depth, std::size_t from) {
        Node& node = nodes_[index];  // nodes_ does not grow any more
        // An object referenced many times is built once, and all references share its payload.
        // Leaves return here too, so only objects and object arrays go further.
        if (node.state == Node::State::Done) return;
        if (node.state == Node::State::Resolving) {
            Fail(from, "reference cycle: object id " + std::to_string(node.id) + ", defined at byte " +
                           std::to_string(node.offset) + ", contains itself");
        }
        // Limits this function's own recursion. Following references can go deeper than the
        // nesting of records that ReadReferenceable counted.
        if (depth > options_.maxDepth) {
            Fail(from, "objects nest deeper than " + std::to_string(options_.maxDepth) + " levels");
        }
        node.state = Node::State::Resolving;
        std::vector<NrbfValue> values;
        values.reserve(node.slots.size());
        int height = 1;
        for (std::size_t i = 0; i < node.slots.size(); ++i) {
            const Slot& slot = node.slots[i];
            NrbfValue value = slot.value;
            if (slot.kind != Slot::Kind::Value) {
                const std::size_t child = slot.kind == Slot::Kind::Reference ? ids_.at(slot.id) : slot.node;
                Resolve(child, depth + 1, slot.offset);
                // By now the child is Done. Copying its value copies a shared pointer, so the
                // child's contents are not duplicated.
                value = nodes_[child].value;
                height = std::max(height, nodes_[child].height + 1);
            }
            const bool member = node.kind == Node::Kind::Object;
            const NrbfMemberType& declared = member ? node.cls->members[i].type : node.elementType;
            // Checked only now because a reference says nothing about its target's type until that
            // is built. The offset is that of the slot, not of the record it refers to.
            if (!NrbfValueFits(value, declared)) {
                Fail(slot.offset, NrbfPosition{member ? node.cls.get() : nullptr, i}.Describe() + " is declared " +
                                      DescribeType(declared) + " but holds " + DescribeValue(value));
            }
            values.push_back(std::move(value));
        }
        // A shared child that is already Done returns before the depth test, so a deeper path to
        // it would go unseen. With a limit of 5, a child of height 3 reached again at depth 4
        // makes 6 levels; the heights of its parents grow to 4, 5 and 6, and the last one fails
        // here.
        if (height > options_.maxDepth) {
            Fail(node.offset, "objects nest deeper than " + std::to_string(options_.maxDepth) + " levels");
        }
        if (node.kind == Node::Kind::Object) {
            // ReadSlots gave exactly one slot per member, which meets the constructor's demand for
            // as many values as members.
            node.value = NrbfValue(std::make_shared<const NrbfObject>(node.cls, std::move(values)));
        } else {
            node.value = NrbfValue(
                std::make_shared<const NrbfObjectArray>(NrbfObjectArray{node.elementType, std::move(values)}));
        }
        node.height = height;
        node.state = Node::State::Done;
        // The slots are not needed once the value exists, so their memory is released while the
        // rest of the graph is built.
        node.slots = {};
    }

    ByteReader in_;
    const NrbfReadOptions& options_;
    // How many elements runs of nulls may still stand for in the rest of the stream; it only goes
    // down.
    std::size_t nullBudget_;
    // The prefix for field errors. It points to text owned elsewhere and is switched by
    // RecordScope.
    const char* record_ = "stream";
    // Entries are appended and never removed, so indices kept in slots, ids_ and libraryUses_ stay
    // valid while addresses may not.
    std::vector<Node> nodes_;
    // Ordered maps: the ids come from the file, and a hash table fed chosen ids degrades to
    // a linear search per lookup.
    std::map<std::int32_t, std::size_t> ids_;                      // object id -> node
    // Several ids may lead to one description, since each ClassWithId object is entered here as
    // well.
    std::map<std::int32_t, std::shared_ptr<NrbfClass>> metadata_;  // object id -> class
    std::map<std::int32_t, std::string> libraries_;                // library id -> name
    // Collected during the pass and settled in ResolveLibraries.
    std::vector<LibraryUse> libraryUses_;
};

}  // namespace

NrbfReadResult ReadNrbf(std::span<const std::uint8_t> bytes, const NrbfReadOptions& options) {
    NrbfReadResult result;
    try {
        Parser parser(bytes, options);
        // Assigned only when Run() returns, so a failed read leaves no partial graph in the
        // result.
        result.root = parser.Run();
    } catch (const ReadError& error) {
        result.errorOffset = error.offset;
        result.error = error.what + " (at byte " + std::to_string(error.offset) + ")";
    } catch (const std::bad_alloc&) {
        // The allocation failure carries no position, so the text names byte 0 and errorOffset is
        // not assigned.
        result.error = "out of memory while reading the stream (at byte 0)";
    }
    return result;
}

}  // namespace engine
