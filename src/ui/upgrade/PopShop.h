#pragma once

#include <memory>

#include "engine/symbol/Clip.h"

namespace ui {

/// The door to PopUpgrade. It is not on the popup stack: the back key ignores it.
class PopShop : public engine::Clip {
public:
    /// Replaces the one that is open.
    static std::shared_ptr<PopShop> create();

protected:
    void setUp() override;
};

}  // namespace ui
