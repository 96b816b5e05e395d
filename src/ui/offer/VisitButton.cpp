/*
 * Opens a page on every click and pays gems for the first one only, which a flag in the save
 * remembers. The flag is set at the click, while the gems become a debt that is settled later: a
 * second after the return to the app on Android, two seconds after the click elsewhere.
 */
#include "ui/offer/VisitButton.h"

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "framework/GameData.h"
#include "framework/GameSound.h"
#include "mobile/FlurryManager.h"
#include "mobile/OpenLink.h"
#include "progress/Debt.h"
#include "progress/GoldManager.h"
#include "ui/fx/FxGold.h"
#include "ui/fx/TwBase.h"

namespace ui {
namespace {

using engine::appOwner;
using framework::Framework;

constexpr double kAfterReturnMs = 1000;
constexpr double kAfterClickMs = 2000;
constexpr double kLabelScale = 2;

// The waits belong to the app's owner, so the payment goes on when the button's screen is gone.
void payForVisit(int gems) {
    const progress::Debt debt([gems] { progress::GoldManager::getInstance().addGem(gems); });
    const auto pay = [gems, debt] {
        // By then the player may have gone into a run.
        if (onHomeScreen()) {
            const auto label = FxGem::create();
            label->setScale(kLabelScale);
            label->setValue(gems);
            Framework::sound().cashreg();
        }
        debt.settle();
    };
    if (Framework::isAndroid()) {
        appOwner().listenOnce(engine::stage(), engine::Event::ACTIVATE,
                              [pay] { appOwner().after(kAfterReturnMs, pay); });
    } else {
        appOwner().after(kAfterClickMs, pay);
    }
}

}  // namespace

void VisitButton::offer(const Offer& terms) {
    visible = Framework::data().isEnable(terms.flag);
    child<engine::TextField>("tf_gem").setText(std::to_string(terms.gems));
    listen(*this, engine::PointerEvent::CLICK, [this, terms] { visit(terms); });
}

void VisitButton::visit(const Offer& terms) {
    mobile::openLink(terms.url);
    if (!Framework::data().isEnable(terms.flag)) return;
    // Spent before the payment is scheduled, so a second click cannot earn the gems again.
    Framework::data().saveEnable(terms.flag);
    visible = false;
    mobile::FlurryManager::action(terms.event);
    payForVisit(terms.gems);
}

}  // namespace ui
