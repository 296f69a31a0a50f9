#pragma once

#include <vector>

#include "core/IListenerButtonNext.h"
#include "core/IListenerNext.h"
#include "core/IListenerReset.h"
#include "platform/core/Behaviour.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// Which collectibles of the level have been picked up in this attempt. At the result panel it
// decides whether the flags must be saved, and when this win completes the level's set for
// the first time it grants one diamond and shows the completed count (for example 3/3).
class HudCoinsSO;

class HudColeccionables : public engine::Behaviour,
                          public IListenerNext,
                          public IListenerReset,
                          public IListenerButtonNext {
public:
    static constexpr float kPanelOculto = 140.0f;    // anchored x while playing
    static constexpr float kPanelVisible = -140.0f;  // anchored x when a set is completed
    static constexpr float kTiempoPanel = 0.3f;
    static constexpr float kVueloDiamante = 0.5f;

    // Authored.
    engine::RectTransform* _hudColeccionables = nullptr;
    engine::Image* _imagenDiamantes = nullptr;
    engine::Text* _textoCantidadColeccionables = nullptr;
    bool _activarHudCoinsSO = true;  // the diamond icon of `_hudCoinsSo` flies to the counter
    HudCoinsSO* _hudCoinsSo = nullptr;

    // Collected flags of the level being played, by collectible index (at most 5).
    std::vector<bool> _coleccionables;
    // Set at the result panel: the level flow must save the flags.
    bool _guardarColeccionables = false;

    void Next() override { CargarColeccionables(); }
    void IReset() override { CargarColeccionables(); }
    void ButtonNext() override { HudColeccionable(); }

    // The stored flags of level LevelManagerSO::nivel over the first entries of the flags.
    void CargarColeccionables();
    // Collectible `index` of the level was picked up.
    void Coleccionables(int index);
    // The result: whether to save, and the diamond for a set completed by this win.
    void HudColeccionable();
    // Saves the flags with the level's unlock (the level flow calls it).
    void Guardar();

protected:
    void Start() override;

private:
    std::vector<bool>* Guardados();
    void Diamante(int n, int m);
    void VolarDiamante();
    // The diamond icon that flies to the counter; null when the HUD has none.
    engine::RectTransform* Icono() const;
};
