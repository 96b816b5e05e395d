#pragma once

#include <string>

#include "framework/Localizing.h"
#include "progress/Catalogue.h"

namespace ui {

/// A drill's gold bonus in words, by catalogue index; empty when it has none.
inline std::string drillBonusText(int index) {
    const auto* drill = progress::Catalogue::getObject(index);
    if (!drill || drill->buff_gold == 0) return {};
    return framework::Localizing::get("buff_gold", drill->buff_gold);
}

}  // namespace ui
