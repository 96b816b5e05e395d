/*
 * Finds the character among the part's ancestors, follows its CHANGE event and stops on the frame
 * that its look names. The character is held weakly, so a part never keeps its own ancestor alive.
 */
#include "ui/character/CustomPart.h"

#include "ui/character/CustomCharacter.h"

namespace ui {
namespace {

constexpr int kSearchDepth = 7;

}  // namespace

void CustomPart::setUp() {
    stop();
    touchable = false;
    if (auto* character = findCharacter()) {
        char_ = weakOf(*character);
        listen(*character, engine::Event::CHANGE, [this] { update(); });
    }
    update();
}

void CustomPart::update() {
    const auto character = char_.lock();
    // Without a character or a label, the frame stays as it is.
    if (character && !label.empty()) gotoAndStop(character->customData.part(label));
}

CustomCharacter* CustomPart::findCharacter() const {
    Sprite* holder = parent();
    for (int level = 0; holder && level < kSearchDepth; ++level, holder = holder->parent()) {
        if (auto* character = dynamic_cast<CustomCharacter*>(holder)) return character;
    }
    return nullptr;
}

}  // namespace ui
