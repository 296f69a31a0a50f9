#pragma once

// The granting operations of an asset that hands out rewards (the battle pass, the missions).
// The reward kinds' events call them with the amount the owner set just before; they change
// the records in memory and the screens that show them, and never save: the claim that raised
// them saves both records right after.
class IRecompensas {
public:
    virtual ~IRecompensas() = default;
    virtual void RecompensaCoins() = 0;
    virtual void RecompensaDiamantes() = 0;
    // `index`: the power (0 laser, 1 bigger, 2 low gravity) whose count grows.
    virtual void RecompensaPack(int index) = 0;
};
