#pragma once

// What a Data3 holder needs of the variant's level catalogue: how many levels there are, and
// how many extra-object positions (collectibles) level `nivel` has, 0 when none.
class ILevelCatalog {
public:
    virtual ~ILevelCatalog() = default;
    virtual int LevelCount() const = 0;
    // `nivel` in 0 .. LevelCount() - 1.
    virtual int ExtraObjectCount(int nivel) const = 0;
};
