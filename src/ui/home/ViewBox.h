#pragma once

#include <string_view>

#include "ui/home/WaitPanel.h"

namespace ui {

/// The gem box: chicks fill it, it is claimed for gems, and then it cools down.
class ViewBox : public WaitPanel {
public:
    // Also the labels of its frames.
    static constexpr std::string_view STATE_READY = "ready";  ///< runs fill it
    static constexpr std::string_view STATE_COMPLETE = "complete";
    static constexpr std::string_view STATE_WAIT = "wait";

    /// The panel on the stage, or null.
    static ViewBox* getInstance();
    static std::string_view getState();

    void update() override;

protected:
    void setUp() override;
};

}  // namespace ui
