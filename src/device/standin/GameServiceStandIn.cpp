/*
 * Keeps a leaderboard and achievement progress in two local stores. Scores are read as a list,
 * merged with the new one, sorted and written back by rank, while the three ways to advance an
 * achievement all end in progress(), which decides whether anything changes. Nothing is recorded
 * or shown until signIn() has succeeded.
 */
#include "device/standin/GameServiceStandIn.h"

#include <algorithm>

#include "device/standin/GameServiceViews.h"
#include "device/standin/TraceCall.h"
#include "engine/store/Store.h"
#include "engine/time/Clock.h"

namespace device {
namespace {

constexpr double kFullPercent = 100;
constexpr double kHighestScore = 1e9;

engine::Store& board() {
    return engine::store("standin.Leaderboard");
}

engine::Store& achievements() {
    return engine::store("standin.Achievements");
}

// An achievement with no stored number counts as 0 percent.
double percentOf(const std::string& id) {
    return achievements().number(id, 0, kFullPercent).value_or(0);
}

}  // namespace

void GameServiceStandIn::create() {
    traceCall("game service create");
}

void GameServiceStandIn::signIn() {
    traceCall("game service sign in");
    signedIn_ = !declining;
}

// Matters where banners start off: the constructor turns them on for Android only.
void GameServiceStandIn::showAchievementBanners() {
    traceCall("game service banners on");
    banners_ = true;
}

void GameServiceStandIn::showLeaderboard(const std::string& id) {
    traceCall("game service show leaderboard {}", id.empty() ? "(all)" : id);
    // The id is only traced, as one board serves every id.
    if (signedIn_) showBoard(scores(), mode_);
}

std::vector<GameServiceStandIn::Score> GameServiceStandIn::scores() const {
    std::vector<Score> best;
    for (std::size_t rank = 1; rank <= kBoardRows; ++rank) {
        const auto points = board().number(fmt::format("score{}", rank), 0, kHighestScore);
        const auto date = board().number(fmt::format("date{}", rank), 0, engine::kLastDate);
        // A rank counts only if both its numbers can be read; others are skipped, so the list may
        // be shorter than the board. The order is the one submitScore() wrote.
        if (points && date) best.push_back({*points, *date});
    }
    return best;
}

void GameServiceStandIn::submitScore(const std::string& id, double score) {
    traceCall("game service submit score {} {:.0f}", id, score);
    if (!signedIn_) return;
    auto best = scores();
    best.push_back({score, engine::clock().date()});
    // Stable, with the new score added last, so on a tie the older score keeps the higher place.
    std::ranges::stable_sort(best, std::greater(), &Score::points);
    // Ranks start at 1 and the list at 0. A score sorted below the last row is not written.
    for (std::size_t rank = 1; rank <= std::min(best.size(), kBoardRows); ++rank) {
        board().setNumber(fmt::format("score{}", rank), best[rank - 1].points);
        board().setNumber(fmt::format("date{}", rank), best[rank - 1].date);
    }
    board().flush();
}

void GameServiceStandIn::showAchievements() {
    traceCall("game service show achievements");
    if (!signedIn_) return;
    showCollection(
        catalogue_(), [this](const std::string& id) { return isEarned(id); }, mode_);
}

void GameServiceStandIn::unlockAchievement(const std::string& id) {
    traceCall("game service unlock {}", id);
    progress(id, kFullPercent);
}

// No achievement has a number of steps of its own, so each is taken to have a hundred.
void GameServiceStandIn::incrementAchievement(const std::string& id, double steps) {
    traceCall("game service increment {} {:.0f}", id, steps);
    // Steps add to the stored percentage: 30 and 5 more give 35.
    progress(id, percentOf(id) + steps);
}

void GameServiceStandIn::reportAchievement(const std::string& id, double percent) {
    traceCall("game service report {} {:.0f}", id, percent);
    progress(id, percent);
}

bool GameServiceStandIn::isEarned(const std::string& id) const {
    return percentOf(id) >= kFullPercent;
}

void GameServiceStandIn::progress(const std::string& id, double percent) {
    const auto known = catalogue_();
    const auto found = std::ranges::find(known, id, &Achievement::id);
    // Progress only rises: a report of 40 after 60 is ignored, as are unknown ids and achievements
    // already earned.
    if (!signedIn_ || found == known.end() || isEarned(id) || percent <= percentOf(id)) return;

    // Caps the total, so 95 plus 10 is stored as 100.
    achievements().setNumber(id, std::min(percent, kFullPercent));
    achievements().flush();
    // An earned achievement was turned away above, so this can announce it only on the call that
    // completes it. The entry found lies in the local list, which must outlive this use.
    if (banners_ && isEarned(id)) announce(*found);
}

}  // namespace device
