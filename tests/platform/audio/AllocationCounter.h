#pragma once

namespace engine::test {

// How many times operator new has run in this test program so far. The audio test program
// replaces the global operator new (AllocationCounter.cpp) so that tests can prove a code
// path allocates nothing.
long AllocationCount();

}  // namespace engine::test
