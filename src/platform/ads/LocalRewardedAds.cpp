/*
 * Stands in for an advertisement network with a screen of its own. Load only records a request;
 * Tick then counts down the loads, runs the countdown of the ad on screen and gives the reward
 * when it ends. Both buttons lead to Close, which drops a reward not yet earned and reports the
 * closing. `showing_` allows one ad on screen at a time. The screen is built at the first Show and
 * reused, so Show must undo what the previous showing left.
 */
#include "platform/ads/LocalRewardedAds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// Over every scene's interface and over the scene curtain.
constexpr int kOrdenAnuncio = 20000;
const Color kFondoAnuncio{0.07f, 0.09f, 0.16f, 1.0f};
const Color kBandaAnuncio{0.0f, 0.0f, 0.0f, 0.45f};

// One point serves as both anchors and the pivot, so the element keeps its size and `pos` runs
// from that point of the parent to the same point of the element: at {1, 1}, {-100, -100} leaves a
// margin of 100 on both sides of the corner.
RectTransformDef AnuncioRect(Vector2 ancla, Vector2 pos, Vector2 size) { return {ancla, ancla, ancla, pos, size}; }

GameObject* AnuncioElemento(Scene& scene, Transform& padre, const char* nombre, const RectTransformDef& rect) {
    GameObject* o = scene.CreateObject(nombre, &padre);
    o->AddComponent<RectTransform>(rect);
    return o;
}

Text* AnuncioTexto(Scene& scene, Transform& padre, const char* nombre, const RectTransformDef& rect,
                   std::string texto, float size) {
    TextDef def;
    def.text = std::move(texto);
    def.fontSize = size;
    return AnuncioElemento(scene, padre, nombre, rect)->AddComponent<Text>(def);
}

}  // namespace

LocalRewardedAds::LocalRewardedAds(Engine& engine, LocalRewardedAdsDef def) : engine_(engine), def_(std::move(def)) {}

LocalRewardedAds::~LocalRewardedAds() = default;

void LocalRewardedAds::Initialize(Initialized done) {
    // Nothing to reach: ready at the next tick, as a network would answer later.
    initialized_ = std::move(done);
}

void LocalRewardedAds::Load(const std::string&, Loaded done) {
    Anuncio a;
    a.handle = next_++;
    // A negative time counts as zero. Even then the load ends in a later Tick, never inside this
    // call.
    a.restante = std::max(0.0f, def_.loadSeconds);
    a.loaded = std::move(done);
    anuncios_.push_back(std::move(a));
}

// The pointer leads into `anuncios_`, so it holds only until a Load or Destroy, which may move the
// records.
LocalRewardedAds::Anuncio* LocalRewardedAds::Find(AdHandle ad) {
    for (Anuncio& a : anuncios_)
        if (a.handle == ad) return &a;
    return nullptr;
}

const LocalRewardedAds::Anuncio* LocalRewardedAds::Find(AdHandle ad) const {
    for (const Anuncio& a : anuncios_)
        if (a.handle == ad) return &a;
    return nullptr;
}

bool LocalRewardedAds::CanShow(AdHandle ad) const {
    const Anuncio* a = Find(ad);
    return a && a->estado == Estado::Ready && showing_ == kNoAd;
}

void LocalRewardedAds::Show(AdHandle ad, Rewarded rewarded, Closed closed) {
    Anuncio* a = Find(ad);
    // Neither callback is kept or called on this path. A caller that waits for `closed` must ask
    // CanShow first, which tests the same conditions.
    if (!a || a->estado != Estado::Ready || showing_ != kNoAd) return;
    // Nothing sets a record back to Ready, so one load serves for one showing.
    a->estado = Estado::Shown;
    showing_ = ad;
    countdown_ = std::max(0.0f, def_.countdownSeconds);
    // No second equals -1, so ShowCountdown writes the text even when the last showing ended on
    // the same number.
    shownSecond_ = -1;
    earned_ = false;
    rewarded_ = std::move(rewarded);
    closed_ = std::move(closed);
    if (!screen_) BuildScreen();
    // The text's parent is the round plate, so switching it on or off takes the number along.
    // These three lines undo the state in which a finished countdown left the screen.
    countdownText_->transform().Parent()->gameObject().SetActive(true);
    skip_->gameObject().SetActive(true);
    close_->gameObject().SetActive(false);
    ShowCountdown();
    // Activated last, so the screen appears with its number and buttons already set.
    screen_->SetActive(true);
}

