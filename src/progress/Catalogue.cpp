/*
 * Holds the fixed table of pets and drills and looks rows up in it by index, or by number and
 * type. An index is unique across both types, while a number is unique only within its type, so
 * callers convert between the two here. Each lookup is a linear search over a table built at
 * compile time.
 */
#include "progress/Catalogue.h"

#include <algorithm>

#include "progress/CustomData.h"

namespace progress {
namespace {

// Takes the buff before the gems, the reverse of the order in CatalogueRow.
constexpr CatalogueRow pet(int index, int no, int buff, int gems) {
    return {index, Catalogue::TYPE_BODY, no, gems, buff};
}

// Drill indexes follow the pets: drill 1 gets 25 + 1 = 26 and drill 29 gets 54. The pet buff is
// fixed at 0.
constexpr CatalogueRow drill(int no, int gold, double pow, double bps, int buff_gold) {
    return {Catalogue::kPetCount + no, Catalogue::TYPE_DRILL, no, gold, 0, pow, bps, buff_gold};
}

// clang-format off
constexpr std::array kRows{
    pet(3, 18, 1, 50),
    pet(1, 1, 0, 0),
    pet(2, 2, 2, 50),
    pet(4, 3, 3, 100),
    pet(5, 4, 4, 150),
    pet(6, 5, 5, 200),
    pet(8, 7, 8, 250),
    pet(7, 6, 7, 300),
    pet(16, 15, 7, 350),
    pet(21, 21, 18, 400),
    pet(9, 8, 10, 250),
    pet(10, 9, 10, 300),
    pet(11, 10, 10, 350),
    pet(12, 11, 10, 400),
    pet(13, 12, 11, 450),
    pet(14, 13, 16, 500),
    pet(15, 14, 13, 550),
    pet(25, 25, 13, 777),
    pet(22, 22, 12, 999),
    pet(19, 19, 15, 450),
    pet(17, 16, 14, 500),
    pet(18, 17, 6, 550),
    pet(23, 23, 17, 480),
    pet(24, 24, 19, 540),
    pet(20, 20, 20, 570),
    drill(1, 0, 21, 5, 0),
    drill(2, 10, 25.36, 4.65, 10),
    drill(3, 180, 27.21, 4.88, 11),
    drill(4, 420, 27.07, 5.5, 12),
    drill(5, 720, 26.89, 6.08, 13),
    drill(6, 1050, 29.03, 6.2, 14),
    drill(7, 1400, 33.83, 5.86, 15),
    drill(8, 1780, 39.01, 5.5, 16),
    drill(9, 2180, 41.63, 5.58, 17),
    drill(10, 2590, 40.89, 6.19, 18),
    drill(11, 3030, 39.24, 6.91, 19),
    drill(12, 3470, 40.29, 7.2, 20),
    drill(13, 3930, 45.37, 6.91, 21),
    drill(14, 4390, 52.03, 6.41, 22),
    drill(15, 4870, 56.05, 6.31, 23),
    drill(16, 5360, 55.38, 6.84, 24),
    drill(17, 5850, 52.32, 7.68, 25),
    drill(18, 6360, 51.69, 8.17, 26),
    drill(19, 6870, 56.33, 7.98, 27),
    drill(20, 7390, 64.25, 7.4, 28),
    drill(21, 7910, 70.17, 7.08, 29),
    drill(22, 8440, 70.34, 7.47, 30),
    drill(23, 8980, 66.24, 8.37, 31),
    drill(24, 9530, 63.55, 9.08, 32),
    drill(25, 10080, 66.94, 9.07, 33),
    drill(26, 10630, 75.62, 8.45, 34),
    drill(27, 11190, 83.69, 7.92, 35),
    drill(28, 22380, 85.49, 8.11, 36),
    drill(29, 999999, 81, 9, 37),
};
// clang-format on
static_assert(kRows.size() == Catalogue::kPetCount + Catalogue::kDrillCount);

}  // namespace

// Set at compile time, so it is ready even for code that runs during static initialization.
constinit const std::span<const CatalogueRow> Catalogue::CONFIG = kRows;

// The row belongs to the static table, so the pointer stays good for the whole run.
const CatalogueRow* Catalogue::getObject(int index) {
    const auto row = std::ranges::find(kRows, index, &CatalogueRow::index);
    return row == kRows.end() ? nullptr : &*row;
}

int Catalogue::getType(int index) {
    const auto* row = getObject(index);
    return row ? row->type : 0;
}

int Catalogue::getNumber(int index) {
    const auto* row = getObject(index);
    return row ? row->no : 0;
}

// The type is needed because numbers repeat: number 18 is index 3 as a pet and 43 as a drill.
int Catalogue::noToIndex(int no, int type) {
    for (const auto& row : kRows) {
        if (row.no == no && row.type == type) return row.index;
    }
    return -1;
}

std::string_view Catalogue::typeToString(int type) {
    switch (type) {
        case TYPE_BODY: return CustomData::BODY;
        case TYPE_DRILL: return CustomData::DRILL;
        default: return "";
    }
}

// The list holds indexes, not numbers: its 3 is the pet numbered 18, while the pet numbered 3 has
// index 4 and is not hidden.
bool Catalogue::isHidden(int index) {
    return std::ranges::find(ar_hidden, index) != ar_hidden.end();
}

}  // namespace progress
