#pragma once

#include "ui/popup/Popup.h"

namespace ui {

/// Asks whether to quit the app.
class PopExit : public Popup {
public:
    /// Null when the question is already open.
    static std::shared_ptr<PopExit> create(engine::Sprite& parent = framework::Framework::root());
    static std::shared_ptr<PopExit> pop() { return findOpen<PopExit>(); }

protected:
    void setUp() override;
};

}  // namespace ui
