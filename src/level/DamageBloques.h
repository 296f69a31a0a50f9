#pragma once

// Breaking threshold of a block material, compared with the squared relative speed of a contact
// (units²/s²): 150 breaks above about 12.2 units per second.
enum class DamageBloques {
    damageCeleste = 150,
    damageAzul = 150,
    damageAmarillo = 200,
    damageVioleta = 250,
    damageVerde = 300,
    damageNaranja = 350,
    damageMarron = 700,
    damageGris = 800,
    damageGrisFuerte = 900,
};
