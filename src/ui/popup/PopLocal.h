#pragma once

#include "ui/popup/Popup.h"

namespace ui {

/// The choice of language. Sends CLOSE when one was picked.
class PopLocal : public Popup {
public:
    static std::shared_ptr<PopLocal> create();

protected:
    void setUp() override;

private:
    void pick(std::string_view language);
};

}  // namespace ui
