#pragma once

#include <array>
#include <utility>
#include <vector>

namespace engine {
class Behaviour;
class Template;
class Transform;
}  // namespace engine

class MisionesCasilla;
class MisionesSo;

// The four mission boxes of a page, finished missions first. Built once from the template; the
// order is worked out when the screen starts and after every claim.
//
// A list shorter than the page (or empty) hides the boxes past its end. A claim tests its
// mission again whatever its button shows: one not finished or already claimed grants nothing.
class MisionesCasillasInstancias {
public:
    static constexpr int kCasillas = 4;

    std::array<MisionesCasilla*, kCasillas> _misionesCasillas{};
    // Authored.
    const engine::Template* _prefapMisionesCasilla = nullptr;
    engine::Transform* _parentMisionesCasillas = nullptr;
    MisionesSo* _misionesSo = nullptr;
    int _indexPagina = 0;  // list position of the page's first box: 0, 4, 8, ...

    // Clones the boxes ("Mision1".."4"), wires their claim buttons (`dueno` owns the handlers),
    // orders the missions and fills the page.
    void Init(engine::Behaviour& dueno);
    void ActualizarMisionesCasillas();
    void OrdenarIndexArrayMisiones();
    // The claim of box `index` (0..3); true when something was granted.
    bool BotonReclamar(int index);

    int Misiones() const;

private:
    std::vector<std::pair<int, int>> _orden;  // (key, list position), reused by every ordering
};
