#pragma once

#include <vector>

#include "core/IListenerClear.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/Vector2.h"

namespace engine {
class RectTransform;
class Template;
class Transform;
}  // namespace engine

// The small coin and diamond icons that fly into the currency display: the win reward (1, 3 or
// 6 coins by stars, each adding one coin as it lands) and the diamond of a completed set. The
// icons are cloned once when the level scene starts and only shown, moved and hidden after.
class HudCoinsSO : public engine::DataAsset, public IListenerClear {
public:
    static constexpr float kIntervalo = 0.1f;  // seconds between two coins setting off
    static constexpr float kVuelo = 0.5f;      // seconds of one flight
    static constexpr int kSonidoCoin = 2;

    // Authored.
    bool _activateCoins = true;
    const engine::Template* _prefapCoin = nullptr;
    std::vector<engine::Vector2> _posicionesCoins;  // at least 6: one per coin of the largest reward
    bool _activateDiamantes = true;
    const engine::Template* _prefapDiamante = nullptr;
    std::vector<engine::Vector2> _posicionesDiamantes;  // at least 1

    bool ActivateCoins() const { return _activateCoins; }
    bool ActivateDiamantes() const { return _activateDiamantes; }

    // Clones the icons under `parent` (coins behind their siblings, diamonds on top), hidden.
    void InitCoins(engine::RectTransform& parent);
    void InitDiamantes(engine::RectTransform& parent);
    // The icon made for `index`; null when none was (icons switched off, no template, or fewer
    // positions than the reward has coins).
    engine::RectTransform* GetCoinsRect(int index) const { return Icono(_coinsRect, index); }
    engine::RectTransform* GetDiamanteRect(int index) const { return Icono(_diamantesRect, index); }
    // The win reward by the score's stars, flying to `target`. A coin without an icon lands at
    // once, so the reward is granted whole whatever the layout holds.
    void CoinsRectEstrellas(engine::Transform& target);
    // Coin `index` of `max` landed: one coin more, shown and popped; the last one saves.
    void AnimacionCoinRectFija(int index, int max);
    // A win reward of `n` coins begins: they are owed to the player until they land.
    void EmpezarPremio(int n) { _coinsPorAterrizar = n; }
    // The coins of a reward whose flight was cut short (a restart or leaving kills every tween)
    // land at once, and the shared record is saved: a won reward is never lost to a quick tap.
    void AterrizarPendientes();
    void AnimacionDiamanteRectFija(int index, int max);
    void ResetearCoinsRect();
    void ResetearDiamantesRect();
    // The icons belong to the scene being left.
    void Clear() override;

    void Load(engine::AssetReader& r) override;
    void Validate(std::vector<std::string>& problems) const override;

private:
    static void Crear(const engine::Template& prefab, const std::vector<engine::Vector2>& posiciones,
                      engine::RectTransform& parent, bool detras, std::vector<engine::RectTransform*>& out);
    static engine::RectTransform* Icono(const std::vector<engine::RectTransform*>& rects, int index) {
        return index >= 0 && static_cast<size_t>(index) < rects.size() ? rects[static_cast<size_t>(index)] : nullptr;
    }
    static void Resetear(const std::vector<engine::Vector2>& posiciones, std::vector<engine::RectTransform*>& rects);

    std::vector<engine::RectTransform*> _coinsRect;
    int _coinsPorAterrizar = 0;  // coins of the reward in flight, not yet in the balance
    std::vector<engine::RectTransform*> _diamantesRect;
};
