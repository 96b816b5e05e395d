#pragma once

#include <memory>

#include "ui/widget/CanView.h"

namespace ui {

class PayOut;

/// One of the four can slots. A tap opens the can's popup, or collects it when it is ready.
class SlotCan : public CanView {
public:
    static constexpr unsigned kFirstCanFlag = 7;  ///< set once a can has been collected

    void init(int slot);

protected:
    void setUp() override;
    void refresh() override;

private:
    void onTap();
    void act();
    void payReward();

    std::string_view prev_state;
    std::shared_ptr<PayOut> fm;
};

}  // namespace ui
