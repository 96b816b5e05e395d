/*
 * Fills a carousel with one item for each body row of the catalogue and updates their cages
 * whenever the inventory changes. A new focus starts the animation of that pet and stops the
 * others, and each enabled frame hides the items that are too far to the side.
 */
#include "ui/home/CustomScroll.h"

#include "engine/symbol/Library.h"
#include "progress/InvenManager.h"
#include "ui/character/CharacterTween.h"
#include "ui/character/CustomCharacter.h"

namespace ui {
namespace {

using progress::InvenManager;

constexpr double kFirstScale = 0.5;
constexpr double kLeftmostShown = -360;
constexpr double kRightmostShown = 350;

CustomCharacter& petOf(const engine::Clip& item) {
    return item.child<CustomCharacter>("pet");
}

}  // namespace

void CustomScroll::setUp() {
    // The base creates the list that addItem() fills, so it has to run first.
    Carousel::setUp();
    for (const auto& row : InvenManager::CONFIG) {
        if (row.type != InvenManager::TYPE_BODY) continue;
        auto item = engine::instantiate("Res_mc_pet_unlock");
        item->setScale(kFirstScale);
        petOf(*item).customData.setBody(row.no);
        addItem(std::move(item), row.index);
    }
    listen(InvenManager::getInstance(), engine::Event::CHANGE, [this] { updateCages(); });
    updateCages();
}

void CustomScroll::autoScroll() {
    const int equipped = InvenManager::getInstance().customData.body();
    int position = 0;
    for (const Item& item : items()) {
        // What is equipped is known by body number, so the catalogue index is converted before the
        // comparison. Without a match the list stays where it is.
        if (InvenManager::getNumber(item.index) == equipped) return jumpTo(position);
        ++position;
    }
}

void CustomScroll::onFocusChange() {
    for (const auto& [clip, index] : items()) {
        auto& body = petOf(*clip).child<CharacterTween>("mc");
        if (index == getIndex()) {
            body.tween();
        } else {
            body.stopTween();
        }
    }
}

void CustomScroll::onMove() {
    for (const auto& [clip, _] : items()) {
        // With the list at -100, the item at 400 has its place at 300 and shows, while the one at
        // 500 comes to 400 and is hidden.
        const double place = clip->x + listX();
        clip->visible = place > kLeftmostShown && place < kRightmostShown;
    }
}

void CustomScroll::updateCages() const {
    for (const auto& [clip, index] : items()) clip->child("cage").visible = !isOwned(index);
}

}  // namespace ui
