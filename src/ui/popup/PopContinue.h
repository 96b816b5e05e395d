#pragma once

#include "ui/popup/PauseHold.h"
#include "ui/popup/Popup.h"

namespace ui {

/// Offers the dead pet another life for a video, which the game-over popup plays later.
/// Sends either CONNECT, when the run goes on, or COMPLETE, when it is over.
class PopContinue : public Popup {
public:
    static std::shared_ptr<PopContinue> create();

    /// The player owes the video of a continue. It is not saved.
    static bool& isStartAd();

protected:
    void setUp() override;

private:
    void accept();
    void decline();

    PauseHold pause_;
    engine::Handle declining_;
};

}  // namespace ui
