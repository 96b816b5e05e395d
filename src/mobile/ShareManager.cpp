/*
 * Picks a random frame of the share clip, draws it into a bitmap and shares it with a message once
 * the storage permission is held. The index is chosen at once but the drawing waits in the
 * callback, so a refusal costs no drawing. The clip, the bitmaps drawn so far and the text live in
 * one shared Gallery.
 */
#include "mobile/ShareManager.h"

#include <fmt/core.h>

#include <map>

#include "device/Device.h"
#include "device/Sharing.h"
#include "engine/core/Random.h"
#include "engine/display/Screen.h"
#include "engine/symbol/Library.h"
#include "framework/Framework.h"
#include "framework/Localizing.h"
#include "mobile/FileShare.h"

namespace mobile {
namespace {

constexpr int kMostRequests = 3;
constexpr double kAskAgainMs = 1000;

struct Gallery {
    std::shared_ptr<engine::Clip> mc = engine::instantiate("Res_mc_share");
    std::map<int, engine::Bitmap> drawn;
    // Read once, when the gallery is made, so later shares keep the text of that moment.
    std::string share_msg = ShareManager::message();
};

// A type of its own gets its own shared instance, which keeps these events apart from those of the
// in-game share.
struct PictureShare : FileShare {};

// Requests run with 3, 2 and then 1 left, a second after each refusal. After the last refusal
// `func` is dropped and its caller is not told.
void askPermission(std::function<void()> func, int requestsLeft) {
    try {
        device::current().sharing->requestStoragePermission([=](bool granted) {
            if (granted) {
                func();
            } else if (requestsLeft > 1) {
                engine::appOwner().after(kAskAgainMs,
                                         [=] { askPermission(func, requestsLeft - 1); });
            }
        });
    } catch (const device::ServiceError&) {
        // As good as a last refusal: the share is dropped.
    }
}

}  // namespace

engine::EventDispatcher& ShareManager::dispatcher() {
    return engine::shared<PictureShare>();
}

void ShareManager::share(std::string_view site) {
    if (!framework::Framework::isAndroid()) return;
    const int index = engine::randomBelow(pictureCount());
    initPermission([index, event = fmt::format("share-{}", site)] {
        engine::shared<PictureShare>().share(picture(index),
                                             fmt::format("image_for_share_{}.jpg", index),
                                             engine::shared<Gallery>().share_msg, event);
    });
}

void ShareManager::initPermission(std::function<void()> func) {
    const auto& sharing = device::current().sharing;
    if (!sharing) return;
    if (sharing->hasStoragePermission()) {
        func();
    } else {
        askPermission(std::move(func), kMostRequests);
    }
}

int ShareManager::pictureCount() {
    return engine::shared<Gallery>().mc->totalFrames();
}

const engine::Bitmap& ShareManager::picture(int index) {
    auto& gallery = engine::shared<Gallery>();
    // A new index gets an empty bitmap, which marks it as not drawn yet. References into a map
    // survive later insertions, so the returned one stays good while other pictures are added.
    engine::Bitmap& bitmap = gallery.drawn[index];
    if (bitmap.empty()) {
        // Frames count from 1 and indexes from 0, so index 0 is frame 1.
        gallery.mc->gotoAndStop(index + 1);
        // The scenery runs past the picture's edges, so the clip's own bounds are too wide.
        const engine::Rect area = gallery.mc->child("area").bounds();
        bitmap = engine::shared<engine::Screen>().capture(
            *gallery.mc, area, static_cast<int>(area.width), static_cast<int>(area.height));
    }
    return bitmap;
}

std::string ShareManager::message() {
    return withGameLink(framework::Localizing::get("ShareManager-msg"));
}

}  // namespace mobile
