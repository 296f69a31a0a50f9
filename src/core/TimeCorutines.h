#pragma once

#include "platform/core/Routine.h"

// The durations timed routines wait for.
enum class TimeEnum : int {
    T50ms = 0,
    T100ms,
    T200ms,
    T500ms,
    T600ms,
    T700ms,
    T800ms,
    T1s,
    T1s500ms,
    T2s,
    T10s,
    T12s,
};

// One cached wait per duration, shared by every routine that waits as long, so waiting
// allocates nothing:
//
//     co_await TimeCorutines::Esperar(TimeEnum::T1s);
//
// The waits count scaled game time: they stand still while the time scale is 0.
class TimeCorutines {
public:
    // `t` must be one of the values of TimeEnum.
    static const engine::WaitForSeconds& Esperar(TimeEnum t);
};
