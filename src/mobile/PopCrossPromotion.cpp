/*
 * Loads an entry's picture and shows it in a popup fitted to the stage, with one button that opens
 * the link and one that closes. The picture is fetched before the popup is made, so a failed load
 * puts nothing on the stage. After that `open` hangs the picture, joins the stage, fits itself and
 * starts listening. Both buttons and the back key end in removeFromParent.
 */
#include "mobile/PopCrossPromotion.h"

#include <algorithm>
#include <limits>

#include "engine/display/Stage.h"
#include "engine/symbol/Library.h"
#include "framework/StageData.h"
#include "mobile/FlurryManager.h"
#include "mobile/LoadPicture.h"
#include "mobile/OpenLink.h"

namespace mobile {

using engine::KeyEvent;
using engine::PointerEvent;
using framework::StageData;

void PopCrossPromotion::create(const CrossPromotion::Entry& data) {
    const auto onPicture = [data](std::shared_ptr<engine::Image> picture) {
        if (picture) {
            engine::instantiate<PopCrossPromotion>("Res_popCross")->open(data, std::move(picture));
        } else if (data.str != "site") {
            // A missing picture is reported, except for the entry whose `str` is "site".
            CrossPromotion::errorPhase();
        }
    };
    if (isWebAddress(data.pic)) {
        loadPicture(data.pic, onPicture);
    } else {
        // An address that is not http or https takes the same path as a failed load.
        onPicture(nullptr);
    }
}

void PopCrossPromotion::open(const CrossPromotion::Entry& data,
                             std::shared_ptr<engine::Image> picture) {
    hang(std::move(picture));
    FlurryManager::action("CrossPromotion-" + data.str);
    engine::stage().addChild(sharedOf(*this));
    fit();

    listen(engine::stage(), engine::Event::RESIZE, [this] { fit(); });
    // The entry is copied into the handler, because the reference ends with the loading callback
    // while the popup lives on.
    listen(child("btn_ok"), PointerEvent::MOUSE_DOWN, [this, data] {
        FlurryManager::action("CrossPromotion-" + data.str + "-click");
        openLink(data.link);
        removeFromParent();
    });
    listen(child("btn_close"), PointerEvent::MOUSE_DOWN, [this] { removeFromParent(); });
    // The top priority lets onKey see the key first and stop it before the stage's other listeners
    // act on it.
    listen(engine::stage(), KeyEvent::KEY_DOWN, [this](engine::Event& event) { onKey(event); },
           {.priority = std::numeric_limits<int>::max()});
}

// A picture larger than the frame would hide the buttons.
void PopCrossPromotion::hang(std::shared_ptr<engine::Image> picture) {
    const engine::Rect frame = child("mc_frame").bounds();
    picture->pivot = {picture->width() / 2, picture->height() / 2};
    // The 1.0 keeps a small picture at its own size. In a frame of 400 by 600, a picture of 800 by
    // 600 gets min(1, 0.5, 1) = 0.5.
    picture->setScale(
        std::min({1.0, frame.width / picture->width(), frame.height / picture->height()}));
    picture->name = "loader";
    picture->touchable = false;
    addChild(std::move(picture));
}

void PopCrossPromotion::fit() {
    const double width = engine::stage().stageWidth();
    const double height = engine::stage().stageHeight();
    const double scale = std::min(width / StageData::stageWidth, height / StageData::stageHeight);
    // A stage without a size would lead to a division by zero below.
    if (scale <= 0) return;
    setScale(scale);
    setPosition({width / 2, height / 2});

    auto& shadow = child("mc_shadow");
    // width / scale is the stage's width in the popup's own units. On a stage 1280 wide at scale 2
    // the shadow must span 640, so one that is 320 wide doubles its scaleX. Working from the
    // current width lets a later resize correct the earlier result.
    shadow.scaleX *= width / scale / shadow.width();
    shadow.scaleY *= height / scale / shadow.height();
}

void PopCrossPromotion::onKey(engine::Event& event) {
    const int key = event.as<KeyEvent>().keyCode;
    if (key != KeyEvent::BACK && key != KeyEvent::BACKSPACE) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    removeFromParent();
}

}  // namespace mobile
