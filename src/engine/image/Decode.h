#pragma once

#include <string_view>

#include "engine/image/Bitmap.h"

namespace engine {

/// For a picture from outside the game: only PNG and JPEG, and only if its header promises no
/// side longer than `maxSide` and no more than `maxPixels`. Anything else gives an empty bitmap.
Bitmap decodePicture(std::string_view bytes, int maxSide, int maxPixels);

}  // namespace engine
