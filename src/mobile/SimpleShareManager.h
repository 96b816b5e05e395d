#pragma once

#include <string>

#include "engine/event/EventDispatcher.h"
#include "engine/image/Bitmap.h"

namespace mobile {

/// Opens the share sheet of iOS.
class SimpleShareManager {
public:
    static constexpr engine::EventType FAILED = "error";

    /// Sends COMPLETE, CANCEL or FAILED as the sheet closes.
    static engine::EventDispatcher& dispatch();

    static void share(const std::string& text, const engine::Bitmap& picture);
};

}  // namespace mobile
