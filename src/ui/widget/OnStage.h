#pragma once

#include <memory>

#include "engine/core/AppState.h"
#include "engine/event/Owner.h"

namespace ui {

/// Remembers the latest display object of a class that has one at a time.
template <class T>
class OnStage {
public:
    static void set(T& object) {
        engine::shared<OnStage>().latest_ = engine::Owner::weakOf(object);
    }

    /// Null unless it is on the stage.
    static T* get() {
        const auto object = engine::shared<OnStage>().latest_.lock();
        return object && object->onStage() ? object.get() : nullptr;
    }

private:
    std::weak_ptr<T> latest_;
};

}  // namespace ui
