#pragma once

#include <memory>
#include <string_view>

#include "engine/core/AppState.h"
#include "ui/popup/Popup.h"

namespace ui {

/// Shows a popup in place of the one of its class that is open.
template <class T>
std::shared_ptr<T> showAlone(std::string_view symbol) {
    struct Open {
        std::weak_ptr<T> instance;
    };
    auto& instance = engine::shared<Open>().instance;
    if (const auto open = instance.lock()) open->removeFromParent();
    auto popup = showPopup<T>(symbol);
    instance = popup;
    return popup;
}

}  // namespace ui
