#pragma once
// Shared by the NRBF tests and the seed corpus: byte helpers for hand-written streams and
// the shapes of the game's saved records, built as generic graphs.

#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/formats/NrbfObject.h"
#include "platform/formats/NrbfWriter.h"

namespace nrbf_test {

using Bytes = std::vector<std::uint8_t>;

inline const std::string kLibrary{engine::kNrbfDefaultLibraryName};

// Four bytes, least significant first.
inline Bytes I32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

// A LengthPrefixedString shorter than 128 bytes: one length byte, then the bytes.
inline Bytes Str(std::string_view text) {
    assert(text.size() < 128);
    Bytes bytes{static_cast<std::uint8_t>(text.size())};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes bytes;
    for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// SerializedStreamHeader with root id 1, header id -1, version 1.0.
inline Bytes Header(std::int32_t rootId = 1) { return Cat({{0x00}, I32(rootId), I32(-1), I32(1), I32(0)}); }

// Data1: "_coins", "_diamantes", both Int32.
inline engine::NrbfObject MakeData1(std::int32_t coins, std::int32_t diamantes) {
    engine::NrbfObject data1("Data1", kLibrary);
    data1.AddPrimitive("_coins", coins);
    data1.AddPrimitive("_diamantes", diamantes);
    return data1;
}

struct Data2Shape {
    std::vector<std::int32_t> cantidadPoderes{0, 0, 0, 0, 0};
    std::optional<std::vector<std::int32_t>> nivelesPersonajes = std::vector<std::int32_t>{1, 1, 1, 1, 1, 1, 1};
    std::int32_t nivelHonda = 1;
    std::int32_t nivel = 1;
    std::int32_t expActual = 0;
    // ProductosReclamados: productosReclamadosGratis, productosReclamadosPago
    std::optional<std::pair<std::vector<bool>, std::vector<bool>>> productos =
        std::pair{std::vector<bool>(3, false), std::vector<bool>(3, false)};
    // Quest: misionesReclamadas, progresoQuest
    std::optional<std::pair<std::vector<bool>, std::vector<std::int32_t>>> quest =
        std::pair{std::vector<bool>(2, false), std::vector<std::int32_t>(2, 0)};
};

// Data2 with its members in declaration order; absent parts are null members that keep
// their declared types.
inline engine::NrbfObject MakeData2(const Data2Shape& shape) {
    using engine::NrbfMemberType;
    using engine::NrbfPrimitiveType;
    using engine::NrbfValue;
    engine::NrbfObject data2("Data2", kLibrary);
    data2.AddArray("_cantidadPoderes", shape.cantidadPoderes);
    data2.Add("_nivelesPersonajes", NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int32),
              shape.nivelesPersonajes ? NrbfValue::FromArray(*shape.nivelesPersonajes) : NrbfValue());
    data2.AddPrimitive("_nivelHonda", shape.nivelHonda);
    data2.AddPrimitive("_nivel", shape.nivel);
    data2.AddPrimitive("_expActual", shape.expActual);
    NrbfValue productos;
    if (shape.productos) {
        engine::NrbfObject object("ProductosReclamados", kLibrary);
        object.AddArray("productosReclamadosGratis", shape.productos->first);
        object.AddArray("productosReclamadosPago", shape.productos->second);
        productos = NrbfValue::FromObject(std::move(object));
    }
    data2.Add("_articulosReclamados", NrbfMemberType::Class("ProductosReclamados", kLibrary), productos);
    NrbfValue quest;
    if (shape.quest) {
        engine::NrbfObject object("Quest", kLibrary);
        object.AddArray("misionesReclamadas", shape.quest->first);
        object.AddArray("progresoQuest", shape.quest->second);
        quest = NrbfValue::FromObject(std::move(object));
    }
    data2.Add("_misionesReclamadas", NrbfMemberType::Class("Quest", kLibrary), quest);
    return data2;
}

// A graph with every kind of value the writer knows: all primitive types as members and as
// arrays, strings (one shared), object arrays of each flavour with runs of nulls, a system
// class and a second object of an already described class.
engine::NrbfObject MakeKitchenSink();

// A stream in the shapes the writer never produces but other writers may: ClassWithMembers
// (no types) with MemberPrimitiveTyped and a run of nulls over members, records out of
// order with odd ids, a second library, SystemClassWithMembers, an inline struct with a
// negative id, BinaryArray of Int32 and of a class with a zero lower bound, ArraySingleString
// with a repeated string, ArraySingleObject with ObjectNullMultiple.
Bytes ForeignShapesStream();

}  // namespace nrbf_test
