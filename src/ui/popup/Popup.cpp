/*
 * Tracks dialogs in two lists: the stack of Popup objects, which close() works on from the top,
 * and weak references to whatever showPopup() put up, which isPopup() consults as well.
 */
#include "ui/popup/Popup.h"

#include <algorithm>

namespace ui {
namespace {

// The popups that are plain clips share no class to tell them by.
struct Shown {
    std::vector<std::weak_ptr<engine::DisplayObject>> popups;
};

}  // namespace

Popup::Popup() : stack_(engine::shared<Stack>().shared_from_this()) {
    stack_->ar_pop.push_back(this);
}

Popup::~Popup() {
    // Does nothing after remove(), which has already taken the popup off the stack.
    std::erase(stack_->ar_pop, this);
}

std::size_t Popup::getLength() {
    return engine::shared<Stack>().ar_pop.size();
}

void Popup::close() {
    const auto& open = engine::shared<Stack>().ar_pop;
    if (!open.empty() && !open.back()->lock_close) open.back()->remove();
}

void Popup::remove() {
    // Leaving the parent may drop the last other reference, and stack_ is still needed after that.
    const auto alive = sharedOf(*this);
    removeFromParent();
    std::erase(stack_->ar_pop, this);
}

bool isPopup(const engine::DisplayObject& object) {
    if (dynamic_cast<const Popup*>(&object)) return true;
    return std::ranges::any_of(engine::shared<Shown>().popups, [&object](const auto& popup) {
        // An expired entry locks to null, which matches no object.
        return popup.lock().get() == &object;
    });
}

void putOnTop(const std::shared_ptr<engine::DisplayObject>& popup) {
    auto& shown = engine::shared<Shown>().popups;
    std::erase_if(shown, [](const auto& earlier) { return earlier.expired(); });
    shown.push_back(popup);
    framework::Framework::root().addChild(popup);
}

}  // namespace ui
