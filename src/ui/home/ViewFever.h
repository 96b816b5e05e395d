#pragma once

#include "ui/home/WaitPanel.h"
#include "ui/popup/PopFever.h"

namespace ui {

/// Shows that a fever is ready, or how long it is until the next.
class ViewFever : public WaitPanel {
public:
    void update() override {
        const double left = PopFever::getNeedTime();
        gotoAndStop(left > 0 ? "wait" : "ready");
        if (left > 0) countDown(left);
    }
};

}  // namespace ui
