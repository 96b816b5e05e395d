#pragma once

#include "ui/upgrade/UpgradeList.h"

namespace ui {

/// Every kind of upgrade, laid out like a tab of the home screen.
class SceneUpgrade : public UpgradeList {
protected:
    void setUp() override;
};

}  // namespace ui
