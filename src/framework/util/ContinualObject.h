#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Sprite.h"

namespace framework {

/// The children named `prefix` and a number, smallest first; the bare prefix counts as 0.
std::vector<engine::DisplayObject*> numberedChildren(const engine::Sprite& container,
                                                     std::string_view prefix);

/// A container's numbered children, which stay the container's. One that is missing, or not a T,
/// is null.
template <class T = engine::DisplayObject>
class ContinualObject : public std::vector<T*> {
public:
    ContinualObject() = default;

    /// The numbers 0 to count - 1, or with no count all that there are.
    ContinualObject(const engine::Sprite& container, std::string_view prefix, int count = 0)
        : len(prefix.size()) {
        for (int i = 0; i < count; ++i) {
            this->push_back(container.find<T>(std::string(prefix) + std::to_string(i)));
        }
        if (count != 0) return;
        for (auto* child : numberedChildren(container, prefix)) {
            this->push_back(dynamic_cast<T*>(child));
        }
    }

    /// Takes out the element at a position counted from 1, and renumbers those after it.
    void remove(std::size_t position) {
        if (position < 1 || position > this->size()) return;
        auto later = this->erase(this->begin() + static_cast<std::ptrdiff_t>(position - 1));
        for (; later != this->end(); ++later) {
            if (*later) --(*later)->num;
        }
    }

    std::size_t len = 0;  ///< of the prefix
};

}  // namespace framework
