#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/IListenerAnimate.h"
#include "core/IListenerAwake.h"
#include "core/IListenerButtonNext.h"
#include "core/IListenerClear.h"
#include "core/IListenerDisableObjects.h"
#include "core/IListenerExecute.h"
#include "core/IListenerNext.h"
#include "core/IListenerReset.h"
#include "core/IListenerStart.h"
#include "core/IListenerStopAnimate.h"
#include "core/IlistenerBack.h"
#include "platform/assets/AssetReader.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

// An authored list of listeners, in call order. T is engine::DataAsset (lists read from asset
// files) or engine::Behaviour (lists wired by a scene builder).
//
// Each operation walks the list and calls its event on every entry that implements the
// event's interface, asked at call time; an empty entry or one that implements something else
// is skipped. Whether a behaviour is active or enabled is not consulted: an inactive listener
// is still called. An exception thrown by a listener ends the walk and reaches the caller.
//
// Scene objects are held through engine::Ref, so an entry whose object was destroyed reads as
// empty instead of dangling; data assets live for the whole run and are held plainly.
template <class T>
class EventosArrayInterfaces {
public:
    using Entry = std::conditional_t<std::is_base_of_v<engine::Object, T>, engine::Ref<T>, T*>;

    std::vector<Entry> _objects;

    void Add(T* listener) { _objects.push_back(Entry(listener)); }

    void IAwake() const { Walk<IListenerAwake, &IListenerAwake::IAwake>(); }
    void IStart() const { Walk<IListenerStart, &IListenerStart::IStart>(); }
    void Execute() const { Walk<IListenerExecute, &IListenerExecute::Execute>(); }
    void Next() const { Walk<IListenerNext, &IListenerNext::Next>(); }
    void IReset() const { Walk<IListenerReset, &IListenerReset::IReset>(); }
    void Animate() const { Walk<IListenerAnimate, &IListenerAnimate::Animate>(); }
    void StopAnimate() const { Walk<IListenerStopAnimate, &IListenerStopAnimate::StopAnimate>(); }
    void Clear() const { Walk<IListenerClear, &IListenerClear::Clear>(); }
    void DisableObjects() const { Walk<IListenerDisableObjects, &IListenerDisableObjects::DisableObjects>(); }
    void ButtonNext() const { Walk<IListenerButtonNext, &IListenerButtonNext::ButtonNext>(); }
    void Back() const { Walk<IlistenerBack, &IlistenerBack::Back>(); }

    // Asset files: {"_objects": ["AssetName", null, ...]}.
    void Load(engine::AssetReader& reader)
        requires(!std::is_base_of_v<engine::Object, T>)
    {
        reader.Optional("_objects", _objects);
    }

private:
    static T* Get(const Entry& entry) {
        if constexpr (std::is_pointer_v<Entry>) return entry;
        else return entry.Get();
    }

    // The count is taken once, as the list stood when the event began; the bound on the live
    // size only matters if a listener shortens the list it is being called from.
    template <class I, void (I::*Op)()>
    void Walk() const {
        const std::size_t count = _objects.size();
        for (std::size_t i = 0; i < count && i < _objects.size(); ++i) {
            if (auto* listener = dynamic_cast<I*>(Get(_objects[i]))) (listener->*Op)();
        }
    }
};
