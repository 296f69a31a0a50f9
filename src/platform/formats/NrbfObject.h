#pragma once
// The object graph that the [MS-NRBF] reader produces and the writer consumes. It knows
// nothing of any game record: a class object is a class description (name, library, ordered
// members with their declared types) plus one value per member.
//
// Values hold strings, arrays and nested objects through shared pointers to const, so a
// graph in which one record is referenced many times costs the memory of one copy (that is
// what keeps a hostile file from multiplying itself while it is resolved), and copying a
// value is cheap. Build children first, then add them to their parent.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/formats/NrbfTypes.h"

namespace engine {

// The declared type of a member or of the elements of an object array: what the class
// record's binary type enumeration and additional info say.
struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Null;  // Primitive, PrimitiveArray only
    std::string className;                                      // Class, SystemClass only
    std::string libraryName;  // Class only: the declaring library; empty = the writer's library

    static NrbfMemberType Primitive(NrbfPrimitiveType type);
    static NrbfMemberType PrimitiveArray(NrbfPrimitiveType elementType);
    static NrbfMemberType Class(std::string className, std::string libraryName = {});
    static NrbfMemberType SystemClass(std::string className);
    static NrbfMemberType String();
    static NrbfMemberType Object();
    static NrbfMemberType ObjectArray();
    static NrbfMemberType StringArray();

    bool operator==(const NrbfMemberType&) const = default;
};

struct NrbfMember {
    std::string name;
    NrbfMemberType type;
    bool operator==(const NrbfMember&) const = default;
};

// A class description, shared by every object of the class that one stream holds.
struct NrbfClass {
    std::string name;            // e.g. "Data2" or "System.Collections.Generic.List`1[...]"
    std::string libraryName;     // empty = the writer's library; always empty for system classes
    bool isSystemClass = false;  // written as SystemClassWithMembersAndTypes, no library
    std::vector<NrbfMember> members;
    bool operator==(const NrbfClass&) const = default;
};

// A single-dimension array of one primitive type.
struct NrbfPrimitiveArray {
    NrbfPrimitiveVectors values;  // the alternative held is the element type

    NrbfPrimitiveType ElementType() const { return kNrbfPrimitiveTypeByIndex[values.index()]; }
    std::size_t Size() const;
    // The values if the element type is T, otherwise nullptr.
    template <typename T>
    const std::vector<T>* Get() const {
        return std::get_if<std::vector<T>>(&values);
    }
    bool operator==(const NrbfPrimitiveArray&) const = default;
};

class NrbfObject;
struct NrbfObjectArray;

enum class NrbfValueKind : std::uint8_t { Null, Primitive, String, PrimitiveArray, ObjectArray, Object };

// One member value or array element: null, a primitive, a string, a primitive array, an
// object array or a class object. Default-constructed, it is null.
class NrbfValue {
public:
    NrbfValue() = default;
    explicit NrbfValue(NrbfPrimitive value) : value_(std::move(value)) {}
    // Shared payloads; a null pointer makes a null value.
    explicit NrbfValue(std::shared_ptr<const std::string> value) { SetShared(std::move(value)); }
    explicit NrbfValue(std::shared_ptr<const NrbfPrimitiveArray> value) { SetShared(std::move(value)); }
    explicit NrbfValue(std::shared_ptr<const NrbfObjectArray> value) { SetShared(std::move(value)); }
    explicit NrbfValue(std::shared_ptr<const NrbfObject> value) { SetShared(std::move(value)); }

    static NrbfValue FromString(std::string value);
    template <typename T>
    requires kIsNrbfPrimitive<T>
    static NrbfValue FromArray(std::vector<T> values) {
        return NrbfValue(std::make_shared<const NrbfPrimitiveArray>(NrbfPrimitiveArray{std::move(values)}));
    }
    static NrbfValue FromObject(NrbfObject value);
    static NrbfValue FromObjectArray(NrbfObjectArray value);

    NrbfValueKind Kind() const { return static_cast<NrbfValueKind>(value_.index()); }
    bool IsNull() const { return Kind() == NrbfValueKind::Null; }

    // Each accessor returns the payload if the value is of that kind, otherwise nullptr
    // (std::nullopt). Pointers stay valid while a value sharing the payload lives.
    const NrbfPrimitive* AsPrimitive() const { return std::get_if<NrbfPrimitive>(&value_); }
    template <typename T>
    requires kIsNrbfPrimitive<T> std::optional<T> As()
    const {
        const NrbfPrimitive* primitive = AsPrimitive();
        const T* value = primitive != nullptr ? std::get_if<T>(primitive) : nullptr;
        return value != nullptr ? std::optional<T>(*value) : std::nullopt;
    }
    const std::string* AsString() const { return Shared<std::string>(); }
    const NrbfPrimitiveArray* AsPrimitiveArray() const { return Shared<NrbfPrimitiveArray>(); }
    template <typename T>
    const std::vector<T>* AsArray() const {
        const NrbfPrimitiveArray* array = AsPrimitiveArray();
        return array != nullptr ? array->Get<T>() : nullptr;
    }
    const NrbfObjectArray* AsObjectArray() const { return Shared<NrbfObjectArray>(); }
    const NrbfObject* AsObject() const { return Shared<NrbfObject>(); }
    std::shared_ptr<const NrbfObject> SharedObject() const {
        const auto* shared = std::get_if<std::shared_ptr<const NrbfObject>>(&value_);
        return shared != nullptr ? *shared : nullptr;
    }

