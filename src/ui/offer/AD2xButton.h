#pragma once

#include "ui/offer/AD2xOffer.h"

namespace ui {

/// Starts a span of double gold.
class AD2xButton : public AD2xOffer {
public:
    static constexpr int GET_TIME = 5 * 60 * 1000;

protected:
    void setUp() override { offer(TYPE_AD, GET_TIME); }

private:
    static constexpr std::string_view TYPE_AD = "adx2";

    bool isWanted(int msLeft) const override { return msLeft <= 0; }
};

}  // namespace ui
