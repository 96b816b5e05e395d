#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

namespace framework {

/// A queue of calls that run one at a time: each step asks for the next when it is done.
class FuncManager {
public:
    template <class F, class... Args>
    void push(F function, Args... args) {
        calls_.emplace_back(std::bind_front(std::move(function), std::move(args)...));
    }

    void next() {
        if (calls_.empty()) return;
        const auto call = std::move(calls_.front());
        calls_.pop_front();
        call();
    }

    void remove() { calls_.clear(); }
    std::size_t length() const { return calls_.size(); }

private:
    std::deque<std::function<void()>> calls_;
};

}  // namespace framework
