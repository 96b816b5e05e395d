/*
 * Tracks held keys in a shared set that stage key events fill and empty; init must run before
 * isDown can report anything.
 */
#include "framework/Key.h"

#include <set>

#include "engine/core/AppState.h"
#include "engine/display/Stage.h"

namespace framework {
namespace {

using engine::KeyEvent;

struct HeldKeys : engine::Owner {
    // In a set, repeated KEY_DOWN events for a held key leave one entry, which a single KEY_UP
    // removes.
    std::set<int> codes;
};

}  // namespace

void Key::init() {
    // Starting afresh keeps a second init from doubling the listeners.
    remove();
    auto& held = engine::shared<HeldKeys>();
    held.listen(engine::stage(), KeyEvent::KEY_DOWN,
                [&held](engine::Event& event) { held.codes.insert(event.as<KeyEvent>().keyCode); });
    held.listen(engine::stage(), KeyEvent::KEY_UP,
                [&held](engine::Event& event) { held.codes.erase(event.as<KeyEvent>().keyCode); });
}

bool Key::isDown(int keyCode) {
    return engine::shared<HeldKeys>().codes.contains(keyCode);
}

void Key::remove() {
    auto& held = engine::shared<HeldKeys>();
    held.endLife();
    // A release after this point would go unseen, so no code may stay behind as held.
    held.codes.clear();
}

}  // namespace framework
