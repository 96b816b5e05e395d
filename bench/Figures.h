#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// Each notes a figure for the table.
void note(std::string what, double value, std::string unit);
void atMost(std::string what, double value, double target, std::string unit = {});
void atLeast(std::string what, double value, double target, std::string unit = {});

/// Prints the table, and returns whether every target is met.
bool printFigures();

/// For BENCHMARK(...)->Apply(): these play a scenario through, which cannot be repeated in a loop.
void once(benchmark::internal::Benchmark* scenario);

}  // namespace bench
