/*
 * Flushes a store, first merging in the given fields unless they are the store's own object.
 */
#include "framework/SharedMemory.h"

#include <nlohmann/json.hpp>

namespace framework {

void SharedMemory::save(const nlohmann::json& fields) {
    if (&fields != &store_.data()) store_.data().update(fields);
    store_.flush();
}

}  // namespace framework
