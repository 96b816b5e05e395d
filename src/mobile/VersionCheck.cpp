#include "mobile/VersionCheck.h"

#include <cmath>

#include "engine/display/Stage.h"
#include "engine/symbol/Library.h"
#include "framework/GameData.h"
#include "framework/StageData.h"
#include "mobile/JsonReply.h"
#include "mobile/OpenLink.h"

namespace mobile {
namespace {

using engine::Event;

constexpr double kClosableSwitch = 2;

}  // namespace

VersionCheck::VersionCheck(const std::string& url) {
    engine::Form form{{"os", framework::Framework::isIOS() ? "ios" : "android"},
                      {"version", framework::GameData::VERSION}};
    engine::http().send(*this, {engine::uncached(url), std::move(form)},
                        [this](const engine::HttpReply& reply) { onReply(reply); });
}

// A forced popup locks the game, so a stray reply must not bring it up.
void VersionCheck::onReply(const engine::HttpReply& reply) {
    const auto answer = jsonOf(reply);
    const auto a = answer.find("a");
    const auto b = textField(answer, "b");
    if (a == answer.end() || !a->is_number() || !b || !isUsableLink(*b)) return;
    showPopup(*b, std::trunc(a->get<double>()) == kClosableSwitch);
}

void VersionCheck::showPopup(const std::string& url_update, bool closable) {
    pop_ = engine::stage().addChild(engine::instantiate("Res_pop_update"));
    engine::Clip& pop = *pop_;
    const auto fit = [&pop] {
        pop.scaleX = framework::StageData::scaleX();
        pop.scaleY = framework::StageData::scaleY();
    };
    fit();
    pop.listen(engine::stage(), Event::RESIZE, fit);

    pop.child("btn_close").visible = closable;
    pop.onClick("btn_update", [url_update] { openLink(url_update); });
    pop.onClick("btn_close", [&pop] { pop.removeFromParent(); });
    listen(pop, Event::REMOVED_FROM_STAGE, [this] {
        pop_.reset();
        dispatchEvent(Event::COMPLETE);
    });
}

}  // namespace mobile
