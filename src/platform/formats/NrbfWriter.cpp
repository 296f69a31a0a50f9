/*
 * Turns an object graph into one byte stream: WriteNrbf runs a Writer over the root and converts
 * its internal exception into an error text. The Writer keeps a queue of payloads that have an id
 * but no record yet. Writing a record puts strings inline and queues the arrays and objects it
 * meets, so the graph is walked without recursion and cycles come to an end. Maps of identities,
 * class descriptions and libraries decide whether something is written in full or only referred
 * to. Taking an id and appending bytes both depend on order, so such statements cannot be swapped
 * freely.
 */
#include "platform/formats/NrbfWriter.h"

#include <deque>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/core/BitCast.h"
#include "platform/formats/NrbfPosition.h"

namespace engine {
namespace {

// Carries a failure from any depth of the write up to WriteNrbf, which is why the writing methods
// return no status.
struct WriteError {
    std::string what;
};

[[noreturn]] void Fail(std::string what) { throw WriteError{std::move(what)}; }

// Counts are stored as signed 32-bit values and string lengths are held to the same limit, so
// sizes are compared with this before they are narrowed.
constexpr auto kMaxCount = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

// Good for one Run: the output is moved out at the end, and the id counter and the maps are not
// reset.
class Writer {
public:
    explicit Writer(const NrbfWriteOptions& options) : options_(options) {}

    std::vector<std::uint8_t> Run(const NrbfObject& root) {
        U8(NrbfRecordType::SerializedStreamHeader);
        // Must equal rootId below. It does because nextId_ starts at 1 and nothing takes an id
        // before the root.
        I32(1);   // root id
        I32(-1);  // header id: no remoting headers
        I32(1);   // major version
        I32(0);   // minor version
        const std::int32_t rootId = NextId();
        // Registered before anything is written, so a value whose identity is the root's address
        // becomes a reference to id 1 instead of a second copy.
        ids_.emplace(&root, rootId);
        pending_.push_back({rootId, &root});
        while (!pending_.empty()) {
            // Copied, not referenced: the entry is destroyed by pop_front, and the write calls
            // below may push new entries.
            const Pending next = pending_.front();
            pending_.pop_front();
            if (next.object != nullptr) WriteObject(next.id, *next.object);
            if (next.primitives != nullptr) WritePrimitiveArray(next.id, *next.primitives);
            if (next.objects != nullptr) WriteObjectArray(next.id, *next.objects);
        }
        U8(NrbfRecordType::MessageEnd);
        return std::move(out_);
    }

private:
    // A payload waiting for its record. Run writes whichever pointers are set; they are not owned,
    // so the caller's graph must stay alive and unchanged until Run returns.
    struct Pending {
        std::int32_t id = 0;
        const NrbfObject* object = nullptr;
        const NrbfPrimitiveArray* primitives = nullptr;
        const NrbfObjectArray* objects = nullptr;
    };

    // ---- Bytes --------------------------------------------------------------------------

    void U8(std::uint8_t value) { out_.push_back(value); }
    void U8(NrbfRecordType type) { U8(static_cast<std::uint8_t>(type)); }
    template <typename T>
    void LittleEndian(T value) {
        // The unsigned copy keeps the bit pattern, so -1 as an Int32 gives FF FF FF FF and 258
        // gives 02 01 00 00, whatever the byte order of the host.
        const auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) out_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void I32(std::int32_t value) { LittleEndian(value); }
    void Count(std::size_t count, const std::string& what) {
        if (count > kMaxCount) Fail(what + " has more than 2^31-1 entries");
        I32(static_cast<std::int32_t>(count));
    }

