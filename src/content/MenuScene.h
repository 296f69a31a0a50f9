#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace content {

struct SpritesDePantalla;

// The menu scene of the chosen game: the chosen map's scenery behind the main menu (the play
// and option buttons at the left, the game's character and its star total at the right, the
// balances at the top), and the screens the main menu opens: the maps and their levels, the
// powers shop and the options. Its back button returns to the choice of game.
void BuildMenuScene(engine::Scene& scene);

// The menu scene's templates ("ContenedorTiendaPoderes": the veiled layer of the powers shop).
void RegisterMenuTemplates(engine::Engine& engine);

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesMenuScene();

}  // namespace content
