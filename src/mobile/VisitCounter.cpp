/*
 * Loads the counter's picture at once and then every minute into a hidden sprite on the root; the
 * request matters, not the picture.
 */
#include "mobile/VisitCounter.h"

#include "engine/core/AppState.h"
#include "framework/Framework.h"
#include "framework/Settings.h"
#include "mobile/LoadPicture.h"

namespace mobile {
namespace {

constexpr double kReloadMs = 60 * 1000;
constexpr engine::Point kOutOfSight{-999, -999};

struct Counter {
    std::shared_ptr<engine::Sprite> loader;
};

}  // namespace

void VisitCounter::init(const std::string& siteKey) {
    auto& loader = engine::shared<Counter>().loader;
    // The sprite doubles as the mark that init has run, so a second call changes nothing, even
    // with another key.
    if (loader) return;
    loader = framework::Framework::root().addChild(engine::make<engine::Sprite>());
    loader->setPosition(kOutOfSight);
    loader->visible = false;  // a large picture would reach the screen even from there

    const auto load = [loader, url = framework::settings().counter_server + "/cwidget/" + siteKey +
                                     "/ffffff000000.png"] {
        loadPicture(url, [loader](std::shared_ptr<engine::Image> picture) {
            // Emptied first, so pictures do not pile up and a failed load leaves the sprite empty.
            loader->removeChildren();
            if (picture) loader->addChild(std::move(picture));
        });
    };
    load();
    engine::appOwner().every(kReloadMs, load);
}

}  // namespace mobile
