#pragma once

#include "engine/symbol/Clip.h"
#include "progress/CustomData.h"

namespace ui {

/// A clip whose parts show one pet and one drill. Sends CHANGE whenever its look is set.
class CustomCharacter : public engine::Clip {
public:
    void copyLook(const progress::CustomData& look) {
        customData.setBody(look.body());
        customData.setDrill(look.drill());
    }

    progress::CustomData customData;

protected:
    void setUp() override {
        // Owned by the look, so that the relay outlasts a spell off the stage.
        customData.listen(customData, engine::Event::CHANGE,
                          [this] { dispatchEvent(engine::Event::CHANGE); });
    }
};

}  // namespace ui