    // The address of the shared payload (nullptr for null and primitives): two values with the
    // same identity are one record in a stream.
    const void* Identity() const;

    // Deep comparison (payloads compared by content, not by address).
    friend bool operator==(const NrbfValue& a, const NrbfValue& b);

private:
    template <typename T>
    void SetShared(std::shared_ptr<const T> value) {
        if (value != nullptr) value_ = std::move(value);
    }
    template <typename T>
    const T* Shared() const {
        const auto* shared = std::get_if<std::shared_ptr<const T>>(&value_);
        return shared != nullptr ? shared->get() : nullptr;
    }

    std::variant<std::monostate, NrbfPrimitive, std::shared_ptr<const std::string>,
                 std::shared_ptr<const NrbfPrimitiveArray>, std::shared_ptr<const NrbfObjectArray>,
                 std::shared_ptr<const NrbfObject>>
        value_;
};

// Whether a value may stand in a member (or element) of the declared type. A Primitive
// member holds a primitive of exactly its type; a PrimitiveArray member null or an array of
// its element type; a String member null or a string. The other declarations accept any
// value (a field may hold a derived class, an interface field a boxed primitive).
bool NrbfValueFits(const NrbfValue& value, const NrbfMemberType& type);

// An array whose elements are records: object[] (element type Object), string[] (String),
// or another single-dimension array, e.g. Coleccionables[] (Class "Coleccionables").
// Arrays of primitives are NrbfPrimitiveArray, never this.
struct NrbfObjectArray {
    NrbfMemberType elementType;
    std::vector<NrbfValue> elements;
    bool operator==(const NrbfObjectArray&) const = default;
};

// A class instance: its class description and one value per member, in member order.
class NrbfObject {
public:
    // An object of a user class without members yet; an empty library name means the
    // writer's library.
    explicit NrbfObject(std::string className, std::string libraryName = {});
    // An object of a given description. Precondition: values.size() == cls->members.size().
    NrbfObject(std::shared_ptr<const NrbfClass> cls, std::vector<NrbfValue> values);

    const NrbfClass& Class() const { return *class_; }
    const std::shared_ptr<const NrbfClass>& SharedClass() const { return class_; }
    const std::string& ClassName() const { return class_->name; }
    std::size_t MemberCount() const { return values_.size(); }
    const NrbfMember& Member(std::size_t index) const { return class_->members.at(index); }
    const NrbfValue& Value(std::size_t index) const { return values_.at(index); }
    const std::vector<NrbfValue>& Values() const { return values_; }
    // The value of the first member of that name, or nullptr when the class has none.
    const NrbfValue* Find(std::string_view memberName) const;

    // Appends a member (its name, declared type and value). The declared type is what the
    // class record says even when the value is null.
    NrbfObject& Add(std::string name, NrbfMemberType type, NrbfValue value = {});
    // Appends a Primitive member of the value's type, e.g. AddPrimitive("_coins", std::int32_t{3}).
    NrbfObject& AddPrimitive(std::string name, NrbfPrimitive value);
    // Appends a PrimitiveArray member of T, e.g. AddArray("_cantidadPoderes", std::vector<std::int32_t>{...}).
    template <typename T>
    requires kIsNrbfPrimitive<T> NrbfObject& AddArray(std::string name, std::vector<T> values) {
        return Add(std::move(name), NrbfMemberType::PrimitiveArray(kNrbfPrimitiveTypeOf<T>),
                   NrbfValue::FromArray(std::move(values)));
    }
    // Appends a Class (or SystemClass) member declared as the value's own class.
    NrbfObject& AddObject(std::string name, NrbfObject value);
    // Replaces the value of a member, keeping its declared type.
    void Set(std::size_t index, NrbfValue value) { values_.at(index) = std::move(value); }

    friend bool operator==(const NrbfObject& a, const NrbfObject& b);

private:
    NrbfClass& ClassToChange();

    std::shared_ptr<const NrbfClass> class_;
    bool classIsMutable_ = false;  // class_ was made here as a non-const NrbfClass
    std::vector<NrbfValue> values_;
};

}  // namespace engine
