/*
 * Lists the first six kinds of upgrade and answers a row's CANCEL with a lack-of-gold notice tied
 * to that row's picture.
 */
#include "ui/upgrade/SceneUpgrade.h"

#include "ui/fx/NotEnough.h"

namespace ui {
namespace {

constexpr int kRows = 6;
constexpr double kLeft = 20;
constexpr double kPitch = 168;

}  // namespace

void SceneUpgrade::setUp() {
    addRows(kRows, kLeft, kPitch);
    for (const auto& row : ar_slot) {
        listen(*row, engine::Event::CANCEL, [this, &picture = row->child("img")] {
            showNotEnough(*this, Lack::gold, picture, SlotUpgrade::kShakePower);
        });
    }
}

}  // namespace ui
