#pragma once

#include <functional>
#include <memory>

namespace progress {

/// Something the player has earned or paid for, and that an animation has yet to hand over.
///
/// The app holds it, so it outlasts every screen and every copy of this handle. It is handed
/// over exactly once: by settle(), or earlier when the app is deactivated or quits.
class Debt {
public:
    /// Owes nothing.
    Debt() = default;
    /// `handOver` may run after its screen has gone, so it captures values only.
    explicit Debt(std::function<void()> handOver);

    void settle() const;

private:
    class Ledger;

    std::weak_ptr<std::function<void()>> entry_;
};

}  // namespace progress
