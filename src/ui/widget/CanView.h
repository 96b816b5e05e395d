#pragma once

#include "engine/symbol/Clip.h"
#include "framework/SaveObject.h"

namespace ui {

/// What a slot and its popup have in common: they show one can and refresh every second. Their
/// frames are labelled with the can's states.
class CanView : public engine::Clip {
protected:
    void setUp() override;
    virtual void refresh() = 0;

    std::string_view state() const;
    /// The gems it takes to open the can now.
    int price() const;

    /// On the frame "exist".
    void showWait();
    /// On the frame "progress".
    void showPrice();
    void showPremium();

    int index = 0;
    std::optional<framework::CanRecord> data;
};

}  // namespace ui
