/*
 * Keeps one value per type for the running app: slots_ finds it by the type's number, and entries_
 * owns the values in order of arrival. `running` stays set until the destructor has emptied both,
 * so a dying value can still reach older ones.
 */
#include "engine/core/AppState.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {
AppState* running = nullptr;
}

AppState::AppState() {
    if (running) throw std::logic_error("an app is already running");
    running = this;
}

// Newest first, because later values were built on earlier ones.
AppState::~AppState() {
    while (!entries_.empty()) {
        // Moved out first, so that list and slot have let go of the value before its destructor
        // runs at the end of this round.
        const Entry last = std::move(entries_.back());
        entries_.pop_back();
        slots_[last.slot] = nullptr;
    }
    running = nullptr;
}

AppState& AppState::current() {
    if (!running) throw std::logic_error("no app is running");
    return *running;
}

void AppState::keep(std::size_t slot, std::shared_ptr<void> value) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = value.get();
    entries_.push_back({slot, std::move(value)});
}

void AppState::notProvided(const std::type_info& type) {
    throw std::logic_error(std::string("the app was given no ") + type.name());
}

std::size_t AppState::nextSlot() {
    static std::size_t count = 0;
    return count++;
}

}  // namespace engine
