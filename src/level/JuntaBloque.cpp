/*
 * Maps a layout record to joint settings by early returns, so the first matching rule wins and a
 * record that matches none gets the disabled default.
 */
#include "level/JuntaBloque.h"

#include "level/PosicionesBloques.h"

JuntaBloque JuntaBloque::Para(const PosicionesBloques& registro, EstadoBloque estado) {
    JuntaBloque junta;
    if (estado == EstadoBloque::BloqueEstatico) return junta;
    const int h = registro.hingeFrictionRigibodyBloque;
    if (h >= 0) return {true, true, kFuerzaMaxima, kFuerzaMaxima, h};
    if (registro.isKinematic) return {true, true, kFuerzaMaxima, kFuerzaMaxima, -1};
    if (registro.congelarRotacionZ) return {true, true, 0.0f, kFuerzaMaxima, -1};
    return junta;
}
