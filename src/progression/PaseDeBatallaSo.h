#pragma once

#include <string>
#include <vector>

#include "persistence/IBattlePassLength.h"
#include "platform/assets/DataAsset.h"
#include "progression/EventosRecompensas.h"
#include "progression/IRecompensas.h"
#include "progression/ListaPaseDeBatalla.h"

class MenuUIPoderesJuegosSO;

// One game's battle pass: two tracks of rewards, one reward per battle-pass level on each
// (reward k belongs to level k + 1), and the reward kinds they name. Its length N, the first
// track's, is the number of battle-pass levels; it sizes the saved claimed flags and is a whole
// multiple of 5 (a page shows five levels).
//
// Granting changes the records in memory only; the claim that asks for it saves.
class PaseDeBatallaSo : public engine::DataAsset, public IBattlePassLength, public IRecompensas {
public:
    static constexpr int kNivelesPorPagina = 5;
    static constexpr int kExperienciaPorNivel = 200;

    // Authored.
    std::vector<ListaPaseDeBatalla> listaPaseDeBatallaGratis;
    std::vector<ListaPaseDeBatalla> listaPaseDeBatallaComprada;  // same length as the first
    std::vector<std::string> tiposDeRecompensas;                 // labels of the reward kinds
    std::vector<EventosRecompensas> eventosRecompensas;          // one per reward kind
    MenuUIPoderesJuegosSO* _menuUIPoderesJuegosSO = nullptr;     // this game's powers shop; may be absent

    // Grants reward `index` of the first (second) track: its amount, then its kind's event.
    // An index outside the track grants nothing.
    void ObtenerRecompensaPaseGratis(int index);
    void ObtenerRecompensaPasePago(int index);

    // The reward kinds' operations, with the amount of the reward being granted.
    void RecompensaCoins() override;
    void RecompensaDiamantes() override;
    void RecompensaPack(int index) override;

    int LengthListaPaseDeBatallaGratis() const override { return static_cast<int>(listaPaseDeBatallaGratis.size()); }
    // The picture of a reward's kind; null for a kind not authored.
    const engine::Sprite* SpriteRecompensa(const ListaPaseDeBatalla& recompensa) const;
    int CantidadRecompensa() const { return _cantidadRecompensa; }

    void Load(engine::AssetReader& r) override;
    void Validate(std::vector<std::string>& problems) const override;

private:
    void ObtenerRecompensa(const std::vector<ListaPaseDeBatalla>& lista, int index);

    int _cantidadRecompensa = 0;
};
