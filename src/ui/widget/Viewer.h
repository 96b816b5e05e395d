#pragma once

#include <string_view>

#include "engine/symbol/Clip.h"

namespace progress {
class GoldManager;
}

namespace ui {

/// A counter that keeps a text field in step with one of the player's currencies.
class Viewer : public engine::Clip {
protected:
    using Amount = int (progress::GoldManager::*)() const;
    void follow(std::string_view field, engine::EventType change, Amount amount);
};

class ViewerGold : public Viewer {
protected:
    void setUp() override;
};

class ViewerGem : public Viewer {
protected:
    void setUp() override;
};

}  // namespace ui
