/*
 * Keeps pending hand-overs in one shared ledger and runs each when it is settled, or all of them
 * when the app is deactivated or exits.
 */
#include "progress/Debt.h"

#include <vector>

#include "engine/core/AppState.h"
#include "engine/display/Stage.h"

namespace progress {

class Debt::Ledger : public engine::Owner {
public:
    using Entry = std::shared_ptr<std::function<void()>>;

    Ledger() {
        // Ahead of the save's own listener, which then writes what was handed over.
        constexpr engine::ListenOptions kBeforeSaving{.priority = 1};
        for (const auto leaving : {engine::Event::DEACTIVATE, engine::Event::EXITING}) {
            listen(
                engine::stage(), leaving, [this] { settleAll(); }, kBeforeSaving);
        }
    }

    Entry open(std::function<void()> handOver) {
        return entries_.emplace_back(std::make_shared<std::function<void()>>(std::move(handOver)));
    }

    void settle(const Entry& entry) {
        // Erased before it runs, so a hand-over that settles itself again finds nothing to do.
        if (std::erase(entries_, entry) > 0) (*entry)();
    }

private:
    void settleAll() {
        while (!entries_.empty()) settle(Entry(entries_.front()));
    }

    std::vector<Entry> entries_;
};

Debt::Debt(std::function<void()> handOver)
    : entry_(engine::shared<Ledger>().open(std::move(handOver))) {}

void Debt::settle() const {
    // The ledger holds the owning pointer, so this fails once the debt is settled.
    if (const auto entry = entry_.lock()) engine::shared<Ledger>().settle(entry);
}

}  // namespace progress
