#pragma once

#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace framework {

/// Reusable objects. Handing one out again and taking it back allocate nothing and search nothing.
template <class T>
class ObjectPool {
public:
    using Object = std::shared_ptr<T>;

    std::function<Object()> onCreate;

    /// The one that has waited longest, or a new one; null without `onCreate`.
    Object getInstance() {
        if (deactiveList_.empty()) {
            Object made = onCreate ? onCreate() : nullptr;
            if (!made) return nullptr;
            places_[made.get()] = {activeList_.insert(activeList_.end(), made), true};
            return made;
        }
        activeList_.splice(activeList_.end(), deactiveList_, deactiveList_.begin());
        places_.at(activeList_.back().get()).handedOut = true;
        return activeList_.back();
    }

    /// Ignores an object that is not handed out.
    void returnInstance(const T& object) {
        const auto found = places_.find(&object);
        if (found == places_.end() || !found->second.handedOut) return;
        found->second.handedOut = false;
        deactiveList_.splice(deactiveList_.end(), activeList_, found->second.node);
    }

    std::vector<Object> activeList() const { return {activeList_.begin(), activeList_.end()}; }
    std::vector<Object> deactiveList() const {
        return {deactiveList_.begin(), deactiveList_.end()};
    }

    void dispose() {
        places_.clear();
        activeList_.clear();
        deactiveList_.clear();
    }

private:
    struct Place {
        typename std::list<Object>::iterator node;
        bool handedOut;
    };

    std::list<Object> activeList_;
    std::list<Object> deactiveList_;
    std::unordered_map<const T*, Place> places_;
};

}  // namespace framework
