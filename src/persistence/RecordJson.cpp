#include "persistence/RecordJson.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

using Json = RecordJson::Json;

// A wrong field: the message of the failure, "field 'score[3]': expected an integer".
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw FieldError("field '" + path + "': " + what);
}

// Absent gives null and empty gives [], and ReadArray restores the same difference. Flags come out
// as true and false, which ReadBool requires.
template <class T>
Json ArrayToJson(const std::optional<std::vector<T>>& array) {
    if (!array) return nullptr;
    Json out = Json::array();
    for (const T& value : *array) out.push_back(static_cast<T>(value));
    return out;
}

// What one read has seen of the JSON. A strict read (the save tool's) also refuses a field the
// record lacks and a number left out: the keys a record knows are the ones its
// reader below asks for, so a new field of a record is known as soon as it is read.
struct Lectura {
    struct Objeto {
        std::string path;                // "" for the record itself, "_misionesReclamadas.", ...
        std::vector<std::string> claves;  // asked for, in the order of the record
    };
    bool estricta = false;
    std::map<const Json*, Objeto> objetos;
    std::string falta;  // the first number left out, refused after the unknown keys

    // After the whole record was read: every key nobody asked for is a field the record lacks.
    void RefuseUnknown() const {
        for (const auto& [json, objeto] : objetos) {
            for (auto it = json->begin(); it != json->end(); ++it) {
                if (std::find(objeto.claves.begin(), objeto.claves.end(), it.key()) != objeto.claves.end()) continue;
                std::string campos;
                for (const std::string& c : objeto.claves) campos += (campos.empty() ? "" : ", ") + c;
                Fail(objeto.path + it.key(), "no such field here (the fields are " + campos + ")");
            }
        }
        // A field left out comes second: a misspelt key is both, and its own name says more.
        if (!falta.empty()) Fail(falta, "missing (a number has no absent value to write)");
    }
};

void ExpectObject(Lectura& l, const Json& json, const std::string& path) {
    if (!json.is_object()) Fail(path.empty() ? "(top)" : path, "expected an object");
    if (l.estricta) l.objetos[&json].path = path.empty() ? std::string() : path + ".";
}

// The value of `key`, or null when the object lacks it.
const Json& Member(Lectura& l, const Json& object, const char* key) {
    static const Json kNull = nullptr;
    auto it = object.find(key);
    if (l.estricta) l.objetos[&object].claves.emplace_back(key);
    return it == object.end() ? kNull : *it;
}

std::int32_t ReadInt32(const Json& json, const std::string& path) {
    // A number with a fraction part is stored as floating point, so 3.0 is refused as well as 3.5.
    if (!json.is_number_integer()) Fail(path, "expected an integer");
    // Parsed numbers without a minus sign are held as unsigned. Reading 18446744073709551615 as a
    // signed 64-bit value would give -1 and pass the range check below, so this case is compared
    // unsigned first.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) Fail(path, "out of range");
        return static_cast<std::int32_t>(value);
    }
    const auto value = json.get<std::int64_t>();
    // The range ends are accepted: -2147483648 passes and -2147483649 fails. The upper bound is
    // still needed, as JSON built in code can hold positive numbers as signed.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        Fail(path, "out of range");
    return static_cast<std::int32_t>(value);
}

bool ReadBool(const Json& json, const std::string& path) {
    if (!json.is_boolean()) Fail(path, "expected true or false");
    return json.get<bool>();
}

template <class T, class ReadOne>
std::optional<std::vector<T>> ReadArray(const Json& json, const std::string& path, ReadOne readOne) {
    if (json.is_null()) return std::nullopt;
    if (!json.is_array()) Fail(path, "expected an array or null");
    std::vector<T> out;
    out.reserve(json.size());
    // The index is added to the path for each element, so a bad fourth score is reported as
    // score[3]. One bad element fails the whole array; none is skipped.
    for (std::size_t i = 0; i < json.size(); ++i) out.push_back(readOne(json[i], path + "[" + std::to_string(i) + "]"));
    return out;
}

std::optional<std::vector<std::int32_t>> ReadInts(Lectura& l, const Json& object, const char* key,
                                                  const std::string& base) {
    return ReadArray<std::int32_t>(Member(l, object, key), base + key, ReadInt32);
}

std::optional<std::vector<bool>> ReadBools(Lectura& l, const Json& object, const char* key, const std::string& base) {
    return ReadArray<bool>(Member(l, object, key), base + key, ReadBool);
}

// A number has no absent state: one left out of a strict read would be written as 0 in silence.
// (An array or a nested record left out is absent, as null says.)
std::int32_t ReadIntMember(Lectura& l, const Json& object, const char* key) {
    const Json& value = Member(l, object, key);
    if (l.estricta && !object.contains(key) && l.falta.empty()) l.falta = key;
    return value.is_null() ? 0 : ReadInt32(value, key);
}

// Runs a reader; a strict one then refuses the keys it did not ask for.
template <class R, class Fn>
engine::Result<R> Catching(RecordJson::Keys keys, Fn&& fn) {
    try {
        Lectura l;
        l.estricta = keys == RecordJson::Keys::Refuse;
        R record = fn(l);
        l.RefuseUnknown();
        return record;
    } catch (const FieldError& e) {
        return engine::Result<R>::Failure(e.what());
    }
}

}  // namespace

