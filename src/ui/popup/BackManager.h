#pragma once

#include "engine/event/EventDispatcher.h"

namespace ui {

/// Decides what one press of the back key does.
class BackManager {
public:
    /// Sends CANCEL at the start of every press.
    static engine::EventDispatcher& dispatcher();
    /// For a listener of CANCEL that takes the press for itself.
    static void stopBack();

    static void back();
};

}  // namespace ui
