#pragma once

#include <cstdint>
#include <filesystem>

#include "device/Analytics.h"

namespace device {

/// Writes to a local log and sends nothing anywhere. A full log replaces the one before it.
class AnalyticsStandIn : public Analytics {
public:
    static constexpr std::uintmax_t kMaxLogBytes = 64 << 10;

    explicit AnalyticsStandIn(std::filesystem::path log) : log_(std::move(log)) {}

    void setKeys(const std::string& iosKey, const std::string& androidKey) override;
    void setAppVersion(const std::string& version) override;
    void setLogEnabled(bool enabled) override;
    void startSession() override;
    void stopSession() override;
    void logEvent(const std::string& name, const Params& params) override;

private:
    void append(std::string line) const;

    std::filesystem::path log_;
};

}  // namespace device
