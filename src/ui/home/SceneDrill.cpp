/*
 * Redraws the buttons, meter and bonus text for the drill in focus, and equips it from either the
 * button or the scroll's own COMPLETE. Buying is left to the scroll; its false answer is shown
 * here as a lack of gold.
 */
#include "ui/home/SceneDrill.h"

#include "engine/display/TextField.h"
#include "framework/Framework.h"
#include "framework/GameSound.h"
#include "framework/Localizing.h"
#include "ui/character/DrillMeter.h"
#include "ui/fx/NotEnough.h"
#include "ui/popup/Boast.h"
#include "ui/popup/BonusText.h"

namespace ui {

using engine::Event;
using framework::Localizing;

void SceneDrill::setUp() {
    listen(drillScroll(), Event::CHANGE, [this] { update(); });
    listen(drillScroll(), Event::COMPLETE, [this] { equip(); });
    // The memo is set as finished text, so it has to be set again when Localizing reports a
    // change.
    listen(Localizing::dispatcher(), Event::CHANGE, [this] { update(); });
    onClick("btn_ok", [this] { equip(); });
    onClick("btn_share", [] { boast("Drill"); });
    onClick("btn_buy", [this] {
        if (!drillScroll().buy()) showNotEnough(*this, Lack::gold, child("btn_buy"));
    });
    update();
}

void SceneDrill::update() const {
    const int index = drillScroll().getIndex();
    showButtons(drillScroll().isHave());
    child<DrillMeter>("drillMeter").init(index);
    child<engine::TextField>("tf_memo").setText(drillBonusText(index));
}

void SceneDrill::equip() {
    framework::Framework::sound().hit();
    select(drillScroll());
}

}  // namespace ui