void LocalRewardedAds::Destroy(AdHandle ad) {
    // The one on screen stays until it is closed; only its record goes.
    std::erase_if(anuncios_, [ad](const Anuncio& a) { return a.handle == ad; });
}

void LocalRewardedAds::Tick(float unscaledSeconds) {
    // Emptied before it is called, so it runs once, and an Initialize made from inside it waits
    // for the next tick.
    if (initialized_) std::exchange(initialized_, nullptr)();
    // Loads end in the order they were asked for; a callback may ask for another.
    for (std::size_t i = 0; i < anuncios_.size(); ++i) {
        Anuncio& a = anuncios_[i];
        // The order of the test matters: time is taken only from ads still loading. With 0.5 left,
        // a tick of 0.2 leaves 0.3 and moves on, while a tick of 0.6 ends the load.
        if (a.estado != Estado::Loading || (a.restante -= unscaledSeconds) > 0.0f) continue;
        // Callback and handle are taken out first. The callback may call Load or Destroy, which
        // can move the vector's elements, so `a` must not be used after it.
        Loaded done = std::move(a.loaded);
        const AdHandle handle = a.handle;
        if (def_.loadsFail) {
            // Stepping back lets the loop's ++i land on the ad that slid into this place. At index
            // 0 the unsigned value wraps round and ++i brings it back to 0.
            anuncios_.erase(anuncios_.begin() + static_cast<std::ptrdiff_t>(i--));
            if (done) done(kNoAd, "no advertisement to show (local loads set to fail)");
        } else {
            // Set before the callback, so that it can already show the ad.
            a.estado = Estado::Ready;
            if (done) done(handle, {});
        }
    }
    // Once the reward is earned the countdown stands still, and the ad stays up until it is
    // closed.
    if (showing_ == kNoAd || earned_) return;
    countdown_ -= unscaledSeconds;
    ShowCountdown();
    if (countdown_ > 0.0f) return;
    earned_ = true;
    countdownText_->transform().Parent()->gameObject().SetActive(false);
    skip_->gameObject().SetActive(false);
    close_->gameObject().SetActive(true);
    // Given as soon as the count ends, without waiting for the close button. Emptying it first
    // keeps it to one call per showing.
    if (rewarded_) std::exchange(rewarded_, nullptr)();
}

void LocalRewardedAds::ShowCountdown() {
    // Rounded up, so 2.3 seconds left reads 3 and zero comes only when the time is over. The text
    // is set only when this number changes, though the method runs at each tick of the countdown.
    const int segundo = earned_ ? 0 : static_cast<int>(std::ceil(std::max(0.0f, countdown_)));
    if (segundo == shownSecond_) return;
    shownSecond_ = segundo;
    countdownText_->SetText(segundo > 0 ? std::to_string(segundo) : "✓");
}

void LocalRewardedAds::Close() {
    if (showing_ == kNoAd) return;
    // Cleared before `closed_` is called, so that callback may show another ad at once. The
    // exchange below also empties `closed_` first, and the new showing's callback is not lost.
    showing_ = kNoAd;
    rewarded_ = nullptr;
    if (GameObject* s = screen_.Get()) s->SetActive(false);
    if (closed_) std::exchange(closed_, nullptr)();
}

