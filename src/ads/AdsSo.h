#pragma once

// The rewarded-advertising object of the run, published in `adsSo` when it is created; null
// while the game has none, and every caller tests it before use.
class AdsSo {
public:
    static inline AdsSo* adsSo = nullptr;

    virtual ~AdsSo() = default;
    // Starts the advertising service; called once the player has accepted the privacy terms.
    virtual void Initialize() = 0;

    static void ResetStatics() { adsSo = nullptr; }
};
