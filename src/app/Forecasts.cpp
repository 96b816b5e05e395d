/*
 * Fills the shared engine::Forecast with the symbols that the current scene is certain or likely
 * to show, and with a filter that limits pet and drill artwork to the equipped ones. A change of
 * scene, language or look rebuilds the whole record, because all three feed it: the scene picks
 * the lists, the language gives the texts and the look sets the filter.
 */
#include "app/Forecasts.h"

#include <fmt/core.h>

#include "app/RunTutorial.h"
#include "engine/core/AppState.h"
#include "engine/symbol/Forecast.h"
#include "framework/Framework.h"
#include "framework/GameScene.h"
#include "framework/Localizing.h"
#include "progress/Buffs.h"
#include "progress/InvenManager.h"

namespace app {
namespace {

using framework::Framework;
using framework::GameScene;
using framework::Localizing;
using Entries = std::vector<engine::Forecast::Entry>;

constexpr const char* kRunPopups[] = {"Res_PopTitle", "Res_pop_pause", "Res_pop_resume",
                                      "Res_pop_continue"};
constexpr const char* kLessons[] = {"Res_pop_tutori_stage", "Res_pop_tip1", "Res_pop_mysteryBox"};
constexpr const char* kRunEndings[] = {"Res_pop_gameover", "Res_pop_newScore", "standin_earned"};
constexpr const char* kHomePopups[] = {
    "Res_pop_option",   "Res_pop_local", "Res_pop_coupon",     "Res_pop_info",
    "Res_pop_exit",     "Res_pop_ask",   "Res_popFull",        "Res_popCan",
    "Res_pop_gift",     "Res_pop_fever", "Res_pop_mysteryBox", "Res_pop_new_character",
    "Res_pop_new_drill"};
constexpr int kGuardBuffs[] = {progress::BlockGuard::kId, progress::SpikeGuard::kId,
                               progress::MeteorGuard::kId};

progress::CustomData& look() {
    return progress::InvenManager::getInstance().customData;
}

void append(Entries& entries, const auto& symbols) {
    for (const char* symbol : symbols) entries.push_back({symbol});
}

Entries runEntries() {
    std::vector<std::string> banners, notices;
    // One text for each digit from 0 to 9 covers the digits of whatever stage number comes up.
    for (int digit = 0; digit <= 9; ++digit) banners.push_back(Localizing::get("run-stage", digit));
    for (const int buff : kGuardBuffs)
        notices.push_back(Localizing::get(fmt::format("buff_{}", buff)));

    Entries entries{{"pet"},
                    {"scene_game"},
                    {"Res_stageBanner", banners},
                    {"Res_fxGuard", notices},
                    {"standin_buzz"}};
    append(entries, kRunPopups);
    return entries;
}

/// A symbol holds every pet and drill, and shows the equipped ones.
auto equippedOnly() {
    // Both numbers are padded to two digits to match the file names, so body 3 becomes "03". They
    // are captured by value, which is why a new look needs a new filter.
    return [pet = fmt::format("{:02}", look().body()),
            drill = fmt::format("{:02}", look().drill())](const std::filesystem::path& svg) {
        // With body 3, a file in pet/03 passes and one in pet/04 does not. A file directly in a
        // drill folder passes only if its own name is the drill's number, and artwork outside both
        // kinds of folder passes.
        const auto folder = svg.parent_path();
        if (folder.filename() == "drill") return svg.stem() == drill;
        return folder.parent_path().filename() != "pet" || folder.filename() == pet;
    };
}

void forecast() {
    auto& next = engine::shared<engine::Forecast>();
    // The old revision is read before the record is overwritten, so the count goes on while the
    // lists start afresh.
    next = {.shows = equippedOnly(), .revision = next.revision + 1};
    if (Framework::scene().is(GameScene::GAME)) {
        next.certain = runEntries();
        if (RunTutorial::hasLesson()) append(next.likely, kLessons);
        append(next.likely, kRunEndings);
    } else if (Framework::scene().is(GameScene::TITLE)) {
        next.likely = {{"scene_home"}};
    } else if (Framework::scene().is(GameScene::HOME)) {
        next.likely = runEntries();
        next.likely.push_back({"scene_home"});
        append(next.likely, kHomePopups);
    }
}

}  // namespace

void startForecasts() {
    auto& owner = engine::appOwner();
    owner.listen(Framework::scene(), engine::Event::CHANGE, [] { forecast(); });
    owner.listen(Localizing::dispatcher(), engine::Event::CHANGE, [] { forecast(); });
    owner.listen(look(), engine::Event::CHANGE, [] { forecast(); });
    // The listeners catch later changes only, so the present state needs a first forecast of its
    // own.
    forecast();
}

}  // namespace app
