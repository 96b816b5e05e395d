/*
 * Fetches a list of apps from the game's server, drops the game itself and those already
 * installed, and pops up one of the rest. start() leads through chooseFrom() and showNextOf() to
 * show(), while errorPhase() fetches a single fallback entry and goes straight to show(). Both
 * paths leave the entry in the shared Promotion, where getData() finds it. Replies come later, by
 * callback, so there is no entry right after start().
 */
#include "mobile/CrossPromotion.h"

#include <algorithm>
#include <limits>

#include "device/Device.h"
#include "device/InstalledApps.h"
#include "engine/store/Store.h"
#include "framework/Settings.h"
#include "mobile/FlurryManager.h"
#include "mobile/JsonReply.h"
#include "mobile/PopCrossPromotion.h"

namespace mobile {
namespace {

using Entry = CrossPromotion::Entry;

struct Promotion {
    std::optional<Entry> select;
    bool triedFallback = false;
};

void fetch(const std::string& path, engine::HttpExchange::Callback onReply) {
    engine::http().send(engine::appOwner(), {framework::settings().server + path, std::nullopt},
                        std::move(onReply));
}

// All four texts are required; an entry that lacks one is left out as a whole.
std::optional<Entry> entryOf(const nlohmann::json& value) {
    const auto package = textField(value, "package");
    const auto pic = textField(value, "pic");
    const auto link = textField(value, "link");
    const auto str = textField(value, "str");
    if (!package || !pic || !link || !str) return std::nullopt;
    return Entry{*package, *pic, *link, *str};
}

void show(const Entry& entry) {
    // Stored before the popup is made, so that getData() already answers for this entry while it
    // is being built.
    engine::shared<Promotion>().select = entry;
    PopCrossPromotion::create(entry);
}

void showNextOf(const std::vector<Entry>& candidates) {
    if (candidates.empty()) return;
    engine::Store& memory = engine::store("velmor.mobile.CrossPromotion");
    const auto count = static_cast<std::size_t>(
        memory.number("count", 0, std::numeric_limits<int>::max()).value_or(0));
    // The stored count moves on and is flushed before showing, so that the next start takes the
    // next entry even if the game is closed at once. With a count of 5 and three candidates, 5 % 3
    // picks the last one.
    memory.setNumber("count", static_cast<double>(count + 1));
    memory.flush();
    show(candidates[count % candidates.size()]);
}

void chooseFrom(const nlohmann::json& ar_list, const std::string& ownPackage) {
    std::vector<Entry> others;
    for (const auto& value : ar_list) {
        const auto entry = entryOf(value);
        if (entry && entry->package != ownPackage) others.push_back(*entry);
    }

    // Holds its own copy of the list, since the installed apps may be reported after chooseFrom()
    // has returned. It is mutable because it erases from that copy.
    auto choose = [others](const std::vector<std::string>& installed) mutable {
        std::erase_if(others, [&](const Entry& entry) {
            return std::ranges::find(installed, entry.package) != installed.end();
        });
        showNextOf(others);
    };
    if (const auto& apps = device::current().installedApps) {
        apps->list(choose);
    } else {
        // With no way to list the installed apps, none are ruled out.
        choose({});
    }
}

}  // namespace

void CrossPromotion::start(const std::string& name_package) {
    fetch(engine::uncached("/server/getpackagelist.php"),
          [name_package](const engine::HttpReply& reply) {
              if (!reply.ok) {
                  FlurryManager::action("CrossPromotion-ERROR");
              } else if (const auto ar_list = jsonOf(reply); ar_list.is_array()) {
                  chooseFrom(ar_list, name_package);
              }
          });
}

const std::optional<Entry>& CrossPromotion::getData() {
    return engine::shared<Promotion>().select;
}

void CrossPromotion::errorPhase() {
    // Marked as tried before the request goes out, so a failed fallback isn't asked for again, and
    // a fallback whose own picture fails can't start a loop.
    if (std::exchange(engine::shared<Promotion>().triedFallback, true)) return;
    fetch("/server/getpackagelist404.php", [](const engine::HttpReply& reply) {
        // A failed reply turns into null, which has no fields, so nothing is shown.
        if (const auto entry = entryOf(jsonOf(reply))) show(*entry);
    });
}

}  // namespace mobile
