/*
 * Gathers results in one list while the scenarios run and prints them as a table at the end, in
 * the order they came in. Whether a target is met is settled when the figure is added; printing
 * only sums up.
 */
#include "bench/Figures.h"

#include <fmt/core.h>

#include <vector>

namespace bench {
namespace {

struct Figure {
    std::string what;
    double value;
    std::string unit;
    std::string target;
    // Stays true for a plain note, which has no target and so cannot fail the run.
    bool met = true;
};

std::vector<Figure> figures;

}  // namespace

void note(std::string what, double value, std::string unit) {
    figures.push_back({std::move(what), value, std::move(unit)});
}

void atMost(std::string what, double value, double target, std::string unit) {
    // The limit itself passes, so a value of 0 meets a target of 0. A NaN on either side counts as
    // missed.
    figures.push_back({std::move(what), value, std::move(unit),
                       fmt::format("at most {:.3g}", target), value <= target});
}

void atLeast(std::string what, double value, double target, std::string unit) {
    figures.push_back({std::move(what), value, std::move(unit),
                       fmt::format("at least {:.3g}", target), value >= target});
}

bool printFigures() {
    bool allMet = true;
    fmt::print("\n");
    for (const auto& [what, value, unit, target, met] : figures) {
        fmt::print("{:<52}{:>10.2f} {:<12}{:<15}{}\n", what, value, unit, target,
                   met ? "" : "MISSED");
        // No early return: a miss still lets the rest of the table print.
        allMet &= met;
    }
    return allMet;
}

void once(benchmark::internal::Benchmark* scenario) {
    scenario->Iterations(1)->Unit(benchmark::kSecond);
}

}  // namespace bench
