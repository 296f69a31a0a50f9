#pragma once

namespace content {

// Puts every static the game publishes back to its value at process start: the selected
// variant and play state, the level index, the score, the roster's count, the loaded records,
// the published behaviours, players and advertising object, the routine host and the start-up's once-per-run flag.
// For tests and benchmarks, between cases, while no scene still uses them (before any object is
// made, or after the last one is gone). A type that adds a static adds its reset here.
void ResetGameStatics();

}  // namespace content
