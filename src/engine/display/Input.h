#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/event/Event.h"

namespace engine {

class DisplayObject;
class Stage;
class TextField;

/// Turns the host's fingers and keys into events of the display tree. Positions are in pixels.
class Input {
public:
    explicit Input(Stage& stage) : stage_(stage) {}

    /// Without it only mouse events are sent.
    bool touchScreen = true;

    void press(int id, Point at);
    void move(int id, Point at);
    void release(int id, Point at);
    void keyDown(int code);
    void keyUp(int code);
    void type(std::string_view text);
    /// Lets go of everything without a click, since the real releases will never arrive.
    void releaseAll();

    /// Where the mouse is, or the finger that came down last.
    Point pointer() const { return pointer_; }
    /// The press under way has become a drag: its release will not click.
    void cancelClick() { pressed_.reset(); }

    TextField* focus() const;
    void setFocus(TextField* field);

    /// What a touch there would reach.
    std::shared_ptr<DisplayObject> targetAt(Point at) const;

private:
    void send(EventType type, int id, Point at) const;
    void endTouch(int id, Point at);
    void dropPointer();

    Stage& stage_;
    std::set<int> fingers_;
    std::set<int> keys_;
    std::optional<int> pointerId_;
    Point pointer_;
    std::weak_ptr<DisplayObject> pressed_;
    std::weak_ptr<TextField> focus_;
};

}  // namespace engine
