/*
 * Converts the save between its structs and JSON, checking values on the way in. The eachField()
 * overloads name the fields and their limits, and the read() and write() templates walk them,
 * choosing a branch by the member's type and recursing into lists, optionals and nested records. A
 * record's unknown member carries the object it was read from, less the known fields that failed,
 * and write() starts from it, so fields with unfamiliar names survive a round trip.
 */
#include "framework/SaveObject.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>

#include "engine/time/Clock.h"

namespace framework {
namespace {

using nlohmann::json;

struct Range {
    double min = 0;
    double max = 0;
    double step = 0;  ///< 0 allows fractions

    bool holds(double value) const {
        // Range{2, 4, 2} takes 2 and 4 but not 3, as fmod(3, 2) is 1. A step of 1 refuses 2.5.
        return value >= min && value <= max && (step == 0 || std::fmod(value, step) == 0);
    }
};

constexpr Range kInt32{std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1};
constexpr Range kCount{0, 1e9, 1};  // leaves room to count on and to double
constexpr Range kDate{-engine::kLastDate, engine::kLastDate};

// Each record's fields are listed once, for both reading and writing.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

void eachField(Is<InvenEntry> auto& entry, auto field) {
    field("index", entry.index, kCount);
    field("count", entry.count, kCount);
}

void eachField(Is<CanRecord> auto& can, auto field) {
    field("gold", can.gold, kCount);
    field("gem", can.gem, kCount);
    field("type", can.type, Range{CanRecord::kTutorial, CanRecord::kOrdinary, 1});
    field("premium", can.premium);
    field("time", can.time, kDate);
}

// A member missing from this list is neither read nor written, and a changed key leaves the value
// saved under the old one unread.
void eachField(Is<SaveObject> auto& save, auto field) {
    field("newMark", save.newMark);
    field("tutori", save.tutori, Range{0, 5, 1});
    field("season1", save.season1);
    field("gold", save.gold, kInt32);
    field("gem", save.gem, kInt32);
    field("coin_exp", save.coin_exp, kInt32);
    field("coin_best", save.coin_best, kCount);
    field("play_count", save.play_count, kCount);
    field("inven", save.inven);
    field("inven_body", save.inven_body, kCount);
    field("inven_drill", save.inven_drill, kCount);
    field("ar_can", save.ar_can);
    field("item_can_speed", save.item_can_speed, Range{2, 4, 2});
    field("count_daily", save.count_daily, kCount);
    field("count_saturday", save.count_saturday, kCount);
    field("time_daily", save.time_daily, Range{101, 1231, 1});
    field("count_die", save.count_die, kCount);
    field("count_die_fire", save.count_die_fire, kCount);
    field("count_die_spike", save.count_die_spike, kCount);
    field("coupon", save.coupon);
    field("check_notification_enable", save.check_notification_enable);
    field("readyGameCenter", save.readyGameCenter);
    field("fever_count", save.fever_count, kCount);
    field("fever_date", save.fever_date, Range{1, 31, 1});
    field("time_fever", save.time_fever, kDate);
    field("time_box", save.time_box, kDate);
}

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Record = requires(T record) {
    record.unknown;
};
using Codes = decltype(SaveObject::coupon);

/// Leaves `into` alone and returns false when the value does not fit.
template <class T>
bool read(const json& value, T& into, Range range = {}) {
    if constexpr (Optional<T>) {
        typename T::value_type inner{};
        if (!read(value, inner, range)) return false;
        into = std::move(inner);
    } else if constexpr (List<T>) {
        if (!value.is_array()) return false;
        for (const json& element : value) {
            // Where position matters, a bad element leaves a hole.
            typename T::value_type item{};
            // For example, [true, "x", false] read into newMark gives true, unset, false, while in
            // inven an element that is not an object is dropped.
            if (read(element, item) || Optional<decltype(item)>) into.push_back(std::move(item));
        }
    } else if constexpr (Record<T>) {
        if (!value.is_object()) return false;
        // The known fields stay in too, which tells write() that they have been set.
        json sound = value;
        // A known field that does not fit keeps the member's default and is erased from the copy,
        // so write() treats it as never set.
        eachField(into, [&](const char* name, auto& member, auto... limits) {
            if (value.contains(name) && !read(value[name], member, limits...)) sound.erase(name);
        });
        into.unknown = std::make_shared<const json>(std::move(sound));
    } else if constexpr (std::same_as<T, Codes>) {
        if (!value.is_object()) return false;
        for (const auto& [code, redeemed] : value.items()) {
            if (redeemed == true) into.insert(code);
        }
    } else if constexpr (std::same_as<T, bool>) {
        if (!value.is_boolean()) return false;
        into = value.get<bool>();
    } else {
        // The check precedes the conversion, so an int member never gets a number too large for
        // it. The default Range holds only 0, so a numeric field must bring its limits from
        // eachField().
        if (!value.is_number() || !range.holds(value.get<double>())) return false;
        into = value.get<T>();
    }
    return true;
}

template <class T>
json write(const T& value) {
    if constexpr (Optional<T>) {
        return value ? write(*value) : json();
    } else if constexpr (List<T>) {
        json list = json::array();
        // An unset element is written as null, which keeps the positions of the ones after it.
        for (const auto& item : value) list.push_back(write(item));
        return list;
    } else if constexpr (Record<T>) {
        json object = value.unknown ? *value.unknown : json::object();
        eachField(value, [&]<class Member>(const char* name, const Member& member, auto...) {
            // A can or an owned item is made with all its numbers; the rest start out unset.
            constexpr bool kAlwaysSet = std::same_as<Member, int> && !std::same_as<T, SaveObject>;
            json written = write(member);
            // An unset optional is removed even if the object that was read had a value for it.
            if (written.is_null()) {
                object.erase(name);
            } else if (kAlwaysSet || object.contains(name) || written != write(Member{})) {
                object[name] = std::move(written);
            }
        });
        return object;
    } else if constexpr (std::same_as<T, Codes>) {
        json object = json::object();
        for (const std::string& code : value) object[code] = true;
        return object;
    } else {
        return value;
    }
}

}  // namespace

SaveObject SaveObject::fromJson(const json& object) {
    SaveObject save;
    // The result is ignored, so JSON that is not an object gives a save with its defaults.
    read(object, save);
    return save;
}

json SaveObject::toJson() const {
    return write(*this);
}

void SaveObject::setField(const std::string& name, const json& value) {
    SaveObject trial;
    eachField(trial, [&](const char* known, auto& member, auto... limits) {
        // Tried on a scratch save, so a refused value throws before this save changes: tutori
        // takes 0 to 5, so 7 throws. A name that eachField() does not list is kept among the
        // unknown fields.
        if (name == known && !value.is_null() && !read(value, member, limits...)) {
            throw std::invalid_argument(fmt::format("\"{}\" cannot hold that value", name));
        }
    });
    json object = toJson();
    // Going through JSON marks the field as set, so even a default value is written later. For a
    // known field, null fails in read() and is erased there.
    object[name] = value;
    *this = fromJson(object);
}

}  // namespace framework
