#pragma once

#include <string>

namespace mobile {

/// Reports the running app to a visitor counter, by loading the counter's picture once a minute.
class VisitCounter {
public:
    static void init(const std::string& siteKey);
};

}  // namespace mobile
