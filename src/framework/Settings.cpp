/*
 * Reads the settings from JSON, base file first and overlay second, into one Settings. Each file
 * goes through layOver(), which takes the known keys, some of them in groups, and then has Fields
 * check that none is left over. An invalid_argument gathers context on its way out: takeGroup()
 * puts the group's key before it, and layOver() turns it into an AssetError that carries the file.
 * settings() keeps one instance in the current AppState.
 */
#include "framework/Settings.h"

#include <fmt/core.h>

#include "engine/core/AppState.h"
#include "engine/core/Assets.h"
#include "engine/store/Json.h"
#include "engine/symbol/Fields.h"

namespace framework {
namespace {

using engine::Fields;

void takeAddress(Fields& fields, const char* key, std::string& address) {
    fields.take(key, address);
    if (address.empty()) return;
    while (address.ends_with('/')) address.pop_back();
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        throw std::invalid_argument(
            fmt::format("\"{}\" must be empty, or an address with http:// or https://", key));
    }
}

void read(Fields& fields, Settings::AdUnits& units) {
    fields.take("full", units.full);
    fields.take("banner", units.banner);
    fields.take("video", units.video);
}

void read(Fields& fields, Settings::Links& links) {
    fields.take("facebook", links.facebook);
    fields.take("youtube", links.youtube);
    fields.take("site", links.site);
    fields.take("game_page", links.game_page);
}

void read(Fields& fields, Settings::Coupons& coupons) {
    fields.take("d1", coupons.d1);
    fields.take("d2", coupons.d2);
    fields.take("saturday", coupons.saturday);
    fields.take("fallback", coupons.fallback);
    fields.take("gems", coupons.gems);
}

// The read() overloads for the groups stand above this template so that ordinary look-up finds
// them; that of a new group has to as well.
template <class Group>
void takeGroup(Fields& fields, const char* key, Group& group) {
    auto object = fields.take<nlohmann::json>(key);
    // A group that the file leaves out keeps what an earlier file set.
    if (!object) return;
    try {
        Fields inner(std::move(*object));
        read(inner, group);
        inner.expectNoMore();
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("\"{}\": {}", key, error.what()));
    }
}

void read(Fields& fields, Settings& into) {
    takeAddress(fields, "server", into.server);
    takeAddress(fields, "time_server", into.time_server);
    takeAddress(fields, "counter_server", into.counter_server);
    fields.take("counter_site_key", into.counter_site_key);
    fields.take("package_id", into.package_id);
    fields.take("store_id", into.store_id);
    takeGroup(fields, "android_ads", into.android_ads);
    takeGroup(fields, "ios_ads", into.ios_ads);
    fields.take("android_analytics_key", into.android_analytics_key);
    fields.take("ios_analytics_key", into.ios_analytics_key);
    fields.take("android_leaderboard", into.android_leaderboard);
    fields.take("android_achievements", into.android_achievements);
    takeGroup(fields, "links", into.links);
    takeGroup(fields, "coupons", into.coupons);
}

void layOver(Settings& into, const std::filesystem::path& file) {
    try {
        Fields fields(engine::parseJson(engine::readAsset(file)));
        read(fields, into);
        fields.expectNoMore();
    } catch (const std::invalid_argument& error) {
        throw engine::AssetError(file, error.what());
    }
}

}  // namespace

Settings Settings::load(const std::filesystem::path& overlay) {
    Settings result;
    layOver(result, engine::assetPath("settings.json"));
    if (!overlay.empty()) layOver(result, overlay);
    return result;
}

const Settings& settings() {
    using engine::AppState;
    // Settings that the app provided earlier win, and the game's file is then not read here.
    // Otherwise the first call loads and provides them, and later calls find the slot filled.
    if (AppState::current().find(AppState::slotOf<Settings>())) return engine::shared<Settings>();
    return engine::provide(std::make_shared<Settings>(Settings::load()));
}

}  // namespace framework
