/*
 * Checks the conversion of a save between JSON and SaveObject. Most tests start from a full save,
 * change a field and compare the JSON that comes back. The rule they hold is that one bad value
 * costs that value alone and never the rest of the save.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/SaveObject.h"
#include "support/FullSave.h"

namespace framework {
namespace {

using nlohmann::json;
using support::fullSave;

TEST(SaveObjectTest, ReadsBackEveryFieldKnownOrNot) {
    EXPECT_EQ(SaveObject::fromJson(fullSave()).toJson(), fullSave());
}

TEST(SaveObjectTest, AFieldThatWasNeverSetStaysOut) {
    SaveObject save;
    EXPECT_EQ(save.toJson(), json::object());

    save = SaveObject::fromJson(R"({"season1": false, "count_die": 2, "item_can_speed": 2})"_json);
    // Zero is a value and is written, whereas a field that has been reset disappears. The record
    // below sets only its type, yet is written with gold and gem as 0.
    save.count_die = 0;
    save.item_can_speed.reset();
    save.tutori = 0;
    save.ar_can = {CanRecord{.type = CanRecord::kTutorial}};
    EXPECT_EQ(save.toJson(), R"({"season1": false, "count_die": 0, "tutori": 0,
                                 "ar_can": [{"gold": 0, "gem": 0, "type": 0}]})"_json);
}

TEST(SaveObjectTest, ABadFieldReadsAsMissingAndTheOthersSurvive) {
    // The values are of the wrong type, fractional or out of range; 2147483648 is one more than a
    // signed 32-bit integer can hold.
    const std::pair<const char*, json> cases[] = {
        {"tutori", 6},         {"tutori", 2.5},      {"tutori", "3"},    {"gold", 1e300},
        {"gem", 2147483648U},  {"play_count", -1},   {"season1", 1},     {"item_can_speed", 0},
        {"item_can_speed", 3}, {"time_box", 1e300},  {"inven", "all"},   {"ar_can", true},
        {"newMark", 7},        {"coupon", {"PEEP"}}, {"fever_date", 32},
    };
    for (const auto& [name, value] : cases) {
        json spoilt = fullSave();
        json without = fullSave();
        spoilt[name] = value;
        without.erase(name);
        // Comparing with a save that lacks the field shows both that the bad value is gone and
        // that the other fields are untouched.
        EXPECT_EQ(SaveObject::fromJson(spoilt).toJson(), SaveObject::fromJson(without).toJson())
            << name << " = " << value;
    }
}

TEST(SaveObjectTest, ABadElementLeavesTheOthersInTheirPlaces) {
    const auto save = SaveObject::fromJson(json::parse(
        R"({"newMark": ["x", true], "ar_can": [5, {"gold": 3}], "inven": [5, {"index": 2}]})"));
    // newMark and ar_can keep an empty slot for a bad element, so later positions still hold.
    // inven has no empty slots: the 5 is dropped and the good item moves to 0.
    EXPECT_EQ(save.newMark, (std::vector<std::optional<bool>>{std::nullopt, true}));
    EXPECT_FALSE(save.ar_can->at(0));
    EXPECT_EQ(save.ar_can->at(1)->gold, 3);
    EXPECT_EQ(save.inven->at(0).index, 2);
}

TEST(SaveObjectTest, SetsClearsAndRefusesSingleFields) {
    auto save = SaveObject::fromJson(fullSave());
    save.setField("newMark", {false});
    save.setField("time_box", nullptr);
    // A refused value throws and leaves the old one in place, since the expected save keeps
    // tutori. Null, by contrast, clears a field.
    EXPECT_THROW(save.setField("tutori", 9), std::invalid_argument);
    json expected = fullSave();
    expected["newMark"] = {false};
    expected.erase("time_box");
    EXPECT_EQ(save.toJson(), expected);
}

}  // namespace
}  // namespace framework
