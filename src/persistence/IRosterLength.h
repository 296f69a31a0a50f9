#pragma once

// What a Data2 holder needs of the variant's character roster: the number of character types,
// which sizes the character levels.
class IRosterLength {
public:
    virtual ~IRosterLength() = default;
    virtual int PersonajeLength() const = 0;
};
