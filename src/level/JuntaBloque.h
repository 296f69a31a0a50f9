#pragma once

#include "level/EstadoBloque.h"

struct PosicionesBloques;

// How a placed block's friction joint is set: held to the world (pinned), tied to another
// block of the level (hinged), resisting rotation only, or off (free).
struct JuntaBloque {
    static constexpr float kFuerzaMaxima = 1000000.0f;  // newtons and newton-metres: nothing shifts it

    bool enabled = false;
    bool fijarLimites = false;  // false: maximum force and torque stay as they were
    float maxForce = 0.0f;
    float maxTorque = 0.0f;
    int connectedBloque = -1;  // block instance whose body the joint ties to; -1: none (the world)

    // The joint of one layout record, given its kind's state. A static kind is never jointed;
    // a tie to another block wins over pinning, pinning over locking the rotation.
    static JuntaBloque Para(const PosicionesBloques& registro, EstadoBloque estado);
};
