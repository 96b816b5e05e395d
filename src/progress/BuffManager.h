#pragma once

#include <array>

namespace progress {

/// Counts the passive bonuses of every owned pet and of the equipped drill. Buffs.h applies them.
class BuffManager {
public:
    static constexpr int kLastId = 20;
    /// This entry is not a count but the equipped drill's bonus gold, in percent.
    static constexpr int kDrillShareId = 9;
    using Table = std::array<int, kLastId + 1>;

    /// Counts again and recharges the guards. Until then a newly gained pet gives nothing.
    static void init();
    /// The stacks of a buff id.
    static int isBuff(int id);
    static Table getBuffList();
};

}  // namespace progress
