#pragma once

#include <vector>

#include "core/IListenerExecute.h"

// A run-time list of Execute listeners. The caller keeps each listener alive while it is
// listed; duplicates are allowed and called once per entry.
class EventosListInterfaces {
public:
    EventosListInterfaces();

    void AddListener(IListenerExecute* listener);
    // Removes the first occurrence, if any.
    void RemoveListener(IListenerExecute* listener);
    void RemoveAllListener();
    void Execute() const;

    int Count() const { return static_cast<int>(_listeners.size()); }

private:
    std::vector<IListenerExecute*> _listeners;
};
