#pragma once

#include <string_view>

#include "engine/symbol/Clip.h"

namespace ui {

/// One kind of upgrade with its buy button. Sends COMPLETE for a bought level, CANCEL for a
/// refused one.
class SlotUpgrade : public engine::Clip {
public:
    static constexpr double kShakePower = 10;

    /// By the kind's position in UpgradeManager::AR_TYPE.
    void init(int slot);

protected:
    void setUp() override;

private:
    int level() const;
    bool isMaxed() const;
    void draw() const;
    void refreshButton() const;
    void buy();

    std::string_view type_;
};

}  // namespace ui