// The JSON type keeps insertion order, so the order of these assignments is the order of the keys
// in the text. Reading goes by key and does not depend on it.
Json RecordJson::ToJson(const Data1& record) {
    Json out = Json::object();
    out["_coins"] = record._coins;
    out["_diamantes"] = record._diamantes;
    return out;
}

Json RecordJson::ToJson(const Data2& record) {
    Json out = Json::object();
    out["_cantidadPoderes"] = ArrayToJson(record._cantidadPoderes);
    out["_nivelesPersonajes"] = ArrayToJson(record._nivelesPersonajes);
    out["_nivelHonda"] = record._nivelHonda;
    out["_nivel"] = record._nivel;
    out["_expActual"] = record._expActual;
    if (const auto& p = record._articulosReclamados) {
        // A braced list made up only of pairs that start with a string becomes a JSON object, here
        // with two keys.
        out["_articulosReclamados"] = {{"productosReclamadosGratis", ArrayToJson(p->productosReclamadosGratis)},
                                       {"productosReclamadosPago", ArrayToJson(p->productosReclamadosPago)}};
    } else {
        out["_articulosReclamados"] = nullptr;
    }
    if (const auto& q = record._misionesReclamadas) {
        out["_misionesReclamadas"] = {{"misionesReclamadas", ArrayToJson(q->misionesReclamadas)},
                                      {"progresoQuest", ArrayToJson(q->progresoQuest)}};
    } else {
        out["_misionesReclamadas"] = nullptr;
    }
    return out;
}

Json RecordJson::ToJson(const Data3& record) {
    Json out = Json::object();
    out["nivelesDesbloqueado"] = ArrayToJson(record.nivelesDesbloqueado);
    out["score"] = ArrayToJson(record.score);
    if (record.listaColeccionables) {
        Json list = Json::array();
        for (const auto& entry : *record.listaColeccionables) {
            // The double braces make an object with one key; single braces would give a
            // two-element array. An absent entry is written as null and not left out, so the
            // entries after it keep their index.
            if (entry) list.push_back({{"coleccionables", ArrayToJson(entry->coleccionables)}});
            else list.push_back(nullptr);
        }
        out["listaColeccionables"] = std::move(list);
    } else {
        out["listaColeccionables"] = nullptr;
    }
    return out;
}

engine::Result<Data1> RecordJson::ReadData1(const Json& json, Keys keys) {
    return Catching<Data1>(keys, [&](Lectura& l) {
        ExpectObject(l, json, "");
        Data1 d;
        d._coins = ReadIntMember(l, json, "_coins");
        d._diamantes = ReadIntMember(l, json, "_diamantes");
        return d;
    });
}

engine::Result<Data2> RecordJson::ReadData2(const Json& json, Keys keys) {
    return Catching<Data2>(keys, [&](Lectura& l) {
        ExpectObject(l, json, "");
        Data2 d;
        d._cantidadPoderes = ReadInts(l, json, "_cantidadPoderes", "");
        d._nivelesPersonajes = ReadInts(l, json, "_nivelesPersonajes", "");
        d._nivelHonda = ReadIntMember(l, json, "_nivelHonda");
        d._nivel = ReadIntMember(l, json, "_nivel");
        d._expActual = ReadIntMember(l, json, "_expActual");
        if (const Json& p = Member(l, json, "_articulosReclamados"); !p.is_null()) {
            ExpectObject(l, p, "_articulosReclamados");
            d._articulosReclamados = ProductosReclamados{
                ReadBools(l, p, "productosReclamadosGratis", "_articulosReclamados."),
                ReadBools(l, p, "productosReclamadosPago", "_articulosReclamados.")};
        }
        if (const Json& q = Member(l, json, "_misionesReclamadas"); !q.is_null()) {
            ExpectObject(l, q, "_misionesReclamadas");
            d._misionesReclamadas = Quest{ReadBools(l, q, "misionesReclamadas", "_misionesReclamadas."),
                                          ReadInts(l, q, "progresoQuest", "_misionesReclamadas.")};
        }
        return d;
    });
}

engine::Result<Data3> RecordJson::ReadData3(const Json& json, Keys keys) {
    return Catching<Data3>(keys, [&](Lectura& l) {
        ExpectObject(l, json, "");
        Data3 d;
        d.nivelesDesbloqueado = ReadBools(l, json, "nivelesDesbloqueado", "");
        d.score = ReadInts(l, json, "score", "");
        d.listaColeccionables = ReadArray<std::optional<Coleccionables>>(
            Member(l, json, "listaColeccionables"), "listaColeccionables",
            [&l](const Json& entry, const std::string& path) -> std::optional<Coleccionables> {
                if (entry.is_null()) return std::nullopt;
                ExpectObject(l, entry, path);
                return Coleccionables{ReadBools(l, entry, "coleccionables", path + ".")};
            });
        return d;
    });
}

engine::Result<Json> RecordJson::Parse(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        // Not only parse errors: a number too large for a double ("1e999") is out_of_range.
        return engine::Result<Json>::Failure("not JSON: " + std::string(e.what()));
    }
}

// dump without an indent gives a single line. The text holds only fixed keys, integers, flags and
// nulls.
std::string RecordJson::EncodeData3(const Data3& record) { return ToJson(record).dump(); }

// Two kinds of failure share the Result: text that is not JSON, with the parser's message, and
// valid JSON with a wrong field, with that field's path.
engine::Result<Data3> RecordJson::DecodeData3(std::string_view text) {
    auto json = Parse(text);
    if (!json) return engine::Result<Data3>::Failure(json.error());
    return ReadData3(*json);
}