void LocalRewardedAds::BuildScreen() {
    // The screen is kept for later showings, so it goes into the persistent scene.
    Scene& scene = engine_.GetScenes().Persistent();
    GameObject* raiz = scene.CreateObject("AnuncioLocal");
    raiz->SetActive(false);
    CanvasDef canvas;
    canvas.sortingOrder = kOrdenAnuncio;
    raiz->AddComponent<Canvas>(canvas);
    screen_ = raiz;
    Transform& t = raiz->transform();
    auto* render = engine_.GetService<RenderSystem>();
    // Without a render system the sprites are null and the screen is still built, with its texts,
    // countdown and buttons working the same way.
    auto sprite = [render](std::string_view nombre) { return render ? render->Sprites().Get(nombre) : nullptr; };

    ImageDef fondo;
    fondo.color = kFondoAnuncio;  // a raycast target: nothing behind the advertisement takes a press
    AnuncioElemento(scene, t, "FondoAnuncio", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
        ->AddComponent<Image>(fondo);
    ImageDef tarjeta;
    tarjeta.sprite = def_.cardSprite.empty() ? nullptr : sprite(def_.cardSprite.c_str());
    tarjeta.preserveAspect = true;
    tarjeta.raycastTarget = false;
    AnuncioElemento(scene, t, "TarjetaAnuncio", AnuncioRect({0.5f, 0.5f}, {0, 30}, {1500, 800}))
        ->AddComponent<Image>(tarjeta);
    ImageDef banda;
    banda.color = kBandaAnuncio;
    banda.raycastTarget = false;
    GameObject* pie = AnuncioElemento(scene, t, "PieAnuncio", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 170}});
    pie->AddComponent<Image>(banda);
    // With stretched anchors the size is a difference from the parent's: in the band 170 high, -60
    // leaves the title 110 and -90 leaves the tagline 80, moved up 30 and down 40.
    AnuncioTexto(scene, pie->transform(), "TituloAnuncio", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 30}, {0, -60}},
                 def_.title, 64);
    AnuncioTexto(scene, pie->transform(), "LemaAnuncio", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {0, -90}},
                 def_.tagline, 40);
    AnuncioTexto(scene, t, "EtiquetaAnuncio", AnuncioRect({0, 1}, {130, -50}, {220, 60}), "Anuncio", 40);

    ImageDef circulo;
    circulo.sprite = sprite(kSprites[0]);
    circulo.raycastTarget = false;
    GameObject* cuenta = AnuncioElemento(scene, t, "CuentaAtrasAnuncio", AnuncioRect({1, 1}, {-100, -100}, {130, 130}));
    cuenta->AddComponent<Image>(circulo);
    countdownText_ = AnuncioTexto(scene, cuenta->transform(), "Texto",
                                  {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "", 64);

    ImageDef saltar;
    saltar.sprite = sprite(kSprites[1]);
    GameObject* s = AnuncioElemento(scene, t, "BotonSaltarAnuncio", AnuncioRect({1, 0}, {-180, 250}, {300, 96}));
    s->AddComponent<Image>(saltar);
    AnuncioTexto(scene, s->transform(), "Texto", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "Saltar ▸", 44);
    skip_ = s->AddComponent<Button>();
    // This button is active only while the countdown runs, when `rewarded_` is still held, so
    // pressing it gives up the reward.
    skip_->AddListener([this] { Close(); });

    ImageDef cerrar;
    cerrar.sprite = sprite(kSprites[2]);
    cerrar.preserveAspect = true;
    // Shares the corner of the countdown plate, which Tick hides when it makes this button active.
    GameObject* c = AnuncioElemento(scene, t, "BotonCerrarAnuncio", AnuncioRect({1, 1}, {-100, -100}, {140, 140}));
    c->AddComponent<Image>(cerrar);
    close_ = c->AddComponent<Button>();
    close_->AddListener([this] { Close(); });
}

}  // namespace engine
