/*
 * Puts the game-choice scene together in code. BuildSeleccionJuegoScene creates the start-up
 * object and the input handler, then the canvas, and has the helpers above it build the panels and
 * corner controls. Each helper hands its pieces back through its result or a reference parameter,
 * which the builder points straight at the fields of the behaviours on the UIMenuSeleccion object.
 * That object is switched on only once those fields are filled. The sprite list at the end has to
 * name the pictures drawn here.
 */
#include "content/SeleccionJuegoScene.h"

#include "content/SpritesInterfaz.h"

#include <array>
#include <string>

#include "actors/PoolPersonajeSO.h"
#include "content/MenuPiezas.h"
#include "content/OpcionesPanel.h"
#include "content/PrivacidadPanel.h"
#include "content/SceneIndices.h"
#include "core/ConfiguracionSo.h"
#include "core/SingletonManager.h"
#include "menus/BotonSeleccionJuegoBase.h"
#include "menus/TeclaAtras.h"
#include "menus/UIMenuOpciones.h"
#include "menus/UIMenuPrincipalAnimaciones.h"
#include "menus/UIMenuSeleccion.h"
#include "persistence/DatosSO.h"
#include "persistence/SaveFile.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIInputHandler.h"

namespace content {
namespace {

// The backdrop covers the widest phone held sideways (about 2400 canvas units at 1080 high)
// at its picture's 1600:963.
constexpr engine::Vector2 kFondoSeleccion{2400.0f, 1445.0f};

// Each game's panel, pulsing to 1.1: side by side they leave 40 units between them at the top
// of a pulse, and the title ribbon above them.
constexpr engine::Vector2 kPanelJuego{520.0f, 620.0f};
// Distance of each panel's centre from the middle of the screen: the centres are 660 apart, so two
// panels 520 wide leave 140 units between them at rest.
constexpr float kPanelJuegoX = 330.0f;
constexpr float kPanelJuegoY = -50.0f;
constexpr float kPersonajeJuego = 280.0f;
constexpr float kBotonJugar = 160.0f;

// The corner controls: a round button with a margin to both edges.
constexpr float kBotonEsquina = 150.0f;
// Counted on both sides of the button, so a corner group measures 150 + 2 * 24 = 198 units a side.
constexpr float kMargenEsquina = 24.0f;

// What the game panels show of each game: its name, its character's picture and its card.
struct JuegoMostrado {
    // Chooses the button's behaviour in PanelJuego, and its number plus one ends the names of the
    // objects there.
    TipoDeJuegoEnum tipo;
    const char* titulo;
    const char* roster;  // the game's roster, for its character's picture
    const char* tarjeta;
};
// The order matters: the scene builder puts element 0 on the left and stores its pictures in the
// Juego1 fields, and element 1 on the right with the Juego2 fields.
constexpr std::array<JuegoMostrado, 2> kJuegosMostrados{{
    {TipoDeJuegoEnum::Juego1, "Juego 1", "juego1/PoolPersonajeSO", "ui/map_card_meadow"},
    {TipoDeJuegoEnum::Juego2, "Juego 2", "juego2/PoolPersonajeSO", "ui/map_card_desert"},
}};

// Hands the start-up behaviour its assets and templates. The templates are looked up by name at
// this moment, so RegisterTransicionTemplate must have run before the scene is built for
// "TransicionEscenas" to be found.
void Arranque(engine::Scene& scene, const engine::AssetDatabase& assets) {
    engine::Engine& engine = scene.GetEngine();
    auto* startup = scene.CreateObject("SingletonManager")->AddComponent<SingletonManager>();
    startup->_datosSO = assets.Get<DatosSO>("DatosSO");
    startup->_configuracionSo = assets.Get<ConfiguracionSo>("ConfiguracionSo");
    startup->_audioManagerSO = assets.Find("AudioManagerSO");
    startup->_ads = engine.GetTemplates().Find("Ads");
    startup->_prefapTransicionScena = engine.GetTemplates().Find("TransicionEscenas");
}

// One game's panel: the card, the character with its eyes, the name and the play button.
// Returns the panel; `personaje` and `ojos` are its character's pictures.
engine::RectTransform* PanelJuego(MenuPiezas& p, engine::Transform& menu, const JuegoMostrado& juego, float x,
                                  engine::Image*& personaje, engine::Image*& ojos) {
    // One above the enumerator's number, so a value of 0 names the card JuegoUI1.
    const int n = static_cast<int>(juego.tipo) + 1;
    engine::Image* tarjeta =
        p.Imagen(menu, "JuegoUI" + std::to_string(n), MenuCentro({x, kPanelJuegoY}, kPanelJuego), juego.tarjeta);
    // The card is stretched to the panel's size instead of keeping its picture's own proportions.
    tarjeta->SetPreserveAspect(false);
    engine::Transform& t = tarjeta->transform();
    const auto* roster = p.GetScene().GetEngine().GetAssets().Get<PoolPersonajeSO>(juego.roster);
    personaje = p.Imagen(t, "PersonajeImageJuego" + std::to_string(n),
                         MenuCentro({0, 125}, {kPersonajeJuego, kPersonajeJuego}), nullptr);
    // The picture is created without a sprite because this one comes from the game's roster, entry
    // 0, and not from a name. If the roster asset is not found the picture stays without one, and
    // the rest of the panel is still built.
    if (roster) personaje->SetSprite(roster->SpritePersonajeUI(0));
    // A child stretched over the character, so the eyes keep to its rectangle when it moves or
    // changes size. Their sprite is set by the scene builder, after both panels exist.
    ojos = p.Imagen(personaje->transform(), "PersonajeImageOjosJuego" + std::to_string(n), MenuEstirado(), nullptr);
    engine::Image* nombre = p.Imagen(t, "Nombre", MenuCentro({0, -72}, {360, 96}), "ui/counter");
    nombre->SetPreserveAspect(false);
    p.Texto(nombre->transform(), "Texto", MenuEstirado(), juego.titulo, 56, engine::Color::White());
    // Anchored to the middle of the card's lower edge: with its centre 96 units up and a height of
    // 160, the button starts 16 units above that edge.
    engine::Button* jugar =
        p.Boton(t, "BotonSeleccionJuego" + std::to_string(n),
                MenuRect({0.5f, 0}, {0.5f, 0.5f}, {0, 96}, {kBotonJugar, kBotonJugar}), "ui/button_continue");
    // The two behaviours are different classes, so one arm is cast to their common base to give
    // the conditional a single type. A type other than Juego1 gets the Juego2 behaviour, so a
    // third game needs its own case here.
    BotonSeleccionJuegoBase* boton =
        juego.tipo == TipoDeJuegoEnum::Juego1
            ? static_cast<BotonSeleccionJuegoBase*>(jugar->gameObject().AddComponent<BotonSeleccionJuego1>())
            : jugar->gameObject().AddComponent<BotonSeleccionJuego2>();
    boton->_botonSeleccionJuego = jugar;
    // Both buttons lead to the same scene; what tells the games apart is the type set on the next
    // line.
    boton->_sceneIndex = kEscenaMenu;
    boton->_tipoDeJuegoEnum = juego.tipo;
    return tarjeta->gameObject().GetComponent<engine::RectTransform>();
}

// A corner control: a group against one edge holding one round button, so that its own width
// slides it out of sight.
engine::Button* Esquina(MenuPiezas& p, engine::Transform& menu, const char* grupo, const char* nombre,
                        const char* sprite, bool derecha, engine::RectTransform*& rect) {
    const float lado = kBotonEsquina + 2 * kMargenEsquina;
    // Used as both anchor and pivot, so the group lies flush in the upper corner and its button,
    // centred inside, keeps the margin to both edges.
    const engine::Vector2 ancla{derecha ? 1.0f : 0.0f, 1.0f};
    engine::GameObject* g = p.Elemento(menu, grupo, MenuRect(ancla, ancla, {0, 0}, {lado, lado}));
    rect = g->GetComponent<engine::RectTransform>();
    return p.Boton(g->transform(), nombre, MenuCentro({0, 0}, {kBotonEsquina, kBotonEsquina}), sprite);
}

// The one on-screen word that progress will not be kept (the data folder cannot be written).
void AvisoSinGuardar(engine::Scene& scene, engine::GameObject& canvas) {
    engine::RectTransformDef rect;
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.anchoredPosition = {0.0f, 60.0f};
    // The anchors span the canvas's width, so this x is relative to it: the text is 80 units
    // narrower than the canvas, while its height is a plain 70.
    rect.sizeDelta = {-80.0f, 70.0f};
    engine::TextDef aviso;
    aviso.text = "No se puede guardar: el progreso de esta partida no se conservará";
    aviso.fontSize = 40.0f;
    aviso.color = engine::Color(1.0f, 0.92f, 0.3f);
    engine::GameObject* text = scene.CreateObject("AvisoSinGuardar", &canvas.transform());
    text->AddComponent<engine::RectTransform>(rect);
    text->AddComponent<engine::Text>(aviso);
}

}  // namespace

void BuildSeleccionJuegoScene(engine::Scene& scene) {
    const engine::AssetDatabase& assets = scene.GetEngine().GetAssets();
    Arranque(scene, assets);
    scene.CreateObject("EventSystem")->AddComponent<engine::UIInputHandler>();
    engine::GameObject* canvas = scene.CreateObject("CanvasSeleccion");
    canvas->AddComponent<engine::Canvas>();
    MenuPiezas p(scene);
    p.Imagen(canvas->transform(), "Fondo", MenuCentro({0, 0}, kFondoSeleccion), "backgrounds/meadow")
        ->SetPreserveAspect(false);

    // Title, game panels and corner controls all hang from this one object, so the privacy panel
    // can be given the whole menu as a single thing.
    engine::GameObject* menu = p.Elemento(canvas->transform(), "MenuPrincipal", MenuEstirado());
    engine::GameObject* objeto = scene.CreateObject("UIMenuSeleccion");
    // Inactive until the end of the build, so its behaviours are not active while their pointers
    // are still being filled. A new field should be set before the object is switched on again.
    objeto->SetActive(false);
    auto* seleccion = objeto->AddComponent<UIMenuSeleccion>();
    auto* animaciones = objeto->AddComponent<UIMenuPrincipalAnimaciones>();
    // The animations get the juego1 roster alone, although each panel takes its character's body
    // from its own game's roster. It is set before the eyes are changed below.
    animaciones->_personajes = assets.Get<PoolPersonajeSO>("juego1/PoolPersonajeSO");

    engine::Image* cinta =
        p.Imagen(menu->transform(), "Titulo", MenuRect({0.5f, 1}, {0.5f, 1}, {0, -30}, {800, 180}), "ui/ribbon");
    p.Texto(cinta->transform(), "Texto", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 16}, {0, 0}}, "Plumazo", 88,
            engine::Color::White());
    // The animation fields go in as reference parameters, so PanelJuego writes the new pictures
    // directly into them.
    engine::RectTransform* juego1 =
        PanelJuego(p, menu->transform(), kJuegosMostrados[0], -kPanelJuegoX, animaciones->_personajeImageJuego1,
                   animaciones->_personajeImageOjosJuego1);
    engine::RectTransform* juego2 =
        PanelJuego(p, menu->transform(), kJuegosMostrados[1], kPanelJuegoX, animaciones->_personajeImageJuego2,
                   animaciones->_personajeImageOjosJuego2);
    seleccion->_juegosUI = {juego1, juego2};
    // Must follow both PanelJuego calls, since the eye pictures are dereferenced here. Index 0
    // matches the roster entry the bodies were given.
    for (engine::Image* ojos : {animaciones->_personajeImageOjosJuego1, animaciones->_personajeImageOjosJuego2})
        animaciones->CambiarSpritePersonajeOjos(*ojos, 0);

    Esquina(p, menu->transform(), "Salir", "BotonSalir", "ui/button_quit", false, seleccion->_salir)
        ->AddListener(*objeto, [seleccion] { seleccion->BotoneSalir(); });
    engine::Button* opciones = Esquina(p, menu->transform(), "MusicaYSonido", "BotonOpciones", "ui/button_options",
                                       true, seleccion->_musicaYsonido);
    UIMenuOpciones* ui = BuildOpcionesPanel(p, *canvas, assets.Get<ConfiguracionSo>("ConfiguracionSo"));
    // The panel's behaviour is captured as a raw pointer, which is why the panel is built before
    // the button gets its listener.
    opciones->AddListener(*objeto, [ui] { ui->AbrirOpciones(); });
    BuildPrivacidadPanel(p, *canvas, *menu);
    // These paths repeat the names given to the objects, here and in the options panel. Renaming
    // the canvas, a group or a button means changing them too, as the compiler cannot notice a
    // mismatch.
    objeto->AddComponent<TeclaAtras>()->_botonesAtras = {
        "CanvasSeleccion/MenuOpciones/PanelOpciones/BotonCerrarOpciones",
        "CanvasSeleccion/MenuPrincipal/Salir/BotonSalir"};
    objeto->SetActive(true);
    // An empty reason means saving works, and then no warning is created.
    if (!SaveFile::MotivoSinGuardar().empty()) AvisoSinGuardar(scene, *canvas);
}

// The result holds only a view of the names, so the list is static: a local array would be gone by
// the time the caller read it. A picture newly drawn above belongs here as well, or
// SpritesInterfaz::Get reports it.
SpritesDePantalla SpritesSeleccionJuegoScene() {
    static constexpr auto kSprites = SpritesDe(
        "the game-selection screen",
        "backgrounds/meadow", "ui/button_continue", "ui/button_options", "ui/button_quit", "ui/counter",
        "ui/map_card_desert", "ui/map_card_meadow", "ui/ribbon");
    return kSprites;
}

}  // namespace content
