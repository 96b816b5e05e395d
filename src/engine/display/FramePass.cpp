/*
 * Plays one frame in two steps: a walk of the tree copies its animated objects and ENTER_FRAME
 * listeners into the pass's lists, then the lists are run. The shared pointers there keep an
 * object alive even if a handler removes it meanwhile.
 */
#include "engine/display/FramePass.h"

namespace engine {

void FramePass::play(DisplayObject& root, const DisplayObject* except) {
    // Also when a handler throws, or the next pass would play this one over again.
    struct Tidy {
        FramePass& pass;
        ~Tidy() {
            pass.animations_.clear();
            pass.listeners_.clear();
        }
    } tidy{*this};

    gather(Owner::sharedOf(root), except);
    for (const auto& [object, life] : animations_) {
        // An earlier animate() may have changed this object, so its flag and life number are
        // checked again.
        if (object->animated && object->life() == life) object->animate();
    }
    Event event(Event::ENTER_FRAME);
    for (const auto& listener : listeners_) listener->hear(event);
}

void FramePass::gather(const std::shared_ptr<DisplayObject>& object, const DisplayObject* except) {
    // Skips everything below it too.
    if (object.get() == except) return;
    if (object->animated) animations_.push_back({object, object->life()});
    object->collectListeners(Event::ENTER_FRAME, false, listeners_);
    if (!object->contents_) return;
    for (const auto& child : *object->contents_) gather(child, except);
}

}  // namespace engine
