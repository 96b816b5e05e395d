#pragma once

#include "ui/popup/Popup.h"

namespace ui {

/// Offers a fever in return for sharing a picture. The very first fever is free.
class PopGift : public Popup {
public:
    /// Gives the open one if there is one.
    static std::shared_ptr<PopGift> create();
    static std::shared_ptr<PopGift> pop() { return findOpen<PopGift>(); }

protected:
    void setUp() override;

private:
    void share();
};

}  // namespace ui
