/*
 * Holds the table that pairs each tour's name with its walk.
 */
#include "tour/Tours.h"

#include <array>

#include "tour/Walks.h"

namespace tour {

std::span<const Tour> tours() {
    // Static, so the returned span stays valid. The size must match the rows: a larger one would
    // leave tours with a null walk.
    static constexpr std::array<Tour, 11> kTours{{
        {"home", walkHome},
        {"cans", walkCans},
        {"picker", walkPets},
        {"shops", walkShops},
        {"dialogs", walkDialogs},
        {"prizes", walkPrizes},
        {"phone", walkPhone},
        {"lessons", walkLessons},
        {"run", walkRun},
        {"endings", walkEndings},
        {"intro", walkIntro},
    }};
    return kTours;
}

}  // namespace tour
