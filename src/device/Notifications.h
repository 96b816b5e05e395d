#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/event/EventDispatcher.h"

namespace device {

struct Notification {
    int id = 0;
    std::int64_t fireTime = 0;  ///< seconds since the epoch
    std::string title;
    std::string body;
    std::map<std::string, std::string> extra;
};

class NotificationEvent : public engine::Event {
public:
    /// It came due while the app was running.
    static constexpr engine::EventType FIRED = "notificationFired";
    /// The player opened the app by tapping it.
    static constexpr engine::EventType OPENED = "notificationOpened";

    NotificationEvent(engine::EventType eventType, Notification what)
        : Event(eventType), notification(std::move(what)) {}

    const Notification notification;
};

/// Sends NotificationEvents once it has been started.
class Notifications : public engine::EventDispatcher {
public:
    virtual void start() = 0;
    virtual void schedule(const Notification& notification) = 0;
    virtual void cancel(int id) = 0;

    virtual bool isRegistered() const = 0;
    /// Brings up the system's permission question.
    virtual void requestRegistration() = 0;

    virtual void setBadge(int number) = 0;
    virtual void vibrate() = 0;
};

}  // namespace device
