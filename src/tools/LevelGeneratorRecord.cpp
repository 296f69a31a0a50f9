/*
 * Reads a generation record and range-checks it, appending one message per bad field so a single
 * pass can report several.
 */
#include "tools/LevelGeneratorRecord.h"

#include "platform/assets/AssetReader.h"
#include "tools/LevelGenerator.h"

void LevelGeneratorRecord::Load(engine::AssetReader& r) {
    r.Field("variant", variant);
    r.Field("seed", seed);
    r.Field("primero", primero);
    r.Optional("command", command);
}

void LevelGeneratorRecord::Validate(std::vector<std::string>& problems) const {
    if (variant < 0 || variant > 1) problems.push_back("variant: " + std::to_string(variant) + " is not 0 or 1");
    if (seed < 0) problems.push_back("seed: " + std::to_string(seed) + " is negative");
    // Rejects -1 too: LevelGeneratorDef takes it as "first slot not made by hand", but a record
    // must name the actual slot.
    if (primero < 0 || primero >= LevelGenerator::kNiveles)
        problems.push_back("primero: " + std::to_string(primero) + " is not a slot (0..41)");
}
