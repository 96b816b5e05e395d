#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/core/Assets.h"
#include "engine/display/Stage.h"
#include "engine/store/DataFolder.h"
#include "framework/GameData.h"
#include "progress/CanManager.h"
#include "progress/GoldManager.h"
#include "progress/InvenManager.h"
#include "support/FullSave.h"
#include "support/Mutator.h"
#include "support/TempFolder.h"

namespace {

using framework::Framework;
using nlohmann::json;

constexpr const char* kFile = "drill.GameData.json";

/// Waiting for the real disk would take most of the time.
class HastyDisk : public engine::Disk {
    int sync(int) override { return 0; }
};

/// Launches on the folder, uses what the save holds, changes it and returns it as it then is.
json playOn(const support::TempFolder& folder) {
    const engine::Runtime runtime;
    engine::provide(
        std::make_shared<engine::DataFolder>(folder.path(), std::make_shared<HastyDisk>()));
    auto& inventory = progress::InvenManager::getInstance();
    inventory.init();
    inventory.initDrillAbility();
    EXPECT_GT(Framework::data().pow, 0);
    progress::GoldManager::getInstance().gold();
    const auto& cans = progress::CanManager::getInstance();
    for (int slot = 0; slot < cans.kSlots; ++slot) {
        EXPECT_EQ(cans.getNeedTime(slot) >= 6000, cans.getState(slot) != cans.STATE_EMPTY);
    }
    Framework::data().saveEnable(4);
    engine::stage().dispatchEvent(engine::Event::EXITING);
    return Framework::data().memoryLoad().toJson();
}

TEST(SaveFuzzTest, NoStoreCrashesTheGameOrIsLost) {
    support::Mutator mutator;
    int keptAside = 0;
    for (int round = 0; round < mutator.rounds() && !HasFailure(); ++round) {
        json document{{"data", support::fullSave()}, {"other", 1}};
        for (auto changes = mutator.below(6); changes > 0; --changes) {
            mutator.replaceAValue(document);
        }
        const std::string text = round % 2 ? document.dump() : mutator.spoil(document.dump());
        SCOPED_TRACE(text);
        const support::TempFolder folder;
        const auto file = folder.write(kFile, text);

        testing::internal::CaptureStderr();
        const json played = playOn(folder);
        const std::string complaints = testing::internal::GetCapturedStderr();
        const json written = json::parse(engine::readAsset(file));
        EXPECT_EQ(written.at("data"), played);
        EXPECT_EQ(playOn(folder), played) << "what the game writes must read back the same";

        if (const auto aside = folder.path() / (std::string(kFile) + ".broken"); exists(aside)) {
            ++keptAside;
            EXPECT_EQ(engine::readAsset(aside), text);
            EXPECT_NE(complaints, "");
            EXPECT_EQ(round % 2, 0) << "one bad value cost the whole save";
        } else {
            const json read = json::parse(text);
            for (const char* unknown : {"/other", "/data/from_the_future"}) {
                const json::json_pointer place(unknown);
                EXPECT_TRUE(!read.contains(place) || read.at(place) == written.at(place));
            }
        }
    }
    EXPECT_GT(keptAside, 0);
    RecordProperty("keptAside", keptAside);
}

}  // namespace
