#pragma once

#include <string>

#include "engine/symbol/Clip.h"

namespace ui {

/// Opens one of the maker's pages, and pays gems for the first visit in the life of a save.
class VisitButton : public engine::Clip {
protected:
    struct Offer {
        std::string url;
        unsigned flag;  ///< the first-time flag that records the visit
        int gems;
        std::string event;  ///< for analytics
    };

    void offer(const Offer& terms);

private:
    void visit(const Offer& terms);
};

}  // namespace ui
