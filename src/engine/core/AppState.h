#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// Holds everything that would otherwise be a static variable, so that it dies with the app.
/// One exists at a time; reach its contents through shared() and provide().
class AppState {
public:
    AppState();
    ~AppState();
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    static AppState& current();

    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }
    void* find(std::size_t slot) const { return slot < slots_.size() ? slots_[slot] : nullptr; }
    void keep(std::size_t slot, std::shared_ptr<void> value);
    [[noreturn]] static void notProvided(const std::type_info& type);

private:
    struct Entry {
        std::size_t slot;
        std::shared_ptr<void> value;
    };
    static std::size_t nextSlot();

    std::vector<void*> slots_;
    std::vector<Entry> entries_;
};

/// Gives the running app its T: for an interface, or a type that needs arguments.
template <class T>
T& provide(std::shared_ptr<T> value) {
    T& result = *value;
    AppState::current().keep(AppState::slotOf<T>(), std::move(value));
    return result;
}

/// The running app's one T, made on first use unless it was provided.
template <class T>
T& shared() {
    if (void* found = AppState::current().find(AppState::slotOf<T>())) {
        return *static_cast<T*>(found);
    }
    if constexpr (std::is_default_constructible_v<T>) {
        return provide(std::make_shared<T>());
    } else {
        AppState::notProvided(typeid(T));
    }
}

}  // namespace engine
