#pragma once

#include <memory>

#include "ui/widget/CanView.h"

namespace ui {

/// What a can holds, and what it takes to open it. Sends COMPLETE when the player confirms and can
/// pay; the slot then acts. A tap beside it closes it, but the back key does not.
class PopCan : public CanView {
public:
    static std::shared_ptr<PopCan> create();
    /// Closes the open one, if any.
    static void remove();

    void init(int slot, const framework::CanRecord& record);

protected:
    void setUp() override;
    void refresh() override;

private:
    void confirm();
    void offerVideo();
};

}  // namespace ui
