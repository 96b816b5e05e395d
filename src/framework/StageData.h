/*
 * Converts device pixels to logical points, each axis by its own scale: the width is measured
 * against 640, the height against 1050, which is the stage plus the banner.
 */
#pragma once

#include "engine/core/Geometry.h"

namespace framework {

/// The logical stage, and how it is stretched over the device's screen.
struct StageData {
    static constexpr double stageWidth = 640;
    static constexpr double stageHeight = 960;
    static constexpr double bannerHeight = 90;
    static constexpr double fullHeight = stageHeight + bannerHeight;
    static constexpr engine::Point centre{stageWidth / 2, stageHeight / 2};

    static double moniterWidth();
    static double moniterHeight();
    static double scaleX() { return moniterWidth() / stageWidth; }
    static double scaleY() { return moniterHeight() / fullHeight; }

    // On a screen of 1280 by 2100 both scales are 2, so pixel (640, 1050) is point (320, 525).
    static engine::Point toPoints(engine::Point pixels) {
        return {pixels.x / scaleX(), pixels.y / scaleY()};
    }
};

}  // namespace framework
