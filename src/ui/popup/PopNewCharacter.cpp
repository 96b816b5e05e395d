/*
 * Dresses the preview pet and its title from a catalogue index, and equips that pet on accept().
 * Call init() before the name or accept() is used, because an index left at 0 would name and equip
 * entry 0.
 */
#include "ui/popup/PopNewCharacter.h"

#include "framework/Localizing.h"
#include "progress/InvenManager.h"
#include "ui/character/CustomCharacter.h"
#include "ui/character/PetTitle.h"

namespace ui {

using progress::InvenManager;

std::shared_ptr<PopNewCharacter> PopNewCharacter::create() {
    return showPopup<PopNewCharacter>("Res_pop_new_character");
}

void PopNewCharacter::init(int petIndex) {
    index = petIndex;
    child<CustomCharacter>("pet").customData.setBody(InvenManager::getNumber(index));
    child<Sprite>("mc").child<PetTitle>("petTitle").init(index);
}

std::string PopNewCharacter::itemName() const {
    return framework::Localizing::get(fmt::format("pet_name_{}", index));
}

void PopNewCharacter::accept() {
    InvenManager::getInstance().equip(index);
    framework::Framework::logic().dressRunningPet();
}

}  // namespace ui
