/*
 * Converts Data1 and Data2 to and from binary object graphs. Encoding builds a root NrbfObject
 * member by member and hands it to Write. Decoding goes through ReadRoot, which parses the bytes,
 * checks the root's class name and runs a mapping lambda. The helpers that lambda calls throw
 * MemberError at the first member that does not fit, and ReadRoot turns it into a failed Result,
 * so no exception of that type reaches the caller.
 */
#include "persistence/RecordBinary.h"

#include <span>

#include "platform/formats/NrbfObject.h"
#include "platform/formats/NrbfReader.h"
#include "platform/formats/NrbfWriter.h"

namespace {

using engine::NrbfMemberType;
using engine::NrbfObject;
using engine::NrbfPrimitiveType;
using engine::NrbfValue;

// A member that cannot be read as the record needs it: the whole file is refused, so that a
// damaged save is kept aside instead of being half read.
struct MemberError {
    // Passed on unchanged as the Result's error text, so it has to name the member and its class
    // by itself.
    std::string what;
};

// An absent array becomes a null value, while a present but empty one is still written as an array
// of length 0. Decoding keeps the two apart.
template <class T>
NrbfValue ArrayValue(const std::optional<std::vector<T>>& array) {
    return array ? NrbfValue::FromArray(*array) : NrbfValue();
}

template <class T>
NrbfObject& AddArray(NrbfObject& object, const char* name, const std::optional<std::vector<T>>& array) {
    // The element type comes from T and not from the contents, so a null array is still declared
    // as Boolean or Int32.
    return object.Add(name, NrbfMemberType::PrimitiveArray(engine::kNrbfPrimitiveTypeOf<T>), ArrayValue(array));
}

NrbfObject ToNrbf(const ProductosReclamados& record) {
    NrbfObject object("ProductosReclamados");
    AddArray(object, "productosReclamadosGratis", record.productosReclamadosGratis);
    AddArray(object, "productosReclamadosPago", record.productosReclamadosPago);
    return object;
}

NrbfObject ToNrbf(const Quest& record) {
    NrbfObject object("Quest");
    AddArray(object, "misionesReclamadas", record.misionesReclamadas);
    AddArray(object, "progresoQuest", record.progresoQuest);
    return object;
}

// The declared type stays Class whether the nested record is there or not, as the reference
// serializer writes it: only the value becomes a null.
template <class R>
void AddNested(NrbfObject& object, const char* name, const char* className, const std::optional<R>& record) {
    object.Add(name, NrbfMemberType::Class(className), record ? NrbfValue::FromObject(ToNrbf(*record)) : NrbfValue());
}

// The writer's byte vector is copied into a string because the callers exchange file contents as
// strings; a graph the writer refuses comes back as its error.
engine::Result<std::string> Write(const NrbfObject& root) {
    engine::NrbfWriteResult written = engine::WriteNrbf(root);
    if (!written.ok()) return engine::Result<std::string>::Failure(written.error);
    return std::string(written.bytes.begin(), written.bytes.end());
}

// Tells a member that is missing from one that is there with a null value. Missing throws here;
// null is returned, and the caller decides whether it is allowed.
const NrbfValue& Member(const NrbfObject& object, const char* name) {
    const NrbfValue* value = object.Find(name);
    if (!value) throw MemberError{"class \"" + object.ClassName() + "\" has no member \"" + name + "\""};
    return *value;
}

// Null is no Int32 either, so unlike arrays and nested records an integer has no absent form.
std::int32_t ReadInt32(const NrbfObject& object, const char* name) {
    std::optional<std::int32_t> value = Member(object, name).As<std::int32_t>();
    if (!value) throw MemberError{"member \"" + std::string(name) + "\" of \"" + object.ClassName() + "\" is not an Int32"};
    return *value;
}

// A null array reads as absent; an array of another element type is refused.
template <class T>
std::optional<std::vector<T>> ReadArray(const NrbfObject& object, const char* name) {
    const NrbfValue& value = Member(object, name);
    if (value.IsNull()) return std::nullopt;
    const std::vector<T>* array = value.AsArray<T>();
    if (!array) {
        // The message knows two element types: anything but bool is reported as Int32. Using
        // ReadArray with a third type needs a name for it here.
        throw MemberError{"member \"" + std::string(name) + "\" of \"" + object.ClassName() + "\" is not an array of " +
                          (std::is_same_v<T, bool> ? "Boolean" : "Int32")};
    }
    return *array;
}

// Returns null only for a null member. The class name is compared too, so a Quest stored under
// \"_articulosReclamados\" is refused here, before its members are looked up.
const NrbfObject* ReadNested(const NrbfObject& object, const char* name, const char* className) {
    const NrbfValue& value = Member(object, name);
    if (value.IsNull()) return nullptr;
    const NrbfObject* nested = value.AsObject();
    if (!nested || nested->ClassName() != className)
        throw MemberError{"member \"" + std::string(name) + "\" of \"" + object.ClassName() + "\" is not a " + className};
    return nested;
}

// Reads a stream whose root must be of class `className`, then maps it with `read`.
template <class R, class Read>
engine::Result<R> ReadRoot(std::string_view bytes, const char* className, Read read) {
    // The parser takes unsigned bytes; the cast gives it a view of the same memory without a copy,
    // so `bytes` must stay alive during the parse.
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    engine::NrbfReadResult parsed = engine::ReadNrbf(std::span<const std::uint8_t>(data, bytes.size()));
    if (!parsed.ok()) return engine::Result<R>::Failure(parsed.error);
    // Checked before the mapping, so a Data2 stream given to DecodeData1 fails with both class
    // names in the message and not with a complaint about a missing \"_coins\".
    if (parsed.root->ClassName() != className) {
        return engine::Result<R>::Failure("holds a \"" + parsed.root->ClassName() + "\" record, not a \"" + className +
                                          "\"");
    }
    try {
        // The record is built inside the call while the parsed graph is still alive, and its
        // arrays are copied out of it. When a member throws, the half-filled record is dropped
        // with the lambda's frame.
        return read(*parsed.root);
    } catch (const MemberError& e) {
        return engine::Result<R>::Failure(e.what);
    }
}

}  // namespace

