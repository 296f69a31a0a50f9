#pragma once

// The object tags the code compares contact partners with. The tags themselves are authored on
// scene objects and templates.
struct TagManager {
    static constexpr char TAG_LIMITES[] = "Limites";
    static constexpr char TAG_WATER[] = "Water";
    static constexpr char TAG_EXPLOSIONES[] = "Explosiones";
    static constexpr char TAG_HABILIDAD5[] = "Habilidad5";
    static constexpr char TAG_SONIDO_ELASTICO[] = "SonidoElastic";
    static constexpr char TAG_GRASS_INTERACTIVE[] = "GrassInteractive";
    static constexpr char TAG_PERSONAJE[] = "Personaje";
    static constexpr char TAG_COLLECCIONABLE[] = "Coleccionable";
};
