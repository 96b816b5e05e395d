#pragma once

#include "ui/offer/AD2xButton.h"

namespace ui {

/// Lengthens a span of double gold that is nearly over.
class AD2xMoreButton : public AD2xOffer {
public:
    static constexpr int GET_TIME = 30 * 60 * 1000;

protected:
    void setUp() override {
        offer(TYPE_AD, GET_TIME);
        every(kCheckMs, [this] { update(); });
    }

private:
    static constexpr std::string_view TYPE_AD = "adx2more";
    static constexpr double kCheckMs = 1000;

    bool isWanted(int msLeft) const override {
        return msLeft > 0 && msLeft <= AD2xButton::GET_TIME;
    }
};

}  // namespace ui
