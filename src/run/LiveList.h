#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/event/Event.h"

namespace run {

/// The objects of a kind that are in play, oldest first. It may change while it is being walked:
/// the walk skips whatever has left, and does not reach newcomers.
template <class T>
class LiveList {
public:
    /// Lists the object until it leaves the stage.
    void join(T& object) {
        entries_.push_back(&object);
        object.listen(object, engine::Event::REMOVED_FROM_STAGE, [this, &object] { drop(object); });
    }

    /// A visitor that returns a flag ends the walk with false.
    template <class Visitor>
    void forEach(Visitor visit) {
        ++walks_;
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (!entries_[i]) continue;
            if constexpr (std::is_void_v<std::invoke_result_t<Visitor, T&>>) {
                visit(*entries_[i]);
            } else if (!visit(*entries_[i])) {
                break;
            }
        }
        --walks_;
        closeGaps();
    }

    template <class Object>
    bool contains(const Object& object) const {
        return std::find(entries_.begin(), entries_.end(), &object) != entries_.end();
    }

    std::size_t size() const { return entries_.size() - gaps_; }

    void drop(const T& object) {
        const auto found = std::find(entries_.begin(), entries_.end(), &object);
        if (found == entries_.end()) return;
        *found = nullptr;
        ++gaps_;
        closeGaps();
    }

private:
    void closeGaps() {
        if (walks_ > 0 || gaps_ == 0) return;
        std::erase(entries_, nullptr);
        gaps_ = 0;
    }

    std::vector<T*> entries_;
    std::size_t gaps_ = 0;
    int walks_ = 0;
};

}  // namespace run
