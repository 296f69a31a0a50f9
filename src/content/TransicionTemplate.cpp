#include "content/TransicionTemplate.h"

#include "core/TransicionEscenas.h"
#include "core/TweenIDSo.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {
namespace {

// Over every scene's interface, whatever its own sorting orders.
constexpr int kOrdenCortina = 10000;
// Centred on the screen and wider than any phone held sideways (the canvas is 1080 units
// high, so even a 22:9 screen is under 2640 wide): at anchored x 200 it covers the whole
// screen, at minus its width it is entirely off the left edge, where it starts.
constexpr float kAnchoCortina = 3600.0f;
constexpr float kAltoCortina = 1400.0f;
constexpr engine::Color kColorCortina{0.16f, 0.11f, 0.24f, 1.0f};

engine::GameObject* Build(engine::Engine& engine, engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* root = scene.CreateObject("TransicionEscenas", parent);
    auto* transicion = root->AddComponent<TransicionEscenas>();

    engine::GameObject* canvas = scene.CreateObject("CanvasTransicion", &root->transform());
    engine::CanvasDef canvasDef;
    canvasDef.sortingOrder = kOrdenCortina;
    canvas->AddComponent<engine::Canvas>(canvasDef);

    engine::RectTransformDef rect;
    rect.sizeDelta = {kAnchoCortina, kAltoCortina};
    rect.anchoredPosition = {-kAnchoCortina, 0.0f};
    engine::GameObject* cortina = scene.CreateObject("Cortina", &canvas->transform());
    auto* cortinaRect = cortina->AddComponent<engine::RectTransform>(rect);
    engine::ImageDef image;
    image.color = kColorCortina;
    cortina->AddComponent<engine::Image>(image);  // a raycast target: nothing behind it takes a press

    transicion->_spriteTransicion = cortinaRect;
    transicion->_canvas = canvas;
    transicion->_tweenIDSoGeneric = engine.GetAssets().Get<TweenIDSo>("TweenIDSoGeneric");
    return root;
}

}  // namespace

void RegisterTransicionTemplate(engine::Engine& engine) {
    engine.GetTemplates().Register("TransicionEscenas", [&engine](engine::Scene& scene, engine::Transform* parent) {
        return Build(engine, scene, parent);
    });
}

}  // namespace content
