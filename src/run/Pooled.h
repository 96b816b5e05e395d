#pragma once

#include "engine/core/AppState.h"
#include "engine/display/DisplayObject.h"
#include "framework/util/ObjectPool.h"

namespace run {

/// Gives a display class its pool.
template <class T>
class Pooled {
public:
    /// An idle or new instance, which goes back by itself when it leaves the stage.
    static std::shared_ptr<T> create() {
        auto object = pool().getInstance();
        object->listen(*object, engine::Event::REMOVED_FROM_STAGE,
                       [&self = *object] { pool().returnInstance(self); });
        return object;
    }

    static framework::ObjectPool<T>& pool() { return engine::shared<Pool>(); }

private:
    struct Pool : framework::ObjectPool<T> {
        Pool() { this->onCreate = engine::make<T>; }
    };
};

}  // namespace run
