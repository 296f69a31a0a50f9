/*
 * Pins the JSON form of the saved records in both directions. Data3 goes through whole text with
 * EncodeData3 and DecodeData3, while Data1 and Data2 go through an already parsed value with
 * ToJson and their Read functions. Reading gives back either a record or an error text, so the
 * tests check the result before dereferencing it.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "persistence/RecordJson.h"

namespace {

// Fills every optional part, so the encoded text holds no null. It pairs with kThreeLevels: a
// change to one needs the same change in the other.
Data3 ThreeLevels() {
    Data3 d;
    d.nivelesDesbloqueado = std::vector<bool>{false, true, false};
    d.score = std::vector<std::int32_t>{40000, 0, 0};
    d.listaColeccionables = std::vector<std::optional<Coleccionables>>{
        Coleccionables{std::vector<bool>{true, false}}, Coleccionables{std::vector<bool>{false, false}},
        Coleccionables{std::vector<bool>{false, false}}};
    return d;
}

// Compared byte for byte, so spacing and key order count as part of the format.
constexpr char kThreeLevels[] =
    R"({"nivelesDesbloqueado":[false,true,false],"score":[40000,0,0],"listaColeccionables":[{"coleccionables":[true,false]},{"coleccionables":[false,false]},{"coleccionables":[false,false]}]})";

TEST(RecordJsonTest, Data3IsOneCompactObjectWithKeysInRecordOrder) {
    EXPECT_EQ(RecordJson::EncodeData3(ThreeLevels()), kThreeLevels);
    auto back = RecordJson::DecodeData3(kThreeLevels);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, ThreeLevels());
}

TEST(RecordJsonTest, Data3ReadsAbsentPartsAndToleratesSpacesAndUnknownKeys) {
    // Shows three kinds of absence: a key left out, a null array element and an object without its
    // member.
    auto read = RecordJson::DecodeData3(R"( { "score" : [ 5 ], "extra": 1, "listaColeccionables": [null, {}] } )");
    ASSERT_TRUE(read) << read.error();
    EXPECT_FALSE(read->nivelesDesbloqueado);
    EXPECT_EQ(*read->score, std::vector<std::int32_t>{5});
    ASSERT_EQ(read->listaColeccionables->size(), 2u);
    // The null keeps its place as an empty optional, so the size stays 2. Element 1 is present,
    // but the vector inside it is not.
    EXPECT_FALSE((*read->listaColeccionables)[0]);
    EXPECT_FALSE((*read->listaColeccionables)[1]->coleccionables);
}

TEST(RecordJsonTest, DamagedData3IsRefusedNamingTheField) {
    // The second text is only a fragment to be found in the message. 4294967296 is 2^32, which
    // would turn into 0 if cut to 32 bits, and -2147483649 is one below the smallest int32.
    const std::pair<const char*, const char*> cases[] = {
        {"", "not JSON"},
        {R"({"score":[1,2)", "not JSON"},
        {R"({"score":[1e999]})", "not JSON"},  // too large even for a double
        {"[]", "expected an object"},
        {R"({"score":[1,"2"]})", "score[1]': expected an integer"},
        {R"({"score":[4294967296]})", "score[0]': out of range"},
        {R"({"score":[-2147483649]})", "score[0]': out of range"},
        {R"({"score":[1.5]})", "score[0]': expected an integer"},
        {R"({"nivelesDesbloqueado":[0]})", "nivelesDesbloqueado[0]': expected true or false"},
        {R"({"nivelesDesbloqueado":true})", "expected an array or null"},
        {R"({"listaColeccionables":[{"coleccionables":[true,1]}]})", "listaColeccionables[0].coleccionables[1]'"},
        {R"({"listaColeccionables":[7]})", "listaColeccionables[0]': expected an object"},
    };
    for (auto [text, reason] : cases) {
        auto read = RecordJson::DecodeData3(text);
        ASSERT_FALSE(read) << text;
        EXPECT_NE(read.error().find(reason), std::string::npos) << text << " -> " << read.error();
    }
    // Edges of the int32 range are fine.
    auto edges = RecordJson::DecodeData3(R"({"score":[2147483647,-2147483648]})");
    ASSERT_TRUE(edges) << edges.error();
    EXPECT_EQ((*edges->score)[1], -2147483648LL);
}

TEST(RecordJsonTest, Data1AndData2RoundTripThroughTheirJsonFormWithNullsForAbsentParts) {
    // Parts left unset here are written as null and untouched numbers as 0; no key is dropped.
    Data2 d;
    d._cantidadPoderes = std::vector<std::int32_t>{1, 2, 3, 4, 5};
    d._nivelHonda = 2;
    d._misionesReclamadas = Quest{std::vector<bool>{true}, std::nullopt};
    const RecordJson::Json json = RecordJson::ToJson(d);
    EXPECT_EQ(json.dump(),
              R"({"_cantidadPoderes":[1,2,3,4,5],"_nivelesPersonajes":null,"_nivelHonda":2,"_nivel":0,"_expActual":0,)"
              R"("_articulosReclamados":null,"_misionesReclamadas":{"misionesReclamadas":[true],"progresoQuest":null}})");
    auto back = RecordJson::ReadData2(json);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, d);

    auto one = RecordJson::ReadData1(RecordJson::ToJson(Data1{9, 2}));
    ASSERT_TRUE(one);
    EXPECT_EQ(*one, (Data1{9, 2}));
    // Text in a number field fails the whole read instead of leaving a default behind.
    EXPECT_FALSE(RecordJson::ReadData1(RecordJson::Json::parse(R"({"_coins":"many"})")));
}

}  // namespace
