/*
 * Captures the stage and shares it with a text and the game's link, as a file behind the storage
 * permission on Android and through the share sheet on iOS. The capture is taken before the
 * permission is asked for, so it shows the moment of the share and not the one after the answer.
 */
#include "mobile/ShareManagerInGame.h"

#include <fmt/core.h>

#include "device/Device.h"
#include "engine/display/Screen.h"
#include "engine/display/Stage.h"
#include "engine/time/Clock.h"
#include "framework/Framework.h"
#include "framework/StageData.h"
#include "mobile/FileShare.h"
#include "mobile/ShareManager.h"
#include "mobile/SimpleShareManager.h"

namespace mobile {
namespace {

using framework::Framework;
using framework::StageData;

struct CaptureShare : FileShare {};

/// All above the banner, whatever the size of the screen.
engine::Bitmap captureStage() {
    // The area grows with the screen but the bitmap does not: at a scaleX of 2 the area is twice
    // stageWidth wide, while the result stays stageWidth pixels wide.
    const engine::Rect area{0, 0, StageData::stageWidth * StageData::scaleX(),
                            StageData::stageHeight * StageData::scaleY()};
    return engine::shared<engine::Screen>().capture(engine::stage(), area,
                                                    static_cast<int>(StageData::stageWidth),
                                                    static_cast<int>(StageData::stageHeight));
}

}  // namespace

engine::EventDispatcher& ShareManagerInGame::dispatcher() {
    return engine::shared<CaptureShare>();
}

void ShareManagerInGame::share(std::string_view msg, std::string_view type) {
    if (!device::current().sharing) return;
    const std::string text = withGameLink(msg);
    if (Framework::isAndroid()) {
        // The shared pointer lets copies of the callback, made while the permission is asked for
        // again, use one bitmap. The clock's time in the name sets a later capture apart from this
        // one.
        ShareManager::initPermission(
            [text, capture = std::make_shared<engine::Bitmap>(captureStage()),
             name = fmt::format("Dugmore_{:.0f}.jpg", engine::clock().date()),
             event = fmt::format("shere-{}", type)] {
                engine::shared<CaptureShare>().share(*capture, name, text, event);
            });
    } else if (Framework::isIOS()) {
        SimpleShareManager::share(text, captureStage());
    }
}

}  // namespace mobile
