#pragma once

#include "ui/popup/Popup.h"

namespace ui {

/// A card with the equipped pet and drill and every bonus in force. A tap anywhere closes it.
class PopInfo : public Popup {
public:
    static std::shared_ptr<PopInfo> create();

    int index_drill = 0;

protected:
    void setUp() override;

private:
    void showMemo();
    void fitCard(double memoHeight);
};

}  // namespace ui
