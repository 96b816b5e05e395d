#pragma once

#include <memory>

#include "engine/symbol/Clip.h"

namespace ui {

/// Waits for a tap, rains chicks over the home screen, and closes when the last one has gone.
class PopFever : public engine::Clip {
public:
    static constexpr int COUNT_TOTAL = 30;  ///< chicks in one fever

    /// Null while the cool-down runs.
    static std::shared_ptr<PopFever> create();
    /// A fever that ignores the cool-down and does not count toward it.
    static std::shared_ptr<PopFever> createFree();
    /// The open one, or null.
    static PopFever* pop();

    /// What is left of the cool-down, in ms: 0 or less once it is over.
    static double getNeedTime();
    /// The length of the cool-down in ms, which grows with each fever of the day.
    static double getTodayTime();

    void start();

protected:
    void setUp() override;

private:
    static std::shared_ptr<PopFever> open();
    void begin();
    void addChick();
    void close();

    bool enable = false;
    bool isFree = false;
    int count = 0;
    int count_remove = 0;
};

}  // namespace ui
