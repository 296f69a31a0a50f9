#pragma once

// What a Data2 holder needs of the variant's missions: how many missions (claimed flags) and
// how many requirements (progress counters) there are.
class IMissionsLength {
public:
    virtual ~IMissionsLength() = default;
    virtual int LengthListaMisiones() const = 0;
    virtual int LengthMisionesRequisitos() const = 0;
};
