/*
 * Keeps plain listener pointers in the order they were added and calls them in that order.
 */
#include "core/EventosListInterfaces.h"

#include <algorithm>

namespace {
constexpr std::size_t kInitialCapacity = 16;
}

EventosListInterfaces::EventosListInterfaces() { _listeners.reserve(kInitialCapacity); }

void EventosListInterfaces::AddListener(IListenerExecute* listener) { _listeners.push_back(listener); }

void EventosListInterfaces::RemoveListener(IListenerExecute* listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it != _listeners.end()) _listeners.erase(it);
}

void EventosListInterfaces::RemoveAllListener() { _listeners.clear(); }

void EventosListInterfaces::Execute() const {
    // Listeners added during the pass wait for the next one. Indexing, unlike iterators, survives
    // the reallocation such an addition can cause.
    const std::size_t count = _listeners.size();
    for (std::size_t i = 0; i < count && i < _listeners.size(); ++i) {
        if (IListenerExecute* listener = _listeners[i]) listener->Execute();
    }
}
