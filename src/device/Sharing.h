#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/event/EventDispatcher.h"
#include "engine/image/Bitmap.h"

namespace device {

/// How the share sheet ended.
class ShareEvent : public engine::Event {
public:
    static constexpr engine::EventType FAILED = "error";

    explicit ShareEvent(engine::EventType eventType, std::string chosen = {})
        : Event(eventType), activity(std::move(chosen)) {}

    const std::string activity;  ///< where the player sent it, with COMPLETE
};

class Sharing : public engine::EventDispatcher {
public:
    virtual std::filesystem::path documents() const = 0;
    virtual bool hasStoragePermission() const = 0;
    /// Answers later. May throw ServiceError.
    virtual void requestStoragePermission(std::function<void(bool granted)> answer) = 0;

    /// Android's way: another app takes over, and never says how it went.
    virtual void shareImage(const std::filesystem::path& file, const std::string& title,
                            const std::string& text) = 0;
    /// iOS's way: ends in a ShareEvent of type COMPLETE, CANCEL or FAILED.
    virtual void showSheet(const std::string& text, const engine::Bitmap& picture) = 0;
};

}  // namespace device