    // LengthPrefixedString: the UTF-8 byte length in 7-bit groups, least significant first,
    // the high bit set on every group but the last; then the bytes.
    void String(const std::string& text) {
        if (text.size() > kMaxCount) Fail("a string is longer than 2^31-1 bytes");
        auto length = static_cast<std::uint32_t>(text.size());
        // A length of 300 (0x12C) takes one turn: the low byte of 0x12C | 0x80 is AC, then 300 >>
        // 7 = 2 ends the loop and is written as 02. Lengths below 128, zero included, take one
        // byte.
        while (length >= 0x80) {
            U8(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        U8(static_cast<std::uint8_t>(length));
        out_.insert(out_.end(), text.begin(), text.end());
    }

    void Char(NrbfChar value) {
        const char32_t c = value.codePoint;
        // Surrogates and values above 0x10FFFF have no UTF-8 form. Refusing them here also keeps
        // the last branch within four bytes.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) Fail("a Char is not a Unicode scalar value");
        if (c < 0x80) {
            U8(static_cast<std::uint8_t>(c));
        } else if (c < 0x800) {
            U8(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
            U8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // For example 0x20AC is written as E2 82 AC: the top 4 bits, then two groups of 6
            // bits.
            U8(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
            U8(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            U8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else {
            U8(static_cast<std::uint8_t>(0xF0 | (c >> 18)));
            U8(static_cast<std::uint8_t>(0x80 | ((c >> 12) & 0x3F)));
            U8(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            U8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        }
    }

    // Writes a value without a type tag, so the reader must know the type from a declaration or a
    // tag written earlier. The bool and floating-point branches are required, not just tidy:
    // LittleEndian uses make_unsigned, which does not accept those types.
    template <typename T>
    void Raw(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            U8(value ? 1 : 0);
        } else if constexpr (std::is_same_v<T, NrbfChar>) {
            Char(value);
        } else if constexpr (std::is_same_v<T, NrbfDecimal>) {
            String(value.text);
        } else if constexpr (std::is_same_v<T, NrbfTimeSpan>) {
            LittleEndian(value.ticks);
        } else if constexpr (std::is_same_v<T, NrbfDateTime>) {
            LittleEndian(value.raw);
        } else if constexpr (std::is_same_v<T, float>) {
            LittleEndian(BitCast<std::uint32_t>(value));
        } else if constexpr (std::is_same_v<T, double>) {
            LittleEndian(BitCast<std::uint64_t>(value));
        } else {
            LittleEndian(value);
        }
    }

    void Primitive(const NrbfPrimitive& value) {
        std::visit([this](const auto& v) { Raw(v); }, value);
    }

    std::int32_t NextId() {
        // Tested before the increment, so the signed counter cannot overflow.
        if (nextId_ == std::numeric_limits<std::int32_t>::max()) Fail("the graph needs more than 2^31-1 ids");
        return nextId_++;
    }

    // ---- Types and libraries ------------------------------------------------------------

    const std::string& LibraryOf(const std::string& name) const { return name.empty() ? options_.libraryName : name; }

    // The id of a library, writing its BinaryLibrary record the first time.
    std::int32_t Library(const std::string& name) {
        // The map is keyed by the resolved name, so an empty name and the default library spelled
        // out share one record and one id.
        const std::string& library = LibraryOf(name);
        const auto found = libraries_.find(library);
        if (found != libraries_.end()) return found->second;
        const std::int32_t id = NextId();
        libraries_.emplace(library, id);
        U8(NrbfRecordType::BinaryLibrary);
        I32(id);
        String(library);
        return id;
    }

    // An enum class can hold any value of its underlying byte, so the range is tested explicitly.
    // The primitive type matters only for the two kinds that store it; for the others it is
    // ignored.
    static void CheckType(const NrbfMemberType& type, const std::string& what) {
        if (type.binaryType > NrbfBinaryType::PrimitiveArray) {
            Fail(what + " has an undefined binary type " + std::to_string(static_cast<int>(type.binaryType)));
        }
        if ((type.binaryType == NrbfBinaryType::Primitive || type.binaryType == NrbfBinaryType::PrimitiveArray) &&
            !IsStorablePrimitiveType(type.primitiveType)) {
            Fail(what + " is declared with " + PrimitiveTypeName(type.primitiveType) +
                 ", which is not a primitive value type");
        }
    }

    // The additional info of a type (MemberTypeInfo); Class libraries must be written already.
    void AdditionalInfo(const NrbfMemberType& type) {
        switch (type.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                U8(static_cast<std::uint8_t>(type.primitiveType));
                break;
            case NrbfBinaryType::SystemClass:
                String(type.className);
                break;
            case NrbfBinaryType::Class:
                String(type.className);
                // at() throws std::out_of_range for a library that was not written, and WriteNrbf
                // does not catch that. Callers therefore run Library() for the type first.
                I32(libraries_.at(LibraryOf(type.libraryName)));
                break;
            default:
                break;
        }
    }

    // Library names are compared after resolving, so an empty name equals the default one given
    // explicitly. The other fields must match exactly, even those that the binary type does not
    // use.
    bool SameType(const NrbfMemberType& a, const NrbfMemberType& b) const {
        return a.binaryType == b.binaryType && a.primitiveType == b.primitiveType && a.className == b.className &&
               LibraryOf(a.libraryName) == LibraryOf(b.libraryName);
    }

    // Compares by content, so separate NrbfClass instances can share one description. Member order
    // counts, because the values of a later object are stored in that order without names.
    bool SameDescription(const NrbfClass& a, const NrbfClass& b) const {
        if (&a == &b) return true;
        if (a.name != b.name || a.isSystemClass != b.isSystemClass || a.members.size() != b.members.size()) {
            return false;
        }
        if (!a.isSystemClass && LibraryOf(a.libraryName) != LibraryOf(b.libraryName)) return false;
        for (std::size_t i = 0; i < a.members.size(); ++i) {
            if (a.members[i].name != b.members[i].name || !SameType(a.members[i].type, b.members[i].type)) {
                return false;
            }
        }
        return true;
    }

    // ---- Records ------------------------------------------------------------------------

    void WriteObject(std::int32_t id, const NrbfObject& object) {
        const NrbfClass& cls = object.Class();
        const std::string library = cls.isSystemClass ? std::string() : LibraryOf(cls.libraryName);
        // The system flag is part of the key, so a system class and an ordinary class of the same
        // name stay apart even if the library name is empty.
        const auto key = std::make_tuple(cls.isSystemClass, library, cls.name);
        const auto described = described_.find(key);
        // An equal description has already passed CheckType and had its libraries written, so this
        // branch needs neither. It refers to the object that carried the description, not to a
        // separate class id.
        if (described != described_.end() && SameDescription(*described->second.first, cls)) {
            U8(NrbfRecordType::ClassWithId);
            I32(id);
            I32(described->second.second);
        } else {
            for (std::size_t i = 0; i < cls.members.size(); ++i)
                CheckType(cls.members[i].type, NrbfPosition{&cls, i}.Describe());
            // Libraries come before the record: its own first, then those of Class members.
            const std::int32_t libraryId = cls.isSystemClass ? 0 : Library(library);
            // Library() may append a whole record, so it has to run before the first byte of the
            // class record. With a root that names its own library, the root is 1, the library 2
            // and the first string member 3.
            for (const NrbfMember& member : cls.members) {
                if (member.type.binaryType == NrbfBinaryType::Class) Library(member.type.libraryName);
            }
            U8(cls.isSystemClass ? NrbfRecordType::SystemClassWithMembersAndTypes
                                 : NrbfRecordType::ClassWithMembersAndTypes);
            I32(id);
            String(cls.name);
            Count(cls.members.size(), "class " + NrbfQuoted(cls.name));
            // Names, types and additional info are three separate runs, not interleaved. Members a
            // (Int32) and b (String) give both names, then 00 01, then a single 08, since String
            // has no additional info.
            for (const NrbfMember& member : cls.members) String(member.name);
            for (const NrbfMember& member : cls.members) U8(static_cast<std::uint8_t>(member.type.binaryType));
            for (const NrbfMember& member : cls.members) AdditionalInfo(member.type);
            if (!cls.isSystemClass) I32(libraryId);
            // emplace keeps an existing entry. If a class with the same key but other members came
            // first, that first description stays, and objects of the second one are written in
            // full each time.
            described_.emplace(key, std::make_pair(&cls, id));
        }
        // Both forms of the record end with the values in member order. The index i pairs a
        // declaration with its value, so the object needs a value for each member.
        for (std::size_t i = 0; i < cls.members.size(); ++i) {
            Value(cls.members[i].type, object.Value(i), NrbfPosition{&cls, i});
        }
    }

    void WritePrimitiveArray(std::int32_t id, const NrbfPrimitiveArray& array) {
        U8(NrbfRecordType::ArraySinglePrimitive);
        I32(id);
        Count(array.Size(), "a primitive array");
        U8(static_cast<std::uint8_t>(array.ElementType()));
        std::visit(
            [this](const auto& values) {
                // A std::vector<bool> may hand out proxy objects instead of bool. The cast gives
                // Raw the real element type, so that its bool branch is chosen.
                for (const auto& value : values)
                    Raw(static_cast<typename std::decay_t<decltype(values)>::value_type>(value));
            },
            array.values);
    }

    void WriteObjectArray(std::int32_t id, const NrbfObjectArray& array) {
        const NrbfMemberType& type = array.elementType;
        CheckType(type, "an object array");
        switch (type.binaryType) {
            case NrbfBinaryType::Primitive:
                // Fail does not return, so control cannot run on into the Object case.
                Fail("an object array has Primitive elements; use a primitive array");
            case NrbfBinaryType::Object:
                U8(NrbfRecordType::ArraySingleObject);
                I32(id);
                Count(array.elements.size(), "an object array");
                break;
            case NrbfBinaryType::String:
                U8(NrbfRecordType::ArraySingleString);
                I32(id);
                Count(array.elements.size(), "a string array");
                break;
            default:
                // The library record must be complete before the array record starts, and
                // AdditionalInfo looks up its id below.
                if (type.binaryType == NrbfBinaryType::Class) Library(type.libraryName);
                U8(NrbfRecordType::BinaryArray);
                I32(id);
                U8(static_cast<std::uint8_t>(NrbfBinaryArrayType::Single));
                I32(1);  // rank
                Count(array.elements.size(), "an object array");
                U8(static_cast<std::uint8_t>(type.binaryType));
                AdditionalInfo(type);
                break;
        }
        // Runs of null elements are merged, as the reference serializer does.
        std::size_t nulls = 0;
        // Writes the nulls counted so far and resets the count; with none it writes nothing. The
        // middle form stores the count in one byte, hence the limit of 255. Elements null, null,
        // null, x, null give ObjectNullMultiple256 with 3, then x, then ObjectNull.
        const auto flushNulls = [&] {
            if (nulls == 1) {
                U8(NrbfRecordType::ObjectNull);
            } else if (nulls > 1 && nulls < 256) {
                U8(NrbfRecordType::ObjectNullMultiple256);
                U8(static_cast<std::uint8_t>(nulls));
            } else if (nulls >= 256) {
                U8(NrbfRecordType::ObjectNullMultiple);
                I32(static_cast<std::int32_t>(nulls));  // at most the array's length
            }
            nulls = 0;
        };
        for (std::size_t i = 0; i < array.elements.size(); ++i) {
            const NrbfValue& element = array.elements[i];
            // Null elements are only counted here and never reach Value, so its check of the
            // declared type does not apply to them.
            if (element.IsNull()) {
                ++nulls;
                continue;
            }
            flushNulls();
            Value(type, element, NrbfPosition{nullptr, i});
        }
        // Nulls at the end of the array have no later element to trigger the flush.
        flushNulls();
    }

    // One member value or array element of a declared type.
    void Value(const NrbfMemberType& type, const NrbfValue& value, const NrbfPosition& where) {
        // Checked before any byte of the value is written; the branches below rely on it when they
        // dereference the payload.
        if (!NrbfValueFits(value, type)) {
            std::string holds = value.IsNull() ? "null" : "a value of another type";
            if (const NrbfPrimitive* primitive = value.AsPrimitive())
                holds = "a " + PrimitiveTypeName(PrimitiveTypeOf(*primitive));
            Fail(where.Describe() + " is declared " + BinaryTypeName(type.binaryType) +
                 (type.binaryType == NrbfBinaryType::Primitive || type.binaryType == NrbfBinaryType::PrimitiveArray
                      ? " of " + PrimitiveTypeName(type.primitiveType)
                      : std::string()) +
                 " but holds " + holds);
        }
        // The type is already in the class description, so the value goes out without a record
        // byte or a tag.
        if (type.binaryType == NrbfBinaryType::Primitive) {
            Primitive(*value.AsPrimitive());
            return;
        }
        switch (value.Kind()) {
            case NrbfValueKind::Null:
                U8(NrbfRecordType::ObjectNull);
                return;
            case NrbfValueKind::Primitive: {
                const NrbfPrimitive& primitive = *value.AsPrimitive();
                // The declared type does not name a primitive here, so the value carries its own
                // tag: an Int32 7 in an Object member is 08 08 07 00 00 00, record type first,
                // then primitive type.
                U8(NrbfRecordType::MemberPrimitiveTyped);
                U8(static_cast<std::uint8_t>(PrimitiveTypeOf(primitive)));
                Primitive(primitive);
                return;
            }
            case NrbfValueKind::String: {
                // Sharing goes by identity, not by text: two payloads with equal text but
                // different identities are both written in full.
                if (const auto seen = ids_.find(value.Identity()); seen != ids_.end()) {
                    U8(NrbfRecordType::MemberReference);
                    I32(seen->second);
                    return;
                }
                const std::int32_t id = NextId();
                ids_.emplace(value.Identity(), id);
                U8(NrbfRecordType::BinaryObjectString);
                I32(id);
                String(*value.AsString());
                return;
            }
            case NrbfValueKind::PrimitiveArray:
            case NrbfValueKind::ObjectArray:
            case NrbfValueKind::Object: {
                // The 0 is a placeholder that saves a second lookup; an id is taken only if the
                // payload is new. It is registered before its own record is written, so a cycle
                // back to it yields just another reference.
                const auto [seen, fresh] = ids_.emplace(value.Identity(), 0);
                if (fresh) {
                    seen->second = NextId();
                    pending_.push_back(
                        {seen->second, value.AsObject(), value.AsPrimitiveArray(), value.AsObjectArray()});
                }
                U8(NrbfRecordType::MemberReference);
                I32(seen->second);
                return;
            }
        }
    }

    const NrbfWriteOptions& options_;
    std::vector<std::uint8_t> out_;
    // Libraries and objects draw from this one counter, so their ids never collide.
    std::int32_t nextId_ = 1;
    std::map<std::string, std::int32_t> libraries_;  // library name -> id
    // (system, library, class name) -> the first description written and its object id
    std::map<std::tuple<bool, std::string, std::string>, std::pair<const NrbfClass*, std::int32_t>> described_;
    std::unordered_map<const void*, std::int32_t> ids_;  // payload identity -> object id
    std::deque<Pending> pending_;                        // referenced, not yet written: first in, first out
};

}  // namespace

NrbfWriteResult WriteNrbf(const NrbfObject& root, const NrbfWriteOptions& options) {
    NrbfWriteResult result;
    try {
        Writer writer(options);
        // Assigned only when Run completes, so after a WriteError the bytes stay empty instead of
        // holding half a stream. Other exceptions, such as std::bad_alloc, pass to the caller.
        result.bytes = writer.Run(root);
    } catch (const WriteError& error) {
        result.error = error.what;
    }
    return result;
}

}  // namespace engine
