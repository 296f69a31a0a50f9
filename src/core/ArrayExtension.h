#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// Helpers on arrays. An array that may be absent is a std::optional<std::vector<T>>; the
// overloads taking one treat absent like empty.
namespace ArrayExtension {

// Sets every element to `defaultVaue`. An absent or empty array is left alone.
template <class T>
void InitDefaultValue(std::vector<T>& array, const T& defaultVaue) {
    std::fill(array.begin(), array.end(), defaultVaue);
}
template <class T>
void InitDefaultValue(std::optional<std::vector<T>>& array, const T& defaultVaue) {
    if (array) InitDefaultValue(*array, defaultVaue);
}

// Copies elements 0 .. min(both lengths) - 1 of `array2` over the same positions of `array`;
// the rest of `array` is untouched, and extra elements of `array2` are dropped. This is how a
// save sized for older content is read into arrays sized by the current content.
template <class T>
void AssignArray(std::vector<T>& array, const std::vector<T>& array2) {
    const std::size_t n = std::min(array.size(), array2.size());
    for (std::size_t i = 0; i < n; ++i) array[i] = array2[i];
}
template <class T>
void AssignArray(std::optional<std::vector<T>>& array, const std::optional<std::vector<T>>& array2) {
    if (array && array2) AssignArray(*array, *array2);
}

// Replaces `array` by one of `length` elements (none when length <= 0) that keeps the first
// min(old length, length) elements; the others are default values.
template <class T>
void ResizeArray(std::optional<std::vector<T>>& array, int length) {
    std::vector<T> resized(static_cast<std::size_t>(std::max(length, 0)));
    if (array) AssignArray(resized, *array);
    array = std::move(resized);
}

// In-place exchange sort: for each i, every later element that belongs before it is swapped
// in. Equal elements are never swapped, and with floats a NaN never moves by its own
// comparison (every comparison with it is false). Fewer than 2 elements: nothing happens.
template <class Container, class Before>
void ExchangeSort(Container& values, Before before) {
    const std::size_t n = values.size();
    if (n < 2) return;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (before(values[j], values[i])) std::swap(values[i], values[j]);
        }
    }
}

template <class T>
void OrderAscending(std::vector<T>& array) {
    ExchangeSort(array, [](const T& a, const T& b) { return a < b; });
}
template <class T>
void OrderDescending(std::vector<T>& array) {
    ExchangeSort(array, [](const T& a, const T& b) { return a > b; });
}

}  // namespace ArrayExtension
