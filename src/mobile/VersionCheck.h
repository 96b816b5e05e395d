#pragma once

#include <string>

#include "engine/event/EventDispatcher.h"

namespace engine {
struct HttpReply;
}

namespace mobile {

/// Asks the server whether this version may go on, and shows the update popup if it says no.
/// Sends COMPLETE when that popup closes.
class VersionCheck : public engine::EventDispatcher {
public:
    static constexpr const char* kPath = "/drill/server/switch.php";

    /// Asks at once.
    explicit VersionCheck(const std::string& url);

private:
    void onReply(const engine::HttpReply& reply);
    void showPopup(const std::string& url_update, bool closable);
};

}  // namespace mobile
