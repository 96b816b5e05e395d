#pragma once

#include <string_view>

#include "engine/event/EventDispatcher.h"

namespace mobile {

/// Shares a capture of the stage.
class ShareManagerInGame {
public:
    static constexpr std::string_view SITE_FB = "SITE_FB";
    static constexpr std::string_view SITE_TW = "SITE_TW";
    static constexpr std::string_view SITE_ANDOID = "SITE_ANDOID";

    /// Sends COMPLETE when the player is back from a share on Android.
    static engine::EventDispatcher& dispatcher();

    /// A share that fails is dropped; nothing is thrown.
    static void share(std::string_view msg, std::string_view type);
};

}  // namespace mobile
