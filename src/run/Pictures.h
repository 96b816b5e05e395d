#pragma once

#include <memory>
#include <string_view>

#include "engine/display/Image.h"

namespace run {

/// A picture of the atlas, with its top left corner on the origin.
std::shared_ptr<engine::Image> picture(std::string_view texture, double scale = 1);
std::shared_ptr<engine::Image> centredPicture(std::string_view texture, double scale = 1);
/// A chick beating its wings, centred.
std::shared_ptr<engine::Image> flappingChick();

}  // namespace run
