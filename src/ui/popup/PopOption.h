#pragma once

#include "framework/util/GrayFilter.h"
#include "ui/popup/Popup.h"

namespace ui {

/// The settings, and the links to the maker's pages.
class PopOption : public Popup {
public:
    static constexpr engine::ColorMatrix FILTER = framework::GrayFilter::create();

    static std::shared_ptr<PopOption> create();
    static std::shared_ptr<PopOption> pop() { return findOpen<PopOption>(); }

protected:
    void setUp() override;

private:
    void openLanguages();
    void applyMute();
};

}  // namespace ui
