/*
 * Follows the carousel, redrawing the buttons, price and title for the pet in focus. A purchase
 * checks ownership, then gems, takes the price and hands the pet's index to the mystery box popup.
 * Until that popup leaves the stage, the tab hides its own parts and ignores the carousel.
 */
#include "ui/home/SceneCustom.h"

#include <string>

#include "engine/display/TextField.h"
#include "framework/Framework.h"
#include "framework/GameSound.h"
#include "framework/Localizing.h"
#include "mobile/FlurryManager.h"
#include "progress/Catalogue.h"
#include "progress/GoldManager.h"
#include "ui/character/PetTitle.h"
#include "ui/fx/NotEnough.h"
#include "ui/popup/Boast.h"
#include "ui/popup/PopMysteryBox.h"

namespace ui {
namespace {

using engine::Event;
using framework::Framework;

int priceOf(int index) {
    return progress::Catalogue::getObject(index)->pay;
}

}  // namespace

void SceneCustom::setUp() {
    // Set-up draws nothing itself; the first drawing waits for a CHANGE from the carousel.
    listen(customScroll(), Event::CHANGE, [this] { update(); });
    onClick("btn_ok", [this] {
        Framework::sound().chick();
        select(customScroll());
    });
    onClick("btn_share", [this] {
        boast(framework::Localizing::get("pet_name_" + std::to_string(customScroll().getIndex())));
    });
    onClick("btn_buy", [this] { buy(); });
}

void SceneCustom::update() const {
    if (revealing_) return;  // a drag on the popup still turns the hidden carousel
    const int index = customScroll().getIndex();
    showButtons(customScroll().isHave());
    child<Sprite>("btn_buy").child<engine::TextField>("tf").setText(std::to_string(priceOf(index)));
    child<PetTitle>("petTitle").init(index);
}

void SceneCustom::buy() {
    // A goal can unlock the pet while its price is showing.
    if (customScroll().isHave()) return update();

    const int index = customScroll().getIndex();
    auto& purse = progress::GoldManager::getInstance();
    if (purse.gem() < priceOf(index)) return showNotEnough(*this, Lack::gem, child("btn_buy"));

    purse.addGem(-priceOf(index));
    mobile::FlurryManager::action("custom-buy-gold");
    Framework::sound().cashreg();
    const auto reveal = PopMysteryBox::create(index);
    setRevealing(true);
    // Hiding ends before update(), which would otherwise return at once. The update is needed
    // because setRevealing(false) shows the buy button again whether or not the pet is owned.
    listenOnce(*reveal, Event::REMOVED_FROM_STAGE, [this] {
        setRevealing(false);
        update();
    });
}

void SceneCustom::setRevealing(bool revealing) {
    revealing_ = revealing;
    // Select and share are not listed: showButtons() has them hidden whenever the buy button is
    // up.
    for (const char* part : {"petTitle", "customScroll", "btn_buy", "label"}) {
        child(part).visible = !revealing;
    }
}

}  // namespace ui
