#pragma once

#include <vector>

#include "core/ArrayExtension.h"

// Ordering of run-time lists of numbers, with the same exchange sort as ArrayExtension. The
// game's lists are std::vector, so these read and write through the list's index operations.
namespace ListExtension {

inline void OrderAscending(std::vector<int>& list) { ArrayExtension::OrderAscending(list); }
inline void OrderAscending(std::vector<float>& list) { ArrayExtension::OrderAscending(list); }
inline void OrderDescending(std::vector<int>& list) { ArrayExtension::OrderDescending(list); }
inline void OrderDescending(std::vector<float>& list) { ArrayExtension::OrderDescending(list); }

}  // namespace ListExtension
