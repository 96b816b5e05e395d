#include "ui/popup/Popup.h"

namespace ui {

Popup::Popup() : stack_(engine::shared<Stack>().shared_from_this()) {
    stack_->ar_pop.push_back(this);
}

Popup::~Popup() {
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
    const auto alive = sharedOf(*this);
    removeFromParent();
    std::erase(stack_->ar_pop, this);
}

}  // namespace ui
