/*
 * Checks when the player's save reaches the disk and what it then holds. savePlays() changes the
 * shared save and asks for it to be stored, wait() moves the clock and runs one step so that due
 * writes can happen, and playsOnDisk() reads the JSON file back. Further tests cover flags, the
 * start of a run, its clock and the merging of stored fields.
 */
#include <nlohmann/json.hpp>

#include "engine/display/Stage.h"
#include "framework/SharedMemory.h"
#include "support/DataTest.h"

namespace framework {
namespace {

using engine::Event;
using nlohmann::json;

class GameDataTest : public support::DataTest {
protected:
    json onDisk(const std::string& key) const {
        return json::parse(engine::readAsset(folder.path() / (key + ".json")));
    }
    json playsOnDisk() const { return onDisk("drill.GameData")["data"]["play_count"]; }

    static void savePlays(int count) {
        save().play_count = count;
        data().memorySave();
    }
    void wait(double ms) {
        runtime.skip(ms);
        step();
    }
};

TEST_F(GameDataTest, WritesAtMostOnceInTenSecondsAndLeavesNothingWaitingLonger) {
    savePlays(1);
    wait(3000);
    savePlays(2);
    EXPECT_EQ(playsOnDisk(), 1);
    wait(8000);
    // The clock is at 11 s and the first write was at 0, so this save goes straight to disk. It
    // starts a new ten seconds: the saves at 11 s and 20 s wait, and at 21 s the 5 is written
    // without another call.
    savePlays(3);
    EXPECT_EQ(playsOnDisk(), 3);

    savePlays(4);
    wait(9000);
    savePlays(5);
    EXPECT_EQ(playsOnDisk(), 3);
    wait(1000);
    EXPECT_EQ(playsOnDisk(), 5);
}

TEST_F(GameDataTest, LeavingTheAppWritesWhatItsListenersHaveJustPaid) {
    savePlays(1);
    for (const auto leaving : {Event::DEACTIVATE, Event::EXITING}) {
        const int next = save().play_count + 1;
        // The save made here falls within ten seconds of the last write, yet must be on disk when
        // the dispatch returns. The write therefore has to come after the listeners.
        engine::appOwner().listenOnce(engine::stage(), leaving, [next] { savePlays(next); });
        engine::stage().dispatchEvent(leaving);
        EXPECT_EQ(playsOnDisk(), next);
    }
}

TEST_F(GameDataTest, AFailedWriteIsTriedAgainByItself) {
    const auto obstacle = folder.path() / "drill.GameData.json.tmp";
    folder.write("drill.GameData.json", R"({"data": {"play_count": 1}})");
    // A directory where the temporary file belongs makes the write fail, and the existing file
    // keeps its 1.
    std::filesystem::create_directory(obstacle);
    savePlays(save().play_count + 1);
    EXPECT_EQ(playsOnDisk(), 1);
    std::filesystem::remove(obstacle);
    wait(10'000);
    EXPECT_EQ(playsOnDisk(), 2);
}

TEST_F(GameDataTest, FlagsAreStoredWithTheirHolesAndResetEmptiesTheStore) {
    data().saveEnable(100);
    EXPECT_FALSE(data().isEnable(100));
    EXPECT_TRUE(data().isEnable(99));
    EXPECT_TRUE(data().isEnable(101));
    EXPECT_EQ(onDisk("drill.GameData")["data"]["newMark"][99], nullptr);

    // This save is still waiting when the reset comes. Neither the passing of time nor leaving the
    // app may bring it back.
    savePlays(3);
    data().memoryReset();
    wait(20'000);
    engine::stage().deactivate();
    EXPECT_TRUE(data().isEnable(100));
    EXPECT_EQ(onDisk("drill.GameData"), json::object());
}

TEST_F(GameDataTest, ARunStartsCleanAndOffersAContinueOnlyAfterTheTutorial) {
    int changes = 0;
    engine::appOwner().listen(data().dispatcher, Event::CHANGE, [&] { ++changes; });
    data().gameInit();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(data().isRecive) << "a missing step is not a low one";
    for (const int tutori : {2, 3}) {
        save().tutori = tutori;
        data().gameInit();
        EXPECT_EQ(data().isRecive, tutori == 2);
    }
}

TEST_F(GameDataTest, TheRunClockSkipsStalls) {
    // The gaps of 500 and 100 are dropped whole, not shortened: 16 + 17 + 16 = 49.
    for (const int gap : {500, 16, 17, 100, 16}) {
        runtime.skip(gap);
        GameData::updateTime();
    }
    EXPECT_EQ(GameData::getTimer(), 49U);
}

TEST_F(GameDataTest, SharedMemoryLaysFieldsOverItsStore) {
    // Objects of the same name share one store, so the field set through the first object is still
    // there when the second one saves.
    SharedMemory("notes").load()["a"] = 1;
    SharedMemory("notes").save({{"b", 2}});
    EXPECT_EQ(onDisk("notes"), (json{{"a", 1}, {"b", 2}}));
}

}  // namespace
}  // namespace framework
