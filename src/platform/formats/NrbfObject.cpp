/*
 * Implements construction, comparison and type checking of the object graph. Factories wrap
 * finished strings, arrays and objects in shared pointers to const, so a value placed in several
 * parents is one payload. An object pairs a class description with a parallel vector of values;
 * the Add functions extend both together and go through ClassToChange, which copies the
 * description first when others hold it. Equality runs recursively from values into arrays and
 * objects and back.
 */
#include "platform/formats/NrbfObject.h"

#include <cassert>

namespace engine {

namespace {
// Fields that do not apply to the binary type keep these defaults, so the defaulted comparison of
// two member types is not upset by leftovers.
NrbfMemberType MakeType(NrbfBinaryType binaryType, NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Null,
                        std::string className = {}, std::string libraryName = {}) {
    NrbfMemberType type;
    type.binaryType = binaryType;
    type.primitiveType = primitiveType;
    type.className = std::move(className);
    type.libraryName = std::move(libraryName);
    return type;
}
}  // namespace

NrbfMemberType NrbfMemberType::Primitive(NrbfPrimitiveType type) { return MakeType(NrbfBinaryType::Primitive, type); }
NrbfMemberType NrbfMemberType::PrimitiveArray(NrbfPrimitiveType elementType) {
    return MakeType(NrbfBinaryType::PrimitiveArray, elementType);
}
NrbfMemberType NrbfMemberType::Class(std::string className, std::string libraryName) {
    return MakeType(NrbfBinaryType::Class, NrbfPrimitiveType::Null, std::move(className), std::move(libraryName));
}
NrbfMemberType NrbfMemberType::SystemClass(std::string className) {
    return MakeType(NrbfBinaryType::SystemClass, NrbfPrimitiveType::Null, std::move(className));
}
NrbfMemberType NrbfMemberType::String() { return MakeType(NrbfBinaryType::String); }
NrbfMemberType NrbfMemberType::Object() { return MakeType(NrbfBinaryType::Object); }
NrbfMemberType NrbfMemberType::ObjectArray() { return MakeType(NrbfBinaryType::ObjectArray); }
NrbfMemberType NrbfMemberType::StringArray() { return MakeType(NrbfBinaryType::StringArray); }

std::size_t NrbfPrimitiveArray::Size() const {
    return std::visit([](const auto& vector) { return vector.size(); }, values);
}

NrbfValue NrbfValue::FromString(std::string value) {
    return NrbfValue(std::make_shared<const std::string>(std::move(value)));
}

NrbfValue NrbfValue::FromObject(NrbfObject value) {
    return NrbfValue(std::make_shared<const NrbfObject>(std::move(value)));
}

NrbfValue NrbfValue::FromObjectArray(NrbfObjectArray value) {
    return NrbfValue(std::make_shared<const NrbfObjectArray>(std::move(value)));
}

// Each As function gives nullptr for the wrong kind, so the kind is picked first. The addresses
// are comparable only while the payloads live, since freed memory can be reused.
const void* NrbfValue::Identity() const {
    switch (Kind()) {
        case NrbfValueKind::String:
            return AsString();
        case NrbfValueKind::PrimitiveArray:
            return AsPrimitiveArray();
        case NrbfValueKind::ObjectArray:
            return AsObjectArray();
        case NrbfValueKind::Object:
            return AsObject();
        case NrbfValueKind::Null:
        case NrbfValueKind::Primitive:
            break;
    }
    return nullptr;
}

bool operator==(const NrbfValue& a, const NrbfValue& b) {
    if (a.Kind() != b.Kind()) return false;
    // Two copies of one payload are settled here without walking the graph below it. Null and
    // primitive values have no identity, hence the nullptr test.
    if (a.Identity() != nullptr && a.Identity() == b.Identity()) return true;
    switch (a.Kind()) {
        case NrbfValueKind::Null:
            return true;
        case NrbfValueKind::Primitive:
            return *a.AsPrimitive() == *b.AsPrimitive();
        case NrbfValueKind::String:
            return *a.AsString() == *b.AsString();
        case NrbfValueKind::PrimitiveArray:
            return *a.AsPrimitiveArray() == *b.AsPrimitiveArray();
        case NrbfValueKind::ObjectArray:
            return *a.AsObjectArray() == *b.AsObjectArray();
        case NrbfValueKind::Object:
            return *a.AsObject() == *b.AsObject();
    }
    return false;
}

bool NrbfValueFits(const NrbfValue& value, const NrbfMemberType& type) {
    switch (type.binaryType) {
        case NrbfBinaryType::Primitive: {
            // Null is no primitive, so it is refused here, unlike in the array and string cases: a
            // primitive member has no way to hold null.
            const NrbfPrimitive* primitive = value.AsPrimitive();
            return primitive != nullptr && PrimitiveTypeOf(*primitive) == type.primitiveType;
        }
        case NrbfBinaryType::PrimitiveArray: {
            if (value.IsNull()) return true;
            const NrbfPrimitiveArray* array = value.AsPrimitiveArray();
            return array != nullptr && array->ElementType() == type.primitiveType;
        }
        case NrbfBinaryType::String:
            return value.IsNull() || value.Kind() == NrbfValueKind::String;
        case NrbfBinaryType::Object:
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class:
        case NrbfBinaryType::ObjectArray:
        case NrbfBinaryType::StringArray:
            return true;
    }
    return false;
}

NrbfObject::NrbfObject(std::string className, std::string libraryName) {
    auto cls = std::make_shared<NrbfClass>();
    cls->name = std::move(className);
    cls->libraryName = std::move(libraryName);
    class_ = std::move(cls);
    // The description was just created non-const and has one owner, so the first Add can change it
    // in place.
    classIsMutable_ = true;
}

NrbfObject::NrbfObject(std::shared_ptr<const NrbfClass> cls, std::vector<NrbfValue> values)
    : class_(std::move(cls)), values_(std::move(values)) {
    assert(class_ != nullptr && class_->members.size() == values_.size());
}

const NrbfValue* NrbfObject::Find(std::string_view memberName) const {
    // Linear search in member order; values_ and members have equal length, so one index serves
    // both.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (class_->members[i].name == memberName) return &values_[i];
    }
    return nullptr;
}

