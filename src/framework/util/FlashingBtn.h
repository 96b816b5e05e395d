#pragma once

#include "engine/display/DisplayObject.h"

namespace framework {

/// Pairs a picture with the button that it stands for. It keeps neither alive.
class FlashingBtn : public engine::EventDispatcher {
public:
    explicit FlashingBtn(engine::DisplayObject& shown, engine::DisplayObject* button = nullptr)
        : target(weakOf(shown)), btn(button ? weakOf(*button) : target) {}

    const std::weak_ptr<engine::DisplayObject> target;
    const std::weak_ptr<engine::DisplayObject> btn;
    double value = 0;
};

}  // namespace framework
