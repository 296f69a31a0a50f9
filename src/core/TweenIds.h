#pragma once

// The ids of the lasting tweens: built once, created paused, kept after completion and
// replayed. An id is what a kill-all spares, so the tween groups (assets/data/TweenIDSo*.json)
// list these numbers; a new lasting tween takes the next free id here and goes into every group
// whose kill-all runs while it may still be needed. One-shot tweens have no id (0).
namespace TweenIds {

inline constexpr int kSacudidaCamara = 1;        // Camara: the camera's shake on impacts
inline constexpr int kTiempoCamara = 2;          // Camara: the time-scale dip to half and back
inline constexpr int kPitchEfectos = 3;          // AudioManagerSO: the effects' pitch dip
inline constexpr int kBamboleoHonda = 4;         // Honda: the slingshot's wobble after a launch
inline constexpr int kPulsoEnemigos = 5;         // HudEnemigos: the enemies-left text pulse
inline constexpr int kPopCoins = 6;              // HudCoins: the coin counter's pop
inline constexpr int kPopDiamantes = 7;          // HudCoins: the diamond counter's pop
inline constexpr int kSlideHudPoderes = 8;       // HudPoderes: the powers panel's slide
inline constexpr int kSlideHudIzquierda = 9;     // UIManagerJuego: the top-left HUD group's slide
inline constexpr int kSlideHudDerecha = 10;      // UIManagerJuego: the top-right HUD group's slide
inline constexpr int kSlideSiguienteNivel = 11;  // UIManagerJuego: the next-level button's slide
inline constexpr int kSlideSiguiente = 12;       // UIManagerJuego: the continue button's slide
inline constexpr int kSlideReiniciar = 13;       // UIManagerJuego: the restart button's slide
inline constexpr int kSlideSalir = 14;           // UIManagerJuego: the exit button's slide
inline constexpr int kSlideReiniciarArriba = 15; // UIManagerJuego: the top restart button's slide
inline constexpr int kManoTutorial = 16;         // TutorialJuego: the hand's tapping
inline constexpr int kFundidoTutorial = 17;      // TutorialJuego: the picture's and hand's fade

}  // namespace TweenIds
