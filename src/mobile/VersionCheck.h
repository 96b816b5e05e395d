#pragma once

#include <memory>
#include <string>

#include "engine/event/EventDispatcher.h"

namespace engine {
class Clip;
struct HttpReply;
}  // namespace engine

namespace mobile {

/// Asks the server whether this version may go on, and shows the update popup if it says no.
/// Sends COMPLETE when that popup closes.
class VersionCheck : public engine::EventDispatcher {
public:
    static constexpr const char* kPath = "/drill/server/switch.php";

    /// Asks at once.
    explicit VersionCheck(const std::string& url);

    /// The update popup while it covers the game, or null.
    const std::shared_ptr<engine::Clip>& pop() const { return pop_; }

private:
    void onReply(const engine::HttpReply& reply);
    void showPopup(const std::string& url_update, bool closable);

    std::shared_ptr<engine::Clip> pop_;
};

}  // namespace mobile
