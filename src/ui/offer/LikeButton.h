/*
 * Offers 10 gems for the first visit to the Facebook page, which flag 57 marks as made in the
 * save.
 */
#pragma once

#include "framework/Settings.h"
#include "ui/offer/VisitButton.h"

namespace ui {

class LikeButton : public VisitButton {
public:
    static const std::string& URL_FACEBOOK() { return framework::settings().links.facebook; }

protected:
    void setUp() override {
        offer({.url = URL_FACEBOOK(), .flag = 57, .gems = 10, .event = "game-option-like"});
    }
};

}  // namespace ui
