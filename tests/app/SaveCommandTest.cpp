/*
 * Runs the game's "save write" and "save show" commands as a user would and checks exit codes,
 * messages and the files left behind. "save write" turns a JSON text into a save file for a named
 * record, and "save show" prints a save file back as JSON, so the first test chains the two and
 * expects the starting text again. The other tests feed in faulty JSON, unknown records and files
 * that are not saves; they expect exit code 2 and a message naming the file, and the refused
 * writes must leave no output file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/Scenario.h"

namespace {

// The temporary stream closes at the end of the statement, so the text is on disk before a command
// reads the file.
void WriteText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// Binary mode and rdbuf keep zero bytes and line ends as they are, which the checks on raw save
// bytes depend on.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(SaveCommandTest, WriteThenShowRoundTripsEveryRecord) {
    struct Case {
        const char* record;
        const char* json;
        bool binary;
    };
    // Data2 appears twice: once with its nested records filled in and once with null in their
    // place, since null must survive the round trip as null and not turn into an empty list or
    // object.
    const Case cases[] = {
        {"Data1", R"({"_coins":1500,"_diamantes":12})", true},
        {"Data2",
         R"({"_cantidadPoderes":[1,0,3,0,2],"_nivelesPersonajes":[1,2,1,4,1,1,1],"_nivelHonda":2,"_nivel":7,)"
         R"("_expActual":120,"_articulosReclamados":{"productosReclamadosGratis":[true,false],)"
         R"("productosReclamadosPago":[false,false]},"_misionesReclamadas":{"misionesReclamadas":[true],)"
         R"("progresoQuest":[5,0,9]}})",
         true},
        {"Data2",
         R"({"_cantidadPoderes":[0,0,0,0,0],"_nivelesPersonajes":null,"_nivelHonda":1,"_nivel":1,)"
         R"("_expActual":0,"_articulosReclamados":null,"_misionesReclamadas":null})",
         true},
        {"Data3",
         R"({"nivelesDesbloqueado":[false,true,false],"score":[40000,0,0],"listaColeccionables":[{"coleccionables":[true,false]},{"coleccionables":[false,false]},{"coleccionables":[false,false]}]})",
         false},
    };
    // The cases share this folder, and in.json and save.out are overwritten on each pass.
    TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        WriteText(dir / "in.json", c.json);
        auto written = RunPlumazo(dir, {"save", "write", "--record", c.record, (dir / "in.json").string(),
                                        (dir / "save.out").string()});
        ASSERT_EQ(written.exitCode, 0) << written.stderrText;
        const std::string bytes = ReadText(dir / "save.out");
        // Needed before looking at the first byte: indexing an empty std::string at 0 gives '\0',
        // so an empty file would pass as a binary save.
        ASSERT_FALSE(bytes.empty());
        // The binary records begin with a zero byte, which JSON text cannot do, so the first byte
        // tells the two formats apart.
        EXPECT_EQ(bytes[0] == '\0', c.binary);
        if (!c.binary) {
            EXPECT_EQ(bytes, c.json);  // the Data3 file is the compact JSON itself
        }

        auto shown = RunPlumazo(dir, {"save", "show", (dir / "save.out").string()});
        ASSERT_EQ(shown.exitCode, 0) << shown.stderrText;
        // ordered_json keeps the order of keys and compares it too, so fields printed in another
        // order fail here, while differences in spacing do not.
        EXPECT_EQ(nlohmann::ordered_json::parse(shown.stdoutText), nlohmann::ordered_json::parse(c.json));
    }
}

TEST(SaveCommandTest, BadInputIsRefusedNamingTheFileAndNothingIsWritten) {
    TempFolder dir;
    WriteText(dir / "bad.json", R"({"_coins":"lots","_diamantes":1})");
    auto bad = RunPlumazo(dir, {"save", "write", "--record", "Data1", (dir / "bad.json").string(),
                                (dir / "out").string()});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.stderrText.find("bad.json: field '_coins': expected an integer"), std::string::npos) << bad.stderrText;
    EXPECT_FALSE(std::filesystem::exists(dir / "out"));

    // The explicit length 5 matters: without it the string would end at its leading zero and be
    // empty. The bytes start as a binary save does, yet must still be refused.
    WriteText(dir / "broken", std::string("\0\1\0\0\0", 5));
    auto broken = RunPlumazo(dir, {"save", "show", (dir / "broken").string()});
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.stderrText.find("broken: "), std::string::npos) << broken.stderrText;

    auto missing = RunPlumazo(dir, {"save", "show", (dir / "nowhere.json").string()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.stderrText.find("nowhere.json"), std::string::npos);

    EXPECT_EQ(RunPlumazo(dir, {"save", "write", "--record", "Data9", "a", "b"}).exitCode, 2);
}

// What a person gets wrong writing a record by hand: each is refused naming the field (exit 2),
// and nothing is written, where a default used to be written in silence.
TEST(SaveCommandTest, WriteRefusesAFieldTheRecordLacksAndARecordOfTheWrongShape) {
    struct Case {
        const char* record;
        const char* json;
        const char* message;
    };
    // The tail of a Data2 object, without its braces or its first field, so a case can put a
    // misspelt first field in front of an otherwise complete record.
    const char* data2 = R"("_nivelesPersonajes":null,"_nivelHonda":1,"_nivel":1,"_expActual":0,)"
                        R"("_articulosReclamados":null,"_misionesReclamadas":null)";
    // These strings must outlive the table below, which keeps only their c_str() pointers.
    const std::string misspeltPower = std::string(R"({"_cantidadPoderess":[0,0,0,0,0],)") + data2 + "}";
    const std::string nestedExtra = std::string(R"({"_cantidadPoderes":[0,0,0,0,0],"_nivelesPersonajes":null,)") +
                                    R"("_nivelHonda":1,"_nivel":1,"_expActual":0,"_articulosReclamados":null,)" +
                                    R"("_misionesReclamadas":{"misionesReclamadas":[],"progresoQuest":[],"bonus":1}})";
    // Some inputs have two faults, and the expected message fixes which one is named. With
    // "_coinz" the unknown field is reported, not the missing "_coins"; with "_cantidadPoderes":5
    // the wrong type is reported, not the fields that are absent. Nested faults give the full
    // path, such as listaColeccionables[0].coleccionable.
    const Case cases[] = {
        {"Data1", R"({"_coinz":1500,"_diamantes":12})",
         "field '_coinz': no such field here (the fields are _coins, _diamantes)"},
        {"Data1", R"({"_coins":1500})", "field '_diamantes': missing"},
        {"Data1", R"([1500, 12])", "field '(top)': expected an object"},
        {"Data1", R"({"_coins":1500,"_diamantes":12,"_nivel":3})", "field '_nivel': no such field here"},
        {"Data2", R"({"_coins":1500,"_diamantes":12})", "field '_coins': no such field here"},
        {"Data2", misspeltPower.c_str(), "field '_cantidadPoderess': no such field here"},
        {"Data2", nestedExtra.c_str(),
         "field '_misionesReclamadas.bonus': no such field here (the fields are misionesReclamadas, progresoQuest)"},
        {"Data2", R"({"_cantidadPoderes":5})", "field '_cantidadPoderes': expected an array or null"},
        {"Data3", R"({"nivelesDesbloqueado":[true],"score":[1],"listaColeccionables":[{"coleccionable":[]}]})",
         "field 'listaColeccionables[0].coleccionable': no such field here (the fields are coleccionables)"},
        {"Data3", R"({"nivelesDesbloqueado":[1],"score":[1],"listaColeccionables":[]})",
         "field 'nivelesDesbloqueado[0]': expected true or false"},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        WriteText(dir / "in.json", c.json);
        auto run = RunPlumazo(dir, {"save", "write", "--record", c.record, (dir / "in.json").string(),
                                    (dir / "out").string()});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.stderrText.find("in.json: " + std::string(c.message)), std::string::npos) << run.stderrText;
        // The folder is shared by the cases, so a file written by one of them would make the later
        // ones fail as well.
        EXPECT_FALSE(std::filesystem::exists(dir / "out"));
    }
}

// A file that is no save at all gets one line saying so, not a parser's account of its bytes.
TEST(SaveCommandTest, ShowSaysInOneLineThatAFileIsNotASave) {
    TempFolder dir;
    // The picture needs its length, 16, because it contains zero bytes that would otherwise cut it
    // short. settings.json is valid JSON, which shows that parsing alone does not make a file a
    // save.
    const std::pair<const char*, std::string> files[] = {
        {"notes.txt", "shopping: eggs, flour\n"},
        {"picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"settings.json", R"({"volume": 1})"},
        {"empty.json", ""},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        std::ofstream(dir / name, std::ios::binary) << bytes;
        auto run = RunPlumazo(dir, {"save", "show", (dir / name).string()});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.stdoutText.empty());
        EXPECT_NE(run.stderrText.find(std::string(name) + ": not a save file"), std::string::npos) << run.stderrText;
        // Counts line ends, so the message must be exactly one line with its newline.
        EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
    }
}

}  // namespace
