/*
 * Counts the reasons for the app to be away and tells its objects only when the first comes or the
 * last goes.
 */
#include "engine/display/Stage.h"

#include "engine/core/AppState.h"

namespace engine {

class Stage::Overlay : public Sprite {
    void setUp() override { enterStage(); }
};

Stage::Stage() : gpuLayer_(addChild(make<Sprite>())), overlay_(make<Overlay>()) {}

void Stage::resize(double width, double height) {
    size_ = {width, height};
    dispatchEvent(Event::RESIZE);
}

void Stage::deactivate() {
    if (absences_++ > 0) return;
    input_.releaseAll();
    dispatchEvent(Event::DEACTIVATE);
}

void Stage::activate() {
    // After two deactivations the first activation only lowers the count to 1; one too many does
    // nothing.
    if (absences_ > 0 && --absences_ == 0) dispatchEvent(Event::ACTIVATE);
}

Stage& stage() {
    Stage& current = shared<Stage>();
    if (!current.onStage()) current.wake();
    return current;
}

}  // namespace engine
