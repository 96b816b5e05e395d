/*
 * Sends the platform and version to the server on construction, and shows the update popup if the
 * reply holds both a switch and a usable link. Any other reply is dropped silently, and then no
 * COMPLETE follows. The popup stays in pop_ until it leaves the stage.
 */
#include "mobile/VersionCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/display/Stage.h"
#include "engine/symbol/Library.h"
#include "framework/GameData.h"
#include "framework/StageData.h"
#include "mobile/JsonReply.h"
#include "mobile/OpenLink.h"

namespace mobile {
namespace {

using engine::Event;

// This value shows the close button; any other number forces the update.
constexpr double kClosableSwitch = 2;

/// The switch as a whole number. Servers often write their numbers as text, so a text that is
/// a whole number and nothing else counts too.
std::optional<double> switchOf(const nlohmann::json& answer) {
    const auto a = answer.find("a");
    if (a == answer.end()) return std::nullopt;
    // A number loses its fraction, so 2.9 counts as 2, while the text "2.9" is refused below.
    if (a->is_number()) return std::trunc(a->get<double>());
    if (!a->is_string()) return std::nullopt;
    const std::string_view text = a->get_ref<const std::string&>();
    // The sign is set aside only for the digit test; from_chars reads a leading minus itself. A
    // lone "-" leaves no digits and is refused.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still be too many for a double.
    if (error != std::errc()) return std::nullopt;
    return value;
}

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
    const auto a = switchOf(answer);
    const auto b = textField(answer, "b");
    if (!a || !b || !isUsableLink(*b)) return;
    showPopup(*b, *a == kClosableSwitch);
}

void VersionCheck::showPopup(const std::string& url_update, bool closable) {
    pop_ = engine::stage().addChild(engine::instantiate("Res_pop_update"));
    engine::Clip& pop = *pop_;
    // The handlers hold the popup by reference. A shared pointer kept in the popup's own listeners
    // would keep it alive for good.
    const auto fit = [&pop] {
        pop.scaleX = framework::StageData::scaleX();
        pop.scaleY = framework::StageData::scaleY();
    };
    fit();
    pop.listen(engine::stage(), Event::RESIZE, fit);

    pop.child("btn_close").visible = closable;
    pop.onClick("btn_update", [url_update] { openLink(url_update); });
    pop.onClick("btn_close", [&pop] { pop.removeFromParent(); });
    // Listening for the removal, not the click, covers every way the popup can leave the stage.
    // pop_ is cleared before COMPLETE goes out, so its listeners already get null from pop().
    listen(pop, Event::REMOVED_FROM_STAGE, [this] {
        pop_.reset();
        dispatchEvent(Event::COMPLETE);
    });
}

}  // namespace mobile
