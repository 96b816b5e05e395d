/*
 * Shows either the buy button or select and share, and lets the carousel select before SELECT goes
 * out to listeners.
 */
#include "ui/home/PickerScene.h"

#include "ui/home/Carousel.h"

namespace ui {

void PickerScene::showButtons(bool owned) const {
    child("btn_buy").visible = !owned;
    child("btn_ok").visible = owned;
    child("btn_share").visible = owned;
}

void PickerScene::select(const Carousel& carousel) {
    carousel.clickSelect();
    dispatchEvent(engine::Event::SELECT);
}

}  // namespace ui
