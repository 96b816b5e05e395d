#pragma once

#include <map>
#include <string>
#include <string_view>

namespace mobile {

/// Reports sessions and named events to the analytics service.
class FlurryManager {
public:
    using Params = std::map<std::string, std::string>;

    static void init();
    /// Logs "action-" and the name, on a phone only.
    static void action(std::string_view name, const Params& params = {});
    /// Logs straight on the service: no prefix, and on any device that has one.
    static void logEvent(std::string_view name, const Params& params = {});
};

}  // namespace mobile
