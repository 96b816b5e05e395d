#pragma once

#include <memory>

#include "ui/upgrade/UpgradeList.h"

namespace ui {

/// Every kind of upgrade but the giant's. It is not on the popup stack: the back key ignores it.
class PopUpgrade : public UpgradeList {
public:
    /// Replaces the one that is open.
    static std::shared_ptr<PopUpgrade> create();

protected:
    void setUp() override;
};

}  // namespace ui
