/*
 * Writes a picture as a JPEG to the documents folder, hands that file to the device's share dialog
 * and reports the share to the analytics. The device must have a sharing service, as it is used
 * unchecked.
 */
#include "mobile/FileShare.h"

#include "device/Device.h"
#include "device/Sharing.h"
#include "engine/display/Stage.h"
#include "framework/Settings.h"
#include "mobile/FlurryManager.h"

namespace mobile {
namespace {

constexpr int kJpegQuality = 70;
constexpr const char* kTitle = "Burrow Hen";

}  // namespace

std::string withGameLink(std::string_view message) {
    return std::string(message) + '\n' + framework::settings().links.game_page;
}

void FileShare::share(const engine::Bitmap& picture, const std::string& fileName,
                      const std::string& text, const std::string& analyticsName) {
    device::Sharing& sharing = *device::current().sharing;
    const auto file = sharing.documents() / fileName;
    if (!picture.saveJpeg(file, kJpegQuality)) return;

    sharing.shareImage(file, kTitle, text);
    FlurryManager::action(analyticsName);
    // The return is noticed by the stage's next ACTIVATE, whether or not the player really shared.
    // It is heard once, so later returns to the game send nothing.
    listenOnce(engine::stage(), engine::Event::ACTIVATE,
               [this] { dispatchEvent(engine::Event::COMPLETE); });
}

}  // namespace mobile
