#pragma once

#include "engine/core/Geometry.h"
#include "engine/image/Bitmap.h"

namespace engine {

class DisplayObject;

/// Turns display objects into pixels. The host provides one to the app.
class Screen {
public:
    virtual ~Screen() = default;

    /// `area` of the object, in its own coordinates, over black in an opaque bitmap.
    virtual Bitmap capture(const DisplayObject& object, const Rect& area, int width,
                           int height) = 0;
};

}  // namespace engine
