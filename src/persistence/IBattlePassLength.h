#pragma once

// What a Data2 holder needs of the variant's battle pass: the number of rewards of the first
// track, which sizes the claimed flags of both tracks.
class IBattlePassLength {
public:
    virtual ~IBattlePassLength() = default;
    virtual int LengthListaPaseDeBatallaGratis() const = 0;
};
