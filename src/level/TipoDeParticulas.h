#pragma once

// Ambient particles of a map; the number indexes the scenery's particle systems.
enum class TipoDeParticulas {
    ParticulaHoja = 0,    // leaves
    ParticulaLluvia = 1,  // rain
    ParticulaNieve = 2,   // snow
};
