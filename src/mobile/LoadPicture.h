#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Image.h"

namespace mobile {

/// Fetches a PNG or JPEG of modest size. `done` gets null for anything else, and for a failure.
void loadPicture(const std::string& url, std::function<void(std::shared_ptr<engine::Image>)> done);

}  // namespace mobile
