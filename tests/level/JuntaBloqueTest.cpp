/*
 * A table of block records is turned into joint settings by JuntaBloque::Para and compared field
 * by field. The rows fix the precedence: a static kind beats everything, then a tie to another
 * block, then the pin to the world, then the rotation lock, and otherwise the block is free.
 */
#include <gtest/gtest.h>

#include "level/JuntaBloque.h"
#include "level/PosicionesBloques.h"

namespace {

// One row: the inputs written into a record, and the joint expected from them. A negative h means
// no tie, while 0 is a real tie to the first block.
struct Caso {
    const char* nombre;
    EstadoBloque estado;
    int h;
    bool isKinematic;
    bool congelarRotacionZ;
    JuntaBloque esperada;
};

constexpr float M = JuntaBloque::kFuerzaMaxima;

TEST(JuntaBloqueTest, OneRowPerCaseOfTheJointTable) {
    const Caso casos[] = {
        {"static kind ignores every flag", EstadoBloque::BloqueEstatico, 3, true, true, {false, false, 0, 0, -1}},
        {"tied to block 3", EstadoBloque::BloqueDinamico, 3, false, false, {true, true, M, M, 3}},
        {"tie wins over pin and lock", EstadoBloque::BloqueDinamico, 0, true, true, {true, true, M, M, 0}},
        {"pinned to the world", EstadoBloque::BloqueDinamico, -1, true, false, {true, true, M, M, -1}},
        {"pin wins over lock", EstadoBloque::BloqueDinamico, -1, true, true, {true, true, M, M, -1}},
        {"rotation locked only", EstadoBloque::BloqueDinamico, -1, false, true, {true, true, 0, M, -1}},
        {"completely free", EstadoBloque::BloqueDinamico, -1, false, false, {false, false, 0, 0, -1}},
        {"any negative tie is none", EstadoBloque::BloqueDinamico, -7, false, false, {false, false, 0, 0, -1}},
    };
    for (const Caso& c : casos) {
        PosicionesBloques registro;
        registro.hingeFrictionRigibodyBloque = c.h;
        registro.isKinematic = c.isKinematic;
        registro.congelarRotacionZ = c.congelarRotacionZ;
        const JuntaBloque j = JuntaBloque::Para(registro, c.estado);
        // Names the failing row in the report, as every check in the loop shares the same lines.
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(j.enabled, c.esperada.enabled);
        EXPECT_EQ(j.fijarLimites, c.esperada.fijarLimites);
        // Limits are compared only where the joint sets them, so the zeros in the other rows are
        // placeholders and not a promise. In the rotation-lock row the limits do count: force 0
        // lets the block move while torque M stops it turning.
        if (j.fijarLimites) {
            EXPECT_EQ(j.maxForce, c.esperada.maxForce);
            EXPECT_EQ(j.maxTorque, c.esperada.maxTorque);
        }
        EXPECT_EQ(j.connectedBloque, c.esperada.connectedBloque);
    }
}

}  // namespace
