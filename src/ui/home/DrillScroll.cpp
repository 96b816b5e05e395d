/*
 * Lists the drills in catalogue order up to the first that is not owned, and sells the one in
 * focus. After a sale the list grows by the next drill and a popup opens; CHANGE goes out at once,
 * COMPLETE when the popup leaves the stage.
 */
#include "ui/home/DrillScroll.h"

#include <string>

#include "engine/symbol/Library.h"
#include "framework/Framework.h"
#include "framework/GameSound.h"
#include "mobile/FlurryManager.h"
#include "progress/GoldManager.h"
#include "progress/InvenManager.h"
#include "ui/character/CustomCharacter.h"
#include "ui/home/DrillPrice.h"
#include "ui/popup/HideBehind.h"
#include "ui/popup/PopNewDrill.h"

namespace ui {

using engine::Event;
using framework::Framework;
using progress::InvenManager;

void DrillScroll::setUp() {
    Carousel::setUp();
    addDrills();
}

const engine::DisplayObject& DrillScroll::dragSpace() const {
    // Root coordinates do not shift when the carousel or its screen moves.
    return Framework::root();
}

void DrillScroll::addDrills() {
    int toSkip = count();
    for (const auto& row : InvenManager::CONFIG) {
        // The counter goes down only on drill rows, to pass those already listed. With three
        // listed, the fourth is added even if the third is not owned, so a further call belongs
        // after a sale.
        if (row.type != InvenManager::TYPE_DRILL || toSkip-- > 0) continue;
        auto item = engine::instantiate<CustomCharacter>("Res_drillDisplay");
        item->customData.setDrill(row.no);
        item->child<DrillPrice>("price").init(row.index);
        addItem(std::move(item), row.index);
        if (!isOwned(row.index)) return;
    }
}

void DrillScroll::autoScroll() {
    int lastOwned = 1;
    int position = 0;
    for (const Item& item : items()) {
        if (isOwned(item.index)) lastOwned = position;
        ++position;
    }
    // With every drill owned this is one past the end: for five drills x becomes -1000, and the
    // next enabled frame clamps it to -800.
    jumpTo(lastOwned + 1);
}

bool DrillScroll::buy() {
    const int index = getIndex();
    const int price = InvenManager::getObject(index)->pay;
    auto& purse = progress::GoldManager::getInstance();
    if (purse.gold() < price) return false;

    purse.addGold(-price);
    Framework::sound().cashreg();
    InvenManager::getInstance().getItem(index);
    InvenManager::getInstance().equip(index);
    addDrills();
    celebrate(index);
    dispatchEvent(Event::CHANGE);
    mobile::FlurryManager::action("drill-buy-" + std::to_string(index));
    return true;
}

void DrillScroll::celebrate(int index) {
    const auto popup = PopNewDrill::create();
    popup->init(index);
    hideBehind(*parent(), *popup);
    listenOnce(*popup, Event::REMOVED_FROM_STAGE, [this] { dispatchEvent(Event::COMPLETE); });
}

}  // namespace ui