// The class and member names are part of the file format: decoding looks members up by these exact
// strings and refuses a file that lacks one. Renaming one here alone makes new files unreadable,
// and renaming it on both sides makes the old ones so.
engine::Result<std::string> RecordBinary::EncodeData1(const Data1& record) {
    NrbfObject root("Data1");
    root.AddPrimitive("_coins", record._coins);
    root.AddPrimitive("_diamantes", record._diamantes);
    return Write(root);
}

engine::Result<Data1> RecordBinary::DecodeData1(std::string_view bytes) {
    return ReadRoot<Data1>(bytes, "Data1", [](const NrbfObject& root) {
        Data1 d;
        d._coins = ReadInt32(root, "_coins");
        d._diamantes = ReadInt32(root, "_diamantes");
        return d;
    });
}

engine::Result<std::string> RecordBinary::EncodeData2(const Data2& record) {
    NrbfObject root("Data2");
    // A member added to this list must also be read in DecodeData2. If it is read there as
    // required, files written before it existed are refused as a whole.
    AddArray(root, "_cantidadPoderes", record._cantidadPoderes);
    AddArray(root, "_nivelesPersonajes", record._nivelesPersonajes);
    root.AddPrimitive("_nivelHonda", record._nivelHonda);
    root.AddPrimitive("_nivel", record._nivel);
    root.AddPrimitive("_expActual", record._expActual);
    AddNested(root, "_articulosReclamados", "ProductosReclamados", record._articulosReclamados);
    AddNested(root, "_misionesReclamadas", "Quest", record._misionesReclamadas);
    return Write(root);
}

engine::Result<Data2> RecordBinary::DecodeData2(std::string_view bytes) {
    return ReadRoot<Data2>(bytes, "Data2", [](const NrbfObject& root) {
        Data2 d;
        d._cantidadPoderes = ReadArray<std::int32_t>(root, "_cantidadPoderes");
        d._nivelesPersonajes = ReadArray<std::int32_t>(root, "_nivelesPersonajes");
        d._nivelHonda = ReadInt32(root, "_nivelHonda");
        d._nivel = ReadInt32(root, "_nivel");
        d._expActual = ReadInt32(root, "_expActual");
        // A null nested record leaves the field empty. A present one may still hold null arrays,
        // so there are three states: no record, a record without arrays, and a record with them.
        if (const NrbfObject* p = ReadNested(root, "_articulosReclamados", "ProductosReclamados")) {
            // Values go in by position, so their order must follow the field order of
            // ProductosReclamados. Both are flag arrays, and a swap would compile and exchange the
            // two tracks unnoticed.
            d._articulosReclamados = ProductosReclamados{ReadArray<bool>(*p, "productosReclamadosGratis"),
                                                         ReadArray<bool>(*p, "productosReclamadosPago")};
        }
        if (const NrbfObject* q = ReadNested(root, "_misionesReclamadas", "Quest")) {
            d._misionesReclamadas =
                Quest{ReadArray<bool>(*q, "misionesReclamadas"), ReadArray<std::int32_t>(*q, "progresoQuest")};
        }
        return d;
    });
}

// Parses the whole stream but looks at no member, so a name returned here does not promise that
// the matching Decode call will succeed.
engine::Result<std::string> RecordBinary::RootClassName(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    engine::NrbfReadResult parsed = engine::ReadNrbf(std::span<const std::uint8_t>(data, bytes.size()));
    if (!parsed.ok()) return engine::Result<std::string>::Failure(parsed.error);
    return parsed.root->ClassName();
}
