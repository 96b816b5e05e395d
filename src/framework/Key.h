#pragma once

namespace framework {

/// Remembers which keys are held.
class Key {
public:
    static void init();
    static bool isDown(int keyCode);
    static void remove();
};

}  // namespace framework