NrbfClass& NrbfObject::ClassToChange() {
    // Copy on write: the description may be shared with other objects (every object of a
    // class read from one stream shares it) or may have been handed in as const.
    if (!classIsMutable_ || class_.use_count() != 1) {
        // From here on this object has its own description: with two objects sharing one, adding
        // to the first leaves the second's members and count alone.
        class_ = std::make_shared<NrbfClass>(*class_);
        classIsMutable_ = true;
    }
    return const_cast<NrbfClass&>(*class_);  // made here as a non-const NrbfClass
}

NrbfObject& NrbfObject::Add(std::string name, NrbfMemberType type, NrbfValue value) {
    // Both vectors must grow by one here, because Find and the accessors use one index for the
    // two.
    ClassToChange().members.push_back({std::move(name), std::move(type)});
    values_.push_back(std::move(value));
    return *this;
}

NrbfObject& NrbfObject::AddPrimitive(std::string name, NrbfPrimitive value) {
    // Taken before value is moved from on the next line.
    NrbfMemberType type = NrbfMemberType::Primitive(PrimitiveTypeOf(value));
    return Add(std::move(name), std::move(type), NrbfValue(std::move(value)));
}

NrbfObject& NrbfObject::AddObject(std::string name, NrbfObject value) {
    // The type copies the class name and library out of value, which must happen before the move
    // below.
    NrbfMemberType type = value.Class().isSystemClass
                              ? NrbfMemberType::SystemClass(value.ClassName())
                              : NrbfMemberType::Class(value.ClassName(), value.Class().libraryName);
    return Add(std::move(name), std::move(type), NrbfValue::FromObject(std::move(value)));
}

bool operator==(const NrbfObject& a, const NrbfObject& b) {
    // Shared descriptions compare by pointer first, which spares comparing every member name for
    // objects of one stream.
    return (a.class_ == b.class_ || *a.class_ == *b.class_) && a.values_ == b.values_;
}

}  // namespace engine
