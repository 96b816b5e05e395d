#pragma once

#include <string>

#include "ui/popup/Popup.h"

namespace ui {

/// A yes-or-no question. Sends COMPLETE on yes, before it closes; the back key means no.
class PopAsk : public Popup {
public:
    static std::shared_ptr<PopAsk> create();

    void msg(std::string text);

    /// The play count that prompted it. Unless this is 0, the answer is logged.
    int need = 0;
    bool result = false;

protected:
    void setUp() override;

private:
    void offerButtons(bool offered);
    void logAnswer() const;
};

}  // namespace ui
