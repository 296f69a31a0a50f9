#pragma once

// Stars of a won level by its score: the one rule behind the result panel, the coin reward,
// the battle-pass experience and the stars in the menus.
struct Estrellas {
    static constexpr int kDosEstrellas = 40000;
    static constexpr int kTresEstrellas = 50000;

    // 1..3; every won level has at least one star, a score of 0 included.
    static constexpr int DeScore(int score) {
        if (score >= kTresEstrellas) return 3;
        if (score >= kDosEstrellas) return 2;
        return 1;
    }
    // Coins of the win reward: 1, 3 or 6 for one, two or three stars.
    static constexpr int Coins(int score) {
        switch (DeScore(score)) {
            case 3:
                return 6;
            case 2:
                return 3;
            default:
                return 1;
        }
    }
};
