#pragma once

#include <array>
#include <span>
#include <string_view>

namespace progress {

struct CatalogueRow {
    int index;  ///< unique in the catalogue: what saves, texts and achievements go by
    int type;
    int no;             ///< within its type: the frame that shows it
    int pay;            ///< gems for a pet, gold for a drill
    int buff = 0;       ///< a pet's buff id; 0 for none
    double pow = 0;     ///< a drill's power
    double bps = 0;     ///< a drill's blocks per second
    int buff_gold = 0;  ///< a drill's bonus gold, in percent
};

/// Everything that can be owned. InvenManager offers all of this under its own name.
class Catalogue {
public:
    static constexpr int TYPE_BODY = 1;
    static constexpr int TYPE_DRILL = 2;
    static constexpr int kPetCount = 25;
    static constexpr int kDrillCount = 29;

    /// The pets and then the drills, in the order the pickers show them.
    static const std::span<const CatalogueRow> CONFIG;
    static constexpr std::array ar_hidden{3, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25};

    /// Null for an index that is not in the catalogue.
    static const CatalogueRow* getObject(int index);
    // 0 for an index that is not in the catalogue.
    static int getType(int index);
    static int getNumber(int index);
    /// -1 for none.
    static int noToIndex(int no, int type);
    static std::string_view typeToString(int type);
    static bool isHidden(int index);
};

}  // namespace progress
