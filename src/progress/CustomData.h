#pragma once

#include <string_view>

#include "engine/event/EventDispatcher.h"

namespace progress {

/// A look: a pet and a drill, each by its number within its type. Every set sends CHANGE.
class CustomData : public engine::EventDispatcher {
public:
    static constexpr std::string_view BODY = "body";
    static constexpr std::string_view DRILL = "drill";

    int body() const { return body_; }
    int drill() const { return drill_; }
    /// By label, BODY or DRILL.
    int part(std::string_view label) const { return label == BODY ? body_ : drill_; }

    void setBody(int no) {
        body_ = no;
        update();
    }
    void setDrill(int no) {
        drill_ = no;
        update();
    }
    void update() { dispatchEvent(engine::Event::CHANGE); }

private:
    int body_ = 1;
    int drill_ = 1;
};

}  // namespace progress
