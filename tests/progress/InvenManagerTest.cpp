/*
 * Checks which items a save owns and wears, mostly by reading back the file that init() writes.
 * init() repairs the list first and then the worn pair, falling back to body 1 and drill 26. Later
 * gains raise counts, and equip() updates both the save and the look held in customData.
 */
#include <nlohmann/json.hpp>

#include "progress/InvenManager.h"
#include "support/DataTest.h"

namespace progress {
namespace {

using nlohmann::json;

class InvenManagerTest : public support::DataTest {
protected:
    json onDisk() const {
        return json::parse(engine::readAsset(folder.path() / "drill.GameData.json"))["data"];
    }

    InvenManager& inventory = InvenManager::getInstance();
};

TEST_F(InvenManagerTest, EveryItemHasItsOwnIndexAndNumber) {
    for (int index = 1; index <= 54; ++index) {
        const auto* row = InvenManager::getObject(index);
        ASSERT_TRUE(row) << index;
        // Number and type together lead back to the index, while the number alone differs from it:
        // item 3 has number 18.
        EXPECT_EQ(InvenManager::noToIndex(row->no, row->type), index);
    }
    EXPECT_EQ(InvenManager::getNumber(3), 18);
    EXPECT_EQ(InvenManager::getType(55), 0);
    EXPECT_EQ(InvenManager::noToIndex(30, InvenManager::TYPE_DRILL), -1);
}

TEST_F(InvenManagerTest, TheFirstStartOwnsAndEquipsTheFirstPair) {
    inventory.init();
    EXPECT_EQ(onDisk()["inven"], json::parse(R"([{"index":1,"count":1},{"index":26,"count":1}])"));
    EXPECT_EQ(onDisk()["inven_body"], 1);
    EXPECT_EQ(onDisk()["inven_drill"], 26);
}

TEST_F(InvenManagerTest, TheFirstWriteHoldsTheSavedPairOrTheDefaults) {
    struct Case {
        std::optional<int> body, drill;
        int keptBody, keptDrill;
    };
    // Body and drill are judged separately by type and range: 27 and 3 are swapped kinds, 0 and 55
    // lie outside 1 to 54, and empty values stand for a save without the fields.
    for (const Case& saved : {Case{3, 27, 3, 27}, Case{16, 54, 16, 54}, Case{27, 3, 1, 26},
                              Case{0, 55, 1, 26}, Case{{}, {}, 1, 26}}) {
        data().memoryReset();
        save().inven.emplace();
        // Owning every item leaves type and range as the only grounds for refusing a saved pair.
        for (const auto& row : InvenManager::CONFIG) save().inven->push_back({row.index, 1});
        save().inven_body = saved.body;
        save().inven_drill = saved.drill;
        inventory.init();
        EXPECT_EQ(onDisk()["inven_body"], saved.keptBody);
        EXPECT_EQ(onDisk()["inven_drill"], saved.keptDrill);
    }
}

TEST_F(InvenManagerTest, ADamagedListKeepsWhatItCanAndTheFirstPairAndWearsOnlyWhatIsOwned) {
    struct Case {
        const char* saved;
        const char* kept;
        int body, drill;
    };
    // Rows that are not objects are dropped, and a missing count becomes 1. The first pair is put
    // back if absent and raised to 1 if its count is 0, but item 27 keeps its 0. A count of 0 is
    // not ownership, so in the second case drill 27 gives way to 26; in the third, body 4 has no
    // row and gives way to 1.
    const Case cases[] = {
        {R"({"inven": [[1], [26]], "inven_body": 1, "inven_drill": 26})",
         R"([{"index": 1, "count": 1}, {"index": 26, "count": 1}])", 1, 26},
        {R"({"inven": [{"index": 3}, "x", {"index": 1, "count": 0}, {"index": 27, "count": 0}],
             "inven_body": 3, "inven_drill": 27})",
         R"([{"index": 26, "count": 1}, {"index": 3, "count": 1}, {"index": 1, "count": 1},
             {"index": 27, "count": 0}])",
         3, 26},
        {R"({"inven": [{"index": 1, "count": 1}, {"index": 26, "count": 1}, {"index": 5, "count": 1},
                       {"index": 30, "count": 1}], "inven_body": 4, "inven_drill": 30})",
         R"([{"index": 1, "count": 1}, {"index": 26, "count": 1}, {"index": 5, "count": 1},
             {"index": 30, "count": 1}])",
         1, 30},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.saved);
        // Clears what the previous case left behind before the damaged save is put in.
        data().memoryReset();
        save() = framework::SaveObject::fromJson(json::parse(damaged.saved));
        inventory.init();
        EXPECT_EQ(onDisk()["inven"], json::parse(damaged.kept));
        EXPECT_EQ(onDisk()["inven_body"], damaged.body);
        EXPECT_EQ(onDisk()["inven_drill"], damaged.drill);
    }
}

TEST_F(InvenManagerTest, GainsCountsAndEquips) {
    inventory.init();
    for (const int index : {2, 3, 27}) inventory.getItem(index);
    EXPECT_EQ(inventory.getItem(2).count, 2);
    EXPECT_EQ(inventory.getCount(4), 0);
    // Pets 1, 2 and 3 are owned, and the hidden one is left out.
    EXPECT_EQ(inventory.getPetCount(), 2) << "pet 3 is hidden";

    std::string heard;
    inventory.listen(inventory.customData, engine::Event::CHANGE, [&] { heard += "look "; });
    inventory.listen(inventory, engine::Event::CHANGE, [&] { heard += "save "; });
    inventory.equip(0);
    inventory.equip(27);
    inventory.initDrillAbility();
    // Index 0 equips nothing, so one look change is heard, followed by one save change; listeners
    // to the second can rely on the look being current.
    EXPECT_EQ(heard, "look save ");
    EXPECT_EQ(inventory.customData.body(), 1);
    // The look holds the drill's number, 2, while the save holds its index, 27.
    EXPECT_EQ(inventory.customData.drill(), 2);
    EXPECT_EQ(save().inven_drill, 27);
    EXPECT_EQ(data().pow, 25.36);
    EXPECT_EQ(data().bps, 4.65);
}

}  // namespace
}  // namespace progress
