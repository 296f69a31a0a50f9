/*
 * Writes, plays and reads saves by running the game binary, so no save format is repeated here.
 * The methods share one folder: Guardar fills its data subfolder, Correr plays on it and Mostrar
 * reads the result.
 */
#include "support/SavedGameScenario.h"

#include <filesystem>

void SavedGameScenario::Guardar(const char* record, const std::string& json, const char* archivo) {
    std::filesystem::create_directories(folder / "data");
    // The JSON input stays outside the data folder, which holds only the converted save.
    const auto entrada = WriteScript(folder, {json}, std::string(archivo) + ".in.json");
    const ScenarioRun escrito = RunPlumazo(
        folder, {"save", "write", "--record", record, entrada.string(), (folder / "data" / archivo).string()});
    // A fatal failure returns from this helper only; the calling test continues.
    ASSERT_EQ(escrito.exitCode, 0) << escrito.stderrText;
}

nlohmann::json SavedGameScenario::Mostrar(const char* archivo) {
    const ScenarioRun visto = RunPlumazo(folder, {"save", "show", (folder / "data" / archivo).string()});
    EXPECT_EQ(visto.exitCode, 0) << visto.stderrText;
    return nlohmann::json::parse(visto.stdoutText, nullptr, false);
}

ScenarioRun SavedGameScenario::Correr(const std::vector<std::string>& escena, const std::vector<std::string>& pasos) {
    std::vector<std::string> args = escena;
    for (const char* a : {"--window", "1280x720", "--script"}) args.emplace_back(a);
    args.push_back(WriteScript(folder, pasos).string());
    return RunPlumazo(folder, args);
}

std::string SavedGameScenario::Foto(const std::string& nombre) const {
    return nlohmann::json{{"screenshot", (folder / nombre).string()}}.dump();
}
