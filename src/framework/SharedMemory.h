#pragma once

#include <string_view>

#include "engine/store/Store.h"

namespace framework {

/// A local store that is saved by laying fields over it.
class SharedMemory {
public:
    explicit SharedMemory(std::string_view key) : store_(engine::store(key)) {}

    /// The live object: a change to it is written with the store's next write.
    nlohmann::json& load() { return store_.data(); }
    /// Adds or replaces these fields, removes none, and writes at once.
    void save(const nlohmann::json& fields);
    void reset() { store_.clear(); }

private:
    engine::Store& store_;
};

}  // namespace framework
