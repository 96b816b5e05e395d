#pragma once

namespace device {

class System {
public:
    virtual ~System() = default;

    virtual void keepAwake() = 0;
    /// Lets the phone's silent switch mute the app.
    virtual void useAmbientAudio() = 0;
};

}  // namespace device
