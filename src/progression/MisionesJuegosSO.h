#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

class MisionesSo;

// The missions of the selected game: one MisionesSo per game, indexed by TipoDeJuego. The
// counted kinds (blocks, balloons, the tank) are shared by both games and report here, so a
// break in a level of one game counts for that game only.
class MisionesJuegosSO : public engine::DataAsset {
public:
    // Authored: one per game (Juego1, Juego2). Their mission kinds must match one for one, as
    // the counted kinds carry one index and id for both.
    std::vector<MisionesSo*> _misionesJuegosSo;

    // The selected game's missions, or null (reported once) when none is authored for it.
    MisionesSo* Actual() const;

    void Load(engine::AssetReader& r) override;
    void Validate(std::vector<std::string>& problems) const override;

private:
    mutable bool _faltaReportada = false;
};
