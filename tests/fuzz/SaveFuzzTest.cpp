/*
 * Feeds damaged saves to the game and checks that it still runs and loses nothing it could have
 * kept. One test makes random changes to the text or values of a full save, plays on it without a
 * screen flow, and compares memory, file and a second launch. The other goes through every place
 * in a sound save, puts awkward values there one at a time, and takes the whole game from launch
 * to the start of a run. Both check that the player wears something owned.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <set>
#include <vector>

#include "engine/Runtime.h"
#include "engine/core/Assets.h"
#include "engine/display/Stage.h"
#include "engine/store/DataFolder.h"
#include "engine/time/Clock.h"
#include "framework/GameData.h"
#include "framework/GameScene.h"
#include "framework/SaveObject.h"
#include "progress/CanManager.h"
#include "progress/GoldManager.h"
#include "progress/InvenManager.h"
#include "support/FullSave.h"
#include "support/GameTest.h"
#include "support/Mutator.h"
#include "support/TempFolder.h"
#include "ui/popup/Popup.h"

namespace {

using framework::Framework;
using framework::GameScene;
using nlohmann::json;

constexpr const char* kFile = "drill.GameData.json";

/// Waiting for the real disk would take most of the time.
class HastyDisk : public engine::Disk {
    // Reports success at once and skips the flush, which these tests don't need, as they never cut
    // the power.
    int sync(int) override { return 0; }
};

// An ASSERT here leaves only this function, so a caller that must not go on has to check for the
// failure itself.
void expectWearsWhatItOwns() {
    const auto& inventory = progress::InvenManager::getInstance();
    for (const int type : {inventory.TYPE_BODY, inventory.TYPE_DRILL}) {
        const auto* worn = inventory.equipped(type);
        ASSERT_TRUE(worn) << "type " << type;
        EXPECT_GT(inventory.getCount(worn->index), 0) << "wears " << worn->index;
    }
}

/// Launches on the folder, uses what the save holds, changes it and returns it as it then is.
json playOn(const support::TempFolder& folder) {
    // Lives for this call alone, so a second call on the same folder starts afresh and knows only
    // what the file holds.
    const engine::Runtime runtime;
    // Has to be in place before the first manager is used, since they read the save from this
    // folder.
    engine::provide(
        std::make_shared<engine::DataFolder>(folder.path(), std::make_shared<HastyDisk>()));
    auto& inventory = progress::InvenManager::getInstance();
    inventory.init();
    expectWearsWhatItOwns();
    inventory.initDrillAbility();
    EXPECT_GT(Framework::data().pow, 0);
    progress::GoldManager::getInstance().gold();
    const auto& cans = progress::CanManager::getInstance();
    for (int slot = 0; slot < cans.kSlots; ++slot) {
        // Holds in both directions: a slot in use needs at least 6000, and an empty one less.
        EXPECT_EQ(cans.getNeedTime(slot) >= 6000, cans.getState(slot) != cans.STATE_EMPTY);
    }
    Framework::data().saveEnable(4);
    // Comes before the state is returned, because the caller compares that state with the file on
    // disk.
    engine::stage().dispatchEvent(engine::Event::EXITING);
    return Framework::data().memoryLoad().toJson();
}

TEST(SaveFuzzTest, NoStoreCrashesTheGameOrIsLost) {
    support::Mutator mutator;
    int keptAside = 0;
    for (int round = 0; round < mutator.rounds() && !HasFailure(); ++round) {
        // The "other" key beside "data" stands for content the game does not know, which has to
        // survive a rewrite.
        json document{{"data", support::fullSave()}, {"other", 1}};
        // From none to five values change, so some rounds play on an undamaged document.
        for (auto changes = mutator.below(6); changes > 0; --changes) {
            mutator.replaceAValue(document);
        }
        // Odd rounds keep the JSON well formed and spoil only values, while even rounds damage the
        // text itself. The check on round % 2 further down relies on this split.
        const std::string text = round % 2 ? document.dump() : mutator.spoil(document.dump());
        SCOPED_TRACE(text);
        const support::TempFolder folder;
        const auto file = folder.write(kFile, text);

        testing::internal::CaptureStderr();
        const json played = playOn(folder);
        const std::string complaints = testing::internal::GetCapturedStderr();
        const json written = json::parse(engine::readAsset(file));
        EXPECT_EQ(written.at("data"), played);
        // Also needs playOn to make the same change each time: applied to its own result, it must
        // alter nothing.
        EXPECT_EQ(playOn(folder), played) << "what the game writes must read back the same";

        if (const auto aside = folder.path() / (std::string(kFile) + ".broken"); exists(aside)) {
            ++keptAside;
            // The copy must match the original byte for byte, so that the player's data could
            // still be recovered from it.
            EXPECT_EQ(engine::readAsset(aside), text);
            EXPECT_NE(complaints, "");
            EXPECT_EQ(round % 2, 0) << "one bad value cost the whole save";
        } else {
            // With no copy put aside, the text must have been readable, so this parse also fails
            // the test if a broken file was passed over in silence.
            const json read = json::parse(text);
            for (const char* unknown : {"/other", "/data/from_the_future"}) {
                const json::json_pointer place(unknown);
                // The mutator may have removed or replaced these places, so they are compared with
                // what was read and not with fixed values.
                EXPECT_TRUE(!read.contains(place) || read.at(place) == written.at(place));
            }
        }
    }
    // Without this, a mutator that never broke the text would let the branch for broken files go
    // untested.
    EXPECT_GT(keptAside, 0);
    RecordProperty("keptAside", keptAside);
}

/// Every place in the save, from whole fields down to the fields of each entry.
std::vector<json::json_pointer> placesIn(const json& value,
                                         const json::json_pointer& at = json::json_pointer()) {
    std::vector<json::json_pointer> places;
    // The root is left out, and a parent comes before its children, so whole fields are replaced
    // as well as the parts inside them.
    if (!at.empty()) places.push_back(at);
    if (value.is_structured()) {
        for (const auto& [key, inner] : value.items()) {
            // items() gives array positions as text, and a pointer into an array needs them as
            // numbers.
            const auto within = value.is_array() ? at / std::stoul(key) : at / key;
            std::ranges::move(placesIn(inner, within), std::back_inserter(places));
        }
    }
    return places;
}

/// What the game reads from a save, without the fields that it keeps for others.
json readAs(const json& save) {
    // Two saves that differ only in unknown fields look the same to the game. Clearing those
    // fields makes their results equal, so that the sweep can skip the second.
    auto read = framework::SaveObject::fromJson(save);
    read.unknown.reset();
    if (read.inven) {
        for (auto& entry : *read.inven) entry.unknown.reset();
    }
    if (read.ar_can) {
        for (auto& can : *read.ar_can) {
            // A place in this list can be empty, and then has no fields to clear.
            if (can) can->unknown.reset();
        }
    }
    return read.toJson();
}

/// The whole game, on a save that is sound but for one place.
class SaveSweepTest : public support::GameTest {
protected:
    void launchOn(const json& save) {
        // Goes before the write, or the old game would overwrite the new save while quitting.
        quit();  // a game writes its save as it quits
        folder.write(kFile, json{{"data", save}}.dump());
        testing::internal::CaptureStderr();  // each bad value is named there
        EXPECT_NO_THROW(launch()) << "home was not reached";
        testing::internal::GetCapturedStderr();
    }

    /// As a patient player: closes what is open, goes to the main tab and presses start.
    void startARun() {
        // Makes at most one press, then steps 60 frames, for up to 60 turns. Open popups are dealt
        // with before the tabs and the start button.
        for (int second = 0; second < 60; ++second) {
            if (Framework::scene().is(GameScene::GAME)) return;
            if (ui::Popup::getLength() > 0) {
                back();
            } else if (shows("Res_popFull.btn_yes")) {
                game->tap("Res_popFull.btn_yes");
            } else if (Framework::scene().is(GameScene::HOME) && shows("btn_start")) {
                game->tap("btn_start");
            } else if (shows("btn_main")) {
                game->tap("btn_main");
            }
            step(60);
        }
        ADD_FAILURE() << "no run started, in scene " << Framework::scene().scene();
    }
};

TEST_F(SaveSweepTest, AnAwkwardValueAnywhereStillLetsThePlayerHomeAndIntoARun) {
    constexpr std::size_t kLong = 10'000;
    // Wrong types, a fraction, and whole numbers on both sides of the signed 32-bit limits, such
    // as 2147483647 and 2147483648, then the largest unsigned 64-bit number and a double near the
    // top of its range.
    const std::vector<json> awkward{nullptr,
                                    "7",
                                    json::parse("[[1], {}]"),
                                    json::object(),
                                    true,
                                    0.5,
                                    -1,
                                    -2'147'483'648,
                                    -2'147'483'649,
                                    1'000'000'000,
                                    2'147'483'647,
                                    2'147'483'648U,
                                    engine::kLastDate,
                                    std::numeric_limits<std::uint64_t>::max(),
                                    1e308};
    const json sound = support::fullSave();
    // The game sees only what it reads, and many a bad value reads alike.
    std::set<json> played;
    for (const auto& place : placesIn(sound)) {
        // And a long array of what the place held, or of its last element if it held an array.
        const json& there = sound.at(place);
        auto values = awkward;
        // Adds an empty array, then fills it in place with 10,000 copies. An empty array has no
        // last element, so it is repeated as a whole.
        values.emplace_back(json::array())
            .get_ref<json::array_t&>()
            .assign(kLong, there.is_array() && !there.empty() ? there.back() : there);
        for (const json& value : values) {
            json save = sound;
            save[place] = value;
            SCOPED_TRACE(place.to_string() + " = " + value.dump().substr(0, 40));
            // insert() reports false when an earlier value led to the same reading, which saves a
            // full launch.
            if (!played.insert(readAs(save)).second) continue;
            launchOn(save);
            // Stops at the first failure, as the trace then names the one place and value to look
            // at.
            if (HasFailure()) return;
            ASSERT_NO_FATAL_FAILURE(expectWearsWhatItOwns());
            startARun();
            if (HasFailure()) return;
        }
    }
}

}  // namespace
