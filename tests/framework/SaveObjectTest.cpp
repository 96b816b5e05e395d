#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/SaveObject.h"

namespace framework {
namespace {

using nlohmann::json;

json fullSave() {
    return json::parse(R"({
        "newMark": [true, null, false], "tutori": 3, "season1": true,
        "gold": -5, "gem": 2147483647, "coin_exp": 7, "coin_best": 460, "play_count": 9,
        "inven": [{"index": 1, "count": 1, "skin": "red"}], "inven_body": 1, "inven_drill": 27,
        "ar_can": [null, {"gold": 40, "gem": 2, "type": 0, "premium": true, "time": 1.5, "x": []}],
        "item_can_speed": 4, "count_daily": 2, "count_saturday": 1, "time_daily": 1220,
        "count_die": 8, "count_die_fire": 3, "count_die_spike": 4, "coupon": {"PEEP": true},
        "check_notification_enable": true, "fever_count": 5, "fever_date": 20,
        "time_fever": 1700000000000, "time_box": 1700000000001, "readyGameCenter": true,
        "from_the_future": {"a": [1, null]}})");
}

TEST(SaveObjectTest, ReadsBackEveryFieldKnownOrNot) {
    EXPECT_EQ(SaveObject::fromJson(fullSave()).toJson(), fullSave());
}

TEST(SaveObjectTest, ABadFieldReadsAsMissingAndTheOthersSurvive) {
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
        EXPECT_EQ(SaveObject::fromJson(spoilt).toJson(), SaveObject::fromJson(without).toJson())
            << name << " = " << value;
    }
}

TEST(SaveObjectTest, ABadElementLeavesTheOthersInTheirPlaces) {
    const auto save = SaveObject::fromJson(json::parse(
        R"({"newMark": ["x", true], "ar_can": [5, {"gold": 3}], "inven": [5, {"index": 2}]})"));
    EXPECT_EQ(save.newMark, (std::vector<std::optional<bool>>{std::nullopt, true}));
    EXPECT_FALSE(save.ar_can->at(0));
    EXPECT_EQ(save.ar_can->at(1)->gold, 3);
    EXPECT_EQ(save.inven->at(0).index, 2);
}

TEST(SaveObjectTest, SetsClearsAndRefusesSingleFields) {
    auto save = SaveObject::fromJson(fullSave());
    save.setField("newMark", {false});
    save.setField("time_box", nullptr);
    EXPECT_THROW(save.setField("tutori", 9), std::invalid_argument);
    json expected = fullSave();
    expected["newMark"] = {false};
    expected.erase("time_box");
    EXPECT_EQ(save.toJson(), expected);
}

}  // namespace
}  // namespace framework
