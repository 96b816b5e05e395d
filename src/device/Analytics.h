/*
 * An interface for usage reports: separate calls set the keys, the version and logging, others
 * start and stop a session, and events carry a name with text parameters.
 */
#pragma once

#include <map>
#include <string>

namespace device {

class Analytics {
public:
    using Params = std::map<std::string, std::string>;

    virtual ~Analytics() = default;

    virtual void setKeys(const std::string& iosKey, const std::string& androidKey) = 0;
    virtual void setAppVersion(const std::string& version) = 0;
    virtual void setLogEnabled(bool enabled) = 0;
    virtual void startSession() = 0;
    virtual void stopSession() = 0;
    // Params is an ordered map, so a key occurs once and an implementation that walks it meets the
    // keys in sorted order.
    virtual void logEvent(const std::string& name, const Params& params) = 0;
};

}  // namespace device
