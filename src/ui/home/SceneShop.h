#pragma once

#include <memory>

#include "engine/symbol/Clip.h"
#include "ui/fx/PayOut.h"
#include "ui/widget/AppleScroll.h"

namespace ui {

/// The shop tab: gold packs and faster cans for gems, and the way to the coupon popup.
class SceneShop : public engine::Clip {
public:
    struct Offer {
        const char* button;
        int gems;
        int gives;  ///< gold, or the cans' speed
    };

protected:
    void setUp() override;

private:
    Clip& list() const { return child<Clip>("list"); }
    /// Takes the price, or else tells the player that gems are short.
    bool charge(const Offer& offer);
    void buyGold(const Offer& pack);
    void buyCanSpeed(const Offer& item);
    void greyBoughtItems() const;

    std::shared_ptr<AppleScroll> ap_;
    std::shared_ptr<PayOut> payOut_ = PayOut::create();
};

}  // namespace ui
