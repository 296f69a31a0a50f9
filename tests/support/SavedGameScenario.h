#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Scenario.h"

// A scenario whose data folder holds saves written beforehand, as a player's files would be
// (`plumazo save write`), played in a 1280 x 720 window and read back with `save show`.
class SavedGameScenario : public ::testing::Test {
protected:
    // Writes `record` (Data1, Data2 or Data3, in its JSON form) into the save file `archivo` of
    // the run's data folder; a fatal failure when the game refuses it.
    void Guardar(const char* record, const std::string& json, const char* archivo);
    // The record in the save file `archivo`, as `save show` prints it (discarded when it is not JSON).
    nlohmann::json Mostrar(const char* archivo);
    // The game started with `escena`'s arguments, in a 1280 x 720 window, playing `pasos`.
    ScenarioRun Correr(const std::vector<std::string>& escena, const std::vector<std::string>& pasos);
    // The script step that takes a screenshot into the folder as `nombre`.
    std::string Foto(const std::string& nombre) const;

    TempFolder folder;
};
