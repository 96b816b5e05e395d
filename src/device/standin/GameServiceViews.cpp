/*
 * Draws the score board, the achievement grid and the notice of a newly earned achievement, each
 * on a Sheet of its own. Nothing is kept here between calls: what a later click needs is captured
 * in its listener. The grid and the notice both go through `describe`, so either symbol must have
 * the two text fields it fills.
 */
#include "device/standin/GameServiceViews.h"

#include <fmt/core.h>

#include "engine/display/InputEvent.h"
#include "engine/display/TextField.h"
#include "engine/symbol/Library.h"
#include "engine/time/Clock.h"

namespace device {
namespace {

using engine::Clip;
using engine::Sprite;
using engine::TextField;

constexpr double kRowHeight = 76;
constexpr int kColumns = 6;
constexpr engine::Point kCellSize{88, 100};
constexpr engine::Color kSilhouette{0x2E, 0x1B, 0x2B, 0xFF};
constexpr double kSilhouetteAlpha = 0.45;
constexpr int kAnnouncementFrames = 200;

std::string dayOf(double date) {
    // `day.month` counts from zero, hence the + 1: month 0 and day 5 print as 01-05.
    const engine::LocalDate day = engine::localDate(date);
    return fmt::format("{}-{:02}-{:02}", day.year, day.month + 1, day.day);
}

void describe(Sprite& card, const Achievement& achievement) {
    card.child<TextField>("tf_name").setKey(achievement.nameKey);
    card.child<TextField>("tf_goal").setKey(achievement.goalKey);
}

std::shared_ptr<Clip> makeEmblem(const Achievement& achievement, bool earned) {
    auto emblem = engine::instantiate("standin_emblem");
    emblem->gotoAndStop(earned ? "earned" : "locked");
    auto& pet = emblem->child<Clip>("pet");
    pet.gotoAndStop(achievement.pet);
    if (!earned) {
        pet.tint = kSilhouette;
        pet.alpha = kSilhouetteAlpha;
    }
    return emblem;
}

}  // namespace

void showBoard(const std::vector<GameServiceStandIn::Score>& scores, Sheet::Mode mode) {
    Clip& view = Sheet::show("standin_board", mode).closeOn({"btn_close"}).view();
    view.child("mc_empty").visible = scores.empty();

    int rank = 0;
    for (const auto& score : scores) {
        Clip& row = *view.child<Sprite>("rows").addChild(engine::instantiate("standin_score"));
        // The old rank places the row and the raised one labels it: the first row sits at y 0 as
        // rank 1, the second at 76 as rank 2. Nothing is sorted here, so the caller must pass the
        // best score first.
        row.y = kRowHeight * rank++;
        row.gotoAndStop(rank == 1 ? "best" : "other");
        row.child<TextField>("tf_rank").setText(std::to_string(rank));
        row.child<TextField>("tf_date").setText(dayOf(score.date));
        row.child<TextField>("tf_score").setText(fmt::format("{:.0f}", score.points));
    }
}

void showCollection(const std::vector<Achievement>& achievements,
                    const std::function<bool(const std::string& id)>& isEarned, Sheet::Mode mode) {
    Sheet& sheet = Sheet::show("standin_achievements", mode).closeOn({"btn_close"});
    Clip& view = sheet.view();
    auto& grid = view.child<Sprite>("grid");

    int placed = 0;
    int earned = 0;
    for (const Achievement& achievement : achievements) {
        const bool has = isEarned(achievement.id);
        Clip& emblem = *grid.addChild(makeEmblem(achievement, has));
        // `placed` is still a zero-based index here: at 7 it gives row 1 and column 1, so the
        // emblem lands at (88, 100).
        const int row = placed / kColumns;
        emblem.setPosition({kCellSize.x * (placed % kColumns), kCellSize.y * row});
        // Raised only after the position is set, so names start at emblem1 and the final value is
        // the total for `tf_count`.
        emblem.name = fmt::format("emblem{}", ++placed);
        earned += has ? 1 : 0;
        // The achievement is copied because the caller's vector need not live until the click; the
        // references point into the sheet's own display tree.
        sheet.listen(emblem, engine::PointerEvent::CLICK, [&view, &grid, &emblem, achievement] {
            grid.child("cursor").setPosition(emblem.position());
            describe(view, achievement);
        });
    }
    sheet.setText("tf_count", fmt::format("{} / {}", earned, placed));
    // `front()` must not be called on an empty vector; without achievements the two fields keep
    // what the symbol gives them.
    if (!achievements.empty()) describe(view, achievements.front());
}

void announce(const Achievement& achievement) {
    Sheet& sheet = Sheet::show("standin_earned", Sheet::Mode::notice);
    describe(sheet.view(), achievement);
    sheet.view().child<Clip>("pet").gotoAndStop(achievement.pet);
    sheet.closeAfter(kAnnouncementFrames);
}

}  // namespace device
