/*
 * Keeps the children of a timeline sprite in step with its frame. The goto methods settle sequence
 * and playing state, then call enter(), as animate() does for each step; enter() has arrange()
 * remove, build and update children, welcomes the new ones and runs the frame's script. A group,
 * whose definition has 0 frames, is moved only by the arrange() of the clip around it. The first
 * frame differs: load() arranges it while the tree is being built, and its script waits for
 * wake().
 */
#include "engine/symbol/Clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/display/Shape.h"
#include "engine/symbol/Definition.h"
#include "engine/symbol/Library.h"

namespace engine {
namespace {

void set(DisplayObject& object, Track::Property property, double value) {
    using enum Track::Property;
    switch (property) {
        case x: object.x = value; break;
        case y: object.y = value; break;
        case scaleX: object.scaleX = value; break;
        case scaleY: object.scaleY = value; break;
        case rotation: object.rotation = value; break;
        case alpha: object.alpha = value; break;
        case visible: object.visible = value != 0; break;
        // The cast is unchecked, so only a Shape may have width or height tracks.
        case width: static_cast<Shape&>(object).boxWidth = value; break;
        case height: static_cast<Shape&>(object).boxHeight = value; break;
    }
}

const Definition::Label& labelOf(const Definition* definition, std::string_view name) {
    if (definition) {
        for (const auto& label : definition->labels) {
            if (label.name == name) return label;
        }
    }
    throw std::logic_error(
        fmt::format("{}: no label \"{}\"", definition ? definition->where : "a clip", name));
}

}  // namespace

void Clip::load(const Definition& definition, Detail detail, int frame) {
    definition_ = &definition;
    detail_ = detail;
    slots_.resize(definition.children.size());
    sequence_ = wholeTimeline();
    if (definition.play) play();
    // enter() would return at once for frame 1, and for others run scripts too early. The list is
    // dropped because this clip is woken or welcomed as a whole later.
    Objects built;
    arrange(frame, built);
}

void Clip::wake() {
    Sprite::wake();
    // No longer pending if a goto during Sprite::wake() has already run another frame's script.
    if (scriptPending_) runScript();
}

int Clip::totalFrames() const {
    return definition_ ? std::max(definition_->frames, 1) : 1;
}

std::string_view Clip::currentLabel() const {
    if (!definition_) return {};
    for (const auto& label : definition_->labels) {
        if (frame_ >= label.first && frame_ <= label.last) return label.name;
    }
    return {};
}

int Clip::frameOf(std::string_view label) const {
    return labelOf(definition_, label).first;
}

Clip::Sequence Clip::wholeTimeline() const {
    return {1, totalFrames(), definition_ && definition_->loop};
}

void Clip::gotoAndPlay(int frame) {
    sequence_ = wholeTimeline();
    // Comes before enter(), so that a stop() in the frame's script has the last word.
    play();
    enter(frame);
}

void Clip::gotoAndStop(int frame) {
    sequence_ = wholeTimeline();
    stop();
    enter(frame);
}

void Clip::playSequence(std::string_view label, bool repeat) {
    const auto& found = labelOf(definition_, label);
    sequence_ = {found.first, found.last, repeat};
    play();
    enter(found.first);
}

void Clip::script(int frame, std::function<void()> action) {
    scripts_[frame] = std::move(action);
}

void Clip::animate() {
    // With a sequence of 5 to 10, frame 9 leads to 10, and 10 leads back to 5 or stops there.
    if (frame_ < sequence_.last) {
        enter(frame_ + 1);
    } else if (sequence_.repeat) {
        enter(sequence_.first);
    } else {
        stop();
    }
}

void Clip::enter(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_ || !definition_ || definition_->frames == 0) return;

    const auto self = shared_from_this();  // a script or a departing child may remove this clip
    Objects built;
    arrange(frame, built);
    // Waits until the frame is complete. A new child may stand in a nested group, so its own
    // parent welcomes it; one without a parent has been taken out meanwhile.
    for (const auto& child : built) {
        if (auto* holder = child->parent()) static_cast<Clip*>(holder)->welcome(*child);
    }
    // If welcoming a child moved this clip on, that inner enter() has dealt with the script.
    if (frame_ == frame) runScript();
}

void Clip::arrange(int frame, Objects& built) {
    frame_ = frame;
    const auto& parts = definition_->children;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The slot is emptied before the removal, while the exchanged pointer keeps the child
        // alive until removeChild() returns.
        if (slots_[i] && !parts[i].existsOn(frame_)) removeChild(*std::exchange(slots_[i], {}));
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Definition& part = parts[i];
        if (!part.existsOn(frame_)) continue;
        if (!slots_[i]) {
            slots_[i] = library().assemble(part, detail_, frame_);
            link(slots_[i], depthOf(i));
            built.push_back(slots_[i]);
        } else if (part.kind == Definition::Kind::clip && part.frames == 0) {
            static_cast<Clip&>(*slots_[i]).arrange(frame_, built);
        }
        if (!slots_[i]) continue;
        // Tracks overwrite the placed value on every arranged frame; properties without a track
        // keep what code has set.
        for (const Track& track : part.tracks)
            set(*slots_[i], track.property, track.valueAt(frame_));
    }
}

// Just above the nearest earlier child of the symbol, and so below whatever code has added.
std::size_t Clip::depthOf(std::size_t slot) const {
    while (slot-- > 0) {
        if (!slots_[slot] || slots_[slot]->parent() != this) continue;
        const auto found = std::find(children().rbegin(), children().rend(), slots_[slot]);
        // Counts one past the child found: among A, B, X, with B the nearest, the result is 2,
        // between B and X.
        return static_cast<std::size_t>(children().rend() - found);
    }
    return 0;
}

void Clip::runScript() {
    scriptPending_ = false;
    if (const auto found = scripts_.find(frame_); found != scripts_.end()) found->second();
}

}  // namespace engine
