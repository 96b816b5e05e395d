/*
 * Lays a symbol over the stage until a button, the back key or a frame count closes it. `show`
 * creates the sheet, chained calls attach its buttons and answer, and each way out ends in
 * `close`, which sends CLOSE. The mode decides whether the sheet takes the keys and whether it
 * deactivates the app.
 */
#include "device/standin/Sheet.h"

#include "engine/core/AppState.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/symbol/Library.h"

namespace device {
namespace {

using engine::Event;
using engine::KeyEvent;
using engine::PointerEvent;
using engine::stage;

constexpr engine::Point kLayoutSize{640, 1050};
constexpr double kPressedScale = 0.95;

/// The newest dialog lies on top, so it must hear keys first.
struct Dialogs {
    // Not lowered on closing, so a new dialog outranks those still open: the third gets 3 even if
    // the second is gone.
    int opened = 0;
};

}  // namespace

Sheet& Sheet::show(std::string_view symbol, Mode mode) {
    Sheet& sheet = *stage().overlay().addChild(engine::make<Sheet>());
    sheet.open(symbol, mode);
    return sheet;
}

void Sheet::open(std::string_view symbol, Mode mode) {
    mode_ = mode;
    seeThrough = true;
    view_ = addChild(engine::instantiate(symbol)).get();
    fit();
    listen(stage(), Event::RESIZE, [this] { fit(); });
    if (mode == Mode::notice) return;

    listen(stage().overlay(), KeyEvent::KEY_DOWN, [this](Event& event) { onKey(event); },
           {.priority = ++engine::shared<Dialogs>().opened});
    if (mode == Mode::away) stage().deactivate();
}

void Sheet::fit() {
    // Each axis scales by itself, so the layout stretches: a stage of 1280 x 1050 gives 2 and 1.
    scaleX = stage().stageWidth() / kLayoutSize.x;
    scaleY = stage().stageHeight() / kLayoutSize.y;
}

void Sheet::onKey(Event& event) {
    // Stops every key, not just back, before older dialogs or the game hear it.
    event.stopImmediatePropagation();
    if (event.as<KeyEvent>().keyCode == KeyEvent::BACK) close();
}

void Sheet::setText(std::string_view field, std::string text) {
    view().child<engine::TextField>(field).setText(std::move(text));
}

Sheet& Sheet::closeOn(std::initializer_list<const char*> buttons) {
    for (const char* buttonName : buttons) {
        DisplayObject& button = view().child(buttonName);
        listen(button, PointerEvent::MOUSE_DOWN, [&button] { button.setScale(kPressedScale); });
        // Heard on the stage, as the pointer may leave the button before release and it would stay
        // small.
        listen(stage(), PointerEvent::MOUSE_UP, [&button] { button.setScale(1); });
        listen(button, PointerEvent::CLICK, [this, &button] { close(button.name); });
    }
    return *this;
}

Sheet& Sheet::then(engine::Owner& owner, Answer answer) {
    owner.listenOnce(*this, Event::CLOSE, [answer = std::move(answer)](Event& event) {
        answer(static_cast<Sheet*>(event.target)->button_);
    });
    return *this;
}

void Sheet::closeAfter(int frames) {
    listen(*this, Event::ENTER_FRAME, [this, frames]() mutable {
        // Counts down in the lambda's own copy; 0 or less closes on the first frame.
        if (--frames <= 0) close();
    });
}

void Sheet::close(std::string_view button) {
    // A closed sheet has no parent, so a second call does nothing and CLOSE isn't repeated.
    if (!parent()) return;
    // Leaving the parent may drop the last other reference; this one keeps the sheet alive to the
    // end of the method.
    const auto alive = sharedOf(*this);
    button_ = button;
    removeFromParent();
    dispatchEvent(Event::CLOSE);
    if (mode_ == Mode::away) stage().activate();
}

}  // namespace device
