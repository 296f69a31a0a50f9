/*
 * Tests how mission counts gathered during a level reach the saved progress. MisionSumar() adds to
 * temporary counts, ButtonNext() moves them into the save, and IReset() or Clear() throws them
 * away. SetUp() loads the save before IStart(), and the tests compare Datos() with the stored
 * Progreso().
 */
#include "progression/MisionesSo.h"

#include "play/PartidaFixture.h"

namespace {

class MisionesSoTest : public PartidaFixture {
protected:
    void SetUp() override {
        PartidaFixture::SetUp();
        CargarPartida();
        misiones->IStart();
    }
    std::vector<std::int32_t>& Progreso() { return *DatosSO::Datos2Juegos().Data2().Misiones()->ProgresoQuest(); }
    void Sumar(int index, int id, int veces) {
        for (int i = 0; i < veces; ++i) misiones->MisionSumar(index, id);
    }
};

TEST_F(MisionesSoTest, OnlyAReportWithTheKindsIdAndAKnownIndexCounts) {
    struct Caso {
        int index, id;
        std::vector<int> datos;
    };
    // Index 0 goes with id 10 and index 2 with id 30. Index 1 with id 10 is a mismatch, and 3 and
    // -1 lie outside the three kinds, so those leave all counts at zero.
    for (const Caso& c : {Caso{0, 10, {1, 0, 0}}, Caso{2, 30, {0, 0, 1}}, Caso{1, 10, {0, 0, 0}},
                          Caso{3, 30, {0, 0, 0}}, Caso{-1, 10, {0, 0, 0}}}) {
        SCOPED_TRACE(c.index);
        misiones->IReset();
        misiones->MisionSumar(c.index, c.id);
        EXPECT_EQ(misiones->Datos(), c.datos);
    }
    misiones->IReset();
    // Without an id only the index is checked: 1 counts, 3 is dropped.
    misiones->MisionSumar(1);
    misiones->MisionSumar(3);
    EXPECT_EQ(misiones->Datos(), (std::vector<int>{0, 1, 0}));
}

TEST_F(MisionesSoTest, AWonLevelAddsItsCountsOnceCappedAt500AndSaves) {
    // 495 + 20 would be 515, so the cap brings it to 500.
    Progreso()[0] = 495;
    Sumar(0, 10, 20);
    Sumar(1, 20, 10);
    misiones->ButtonNext();
    EXPECT_EQ(Progreso(), (std::vector<std::int32_t>{500, 10, 0}));
    EXPECT_EQ(misiones->Datos(), (std::vector<int>{0, 0, 0}));
    misiones->ButtonNext();  // the same counts are not added twice
    EXPECT_EQ(Progreso()[1], 10);
    Sumar(1, 20, 10);  // a second won level
    misiones->ButtonNext();
    EXPECT_EQ(Progreso()[1], 20);
    // Matches the three ButtonNext() calls, including the one that had nothing to add.
    EXPECT_EQ(Count("save"), 3);
}

TEST_F(MisionesSoTest, ARestartOrLeavingDropsTheCounts) {
    Sumar(0, 10, 5);
    misiones->IReset();
    misiones->ButtonNext();
    EXPECT_EQ(Progreso()[0], 0);
    Sumar(0, 10, 5);
    misiones->Clear();
    EXPECT_TRUE(misiones->Datos().empty());
    misiones->MisionSumar(0, 10);  // after leaving: dropped, not a crash
    misiones->ButtonNext();
    EXPECT_EQ(Progreso()[0], 0);
    misiones->IStart();
    EXPECT_EQ(misiones->CantidadMaxima(), 500);
}

}  // namespace
