#pragma once

#include <string_view>

#include "framework/Localizing.h"
#include "mobile/ShareManagerInGame.h"

namespace ui {

/// Shares a screenshot with the news that the player has got this item.
inline void boast(std::string_view itemName) {
    using mobile::ShareManagerInGame;
    ShareManagerInGame::share(framework::Localizing::get("ShareManagerInGame-msg", itemName),
                              ShareManagerInGame::SITE_FB);
}

}  // namespace ui
