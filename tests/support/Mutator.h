#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <random>
#include <string>

namespace support {

/// Spoils good input, in the same way at every run.
class Mutator {
public:
    /// How many inputs a test tries: a few hundred, or as many as BURROWHEN_FUZZ_ROUNDS says.
    static int rounds();

    std::size_t below(std::size_t count) { return dice_() % count; }
    /// Up to three changes to the bytes: flips, cuts, repeats and awkward words.
    std::string spoil(std::string text);
    /// Puts an awkward value in the place of one of the document's, which stays well-formed.
    void replaceAValue(nlohmann::json& document);

private:
    std::mt19937 dice_;
};

}  // namespace support
