#include "ui/widget/Column.h"

#include "engine/display/InputEvent.h"

namespace ui {

void Column::setUp() {
    for (const auto& button : children()) places.push_back(button->y);
    closeUp();
    // A button hides itself in its own handler of the click, which comes before this one.
    listen(*this, engine::PointerEvent::CLICK, [this] { closeUp(); });
}

void Column::closeUp() {
    auto place = places.begin();
    for (const auto& button : children()) {
        if (button->visible) button->y = *place++;
    }
}

}  // namespace ui
