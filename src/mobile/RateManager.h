#pragma once

#include "engine/event/Owner.h"

namespace device {
class Rating;
}

namespace mobile {

/// Drives the store's rating prompt, which decides by itself when to ask.
class RateManager : public engine::Owner {
public:
    static RateManager& getInstance();

    /// Needs the texts.
    void init();
    bool isRated() const;
    void reset();
    void gotoRatingsNow();
    /// Counts one significant event toward the prompt.
    void customEvent();
    void show();

private:
    std::shared_ptr<device::Rating> service_;
};

}  // namespace mobile
