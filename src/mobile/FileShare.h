#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventDispatcher.h"
#include "engine/image/Bitmap.h"

namespace mobile {

/// A message with the link to the game's page below it.
std::string withGameLink(std::string_view message);

/// Android's share of a picture, by way of a file. Sends COMPLETE when the player is back.
class FileShare : public engine::EventDispatcher {
public:
    /// Needs the storage permission. If the file cannot be written, nothing is shared or reported.
    void share(const engine::Bitmap& picture, const std::string& fileName, const std::string& text,
               const std::string& analyticsName);
};

}  // namespace mobile
