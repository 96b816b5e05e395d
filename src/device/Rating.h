#pragma once

#include <string>

#include "engine/event/EventDispatcher.h"

namespace device {

/// The store's rating prompt. It decides by itself when its conditions are met.
class Rating : public engine::EventDispatcher {
public:
    static constexpr engine::EventType SHOWN = "ratingShown";
    static constexpr engine::EventType RATE = "ratingRate";
    static constexpr engine::EventType LATER = "ratingLater";
    static constexpr engine::EventType NEVER = "ratingNever";
    static constexpr engine::EventType NO_NETWORK = "ratingNoNetwork";

    struct Texts {
        std::string title;
        std::string description;
        std::string rate;
        std::string later;
        std::string never;
    };
    struct Conditions {
        int launches = 0;
        int events = 0;
        int days = 0;          ///< since the first launch
        int reminderDays = 0;  ///< of peace after "later"
    };

    virtual void create(const std::string& storeId, const Texts& texts,
                        const Conditions& conditions) = 0;
    virtual void countLaunch() = 0;
    virtual void countEvent() = 0;
    virtual bool hasRated() const = 0;
    virtual void reset() = 0;
    virtual void prompt(const Texts& texts) = 0;
    virtual void openStorePage() = 0;
};

}  // namespace device
