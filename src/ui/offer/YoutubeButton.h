/*
 * Offers 30 gems for the first visit to the YouTube page, which flag 60 marks as made in the save.
 */
#pragma once

#include "framework/Settings.h"
#include "ui/offer/VisitButton.h"

namespace ui {

class YoutubeButton : public VisitButton {
public:
    static const std::string& URL_YOUTUBE() { return framework::settings().links.youtube; }

protected:
    void setUp() override {
        offer({.url = URL_YOUTUBE(), .flag = 60, .gems = 30, .event = "game-option-youtube"});
    }
};

}  // namespace ui
