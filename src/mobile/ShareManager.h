#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/event/EventDispatcher.h"
#include "engine/image/Bitmap.h"

namespace mobile {

/// Shares one of the prepared pictures, on Android.
class ShareManager {
public:
    static constexpr std::string_view SITE_FB = "NetCounter.SITE_FB";
    static constexpr std::string_view SITE_TW = "NetCounter.SITE_TW";
    static constexpr std::string_view SITE_ANDOID = "NetCounter.SITE_ANDOID";

    /// Sends COMPLETE when the player is back from a share, finished or not.
    static engine::EventDispatcher& dispatcher();

    static void share(std::string_view site);
    /// Runs `func` once the storage permission is granted; gives up after three refusals.
    static void initPermission(std::function<void()> func);

    // The pictures and their text, which iOS hands to SimpleShareManager instead.
    static int pictureCount();
    static const engine::Bitmap& picture(int index);
    static std::string message();
};

}  // namespace mobile
