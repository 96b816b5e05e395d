/*
 * Turns SDL events into calls on the stage's input. Mouse and fingers become presses, moves and
 * releases with an id and a screen position, keys become the few codes known here, and typed and
 * pasted text take the same path. followTextFocus works the other way, from the stage's focus to
 * SDL's text input.
 */
#include "host/InputRouter.h"

#include <SDL.h>

#include <optional>

#include "engine/display/Stage.h"
#include "host/Window.h"

namespace host {
namespace {

using engine::KeyEvent;

// Finger ids are masked to 0 or more, so this cannot clash with one.
constexpr int kMouseId = -1;

engine::Input& input() {
    return engine::stage().input();
}

std::optional<int> keyCodeOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT: return KeyEvent::LEFT;
        case SDLK_RIGHT: return KeyEvent::RIGHT;
        case SDLK_SPACE: return KeyEvent::SPACE;
        case SDLK_BACKSPACE: return KeyEvent::BACKSPACE;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyEvent::BACK;
        default: return std::nullopt;
    }
}

void paste() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) input().type(text.get());
}

void routeKey(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    // Comes before the code check, since V has no code and would return there.
    if (down && key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL) != 0) paste();
    const auto code = keyCodeOf(key.keysym.sym);
    // A held key is passed on once, except backspace, which goes on repeating.
    if (!code || (key.repeat != 0 && *code != KeyEvent::BACKSPACE)) return;
    down ? input().keyDown(*code) : input().keyUp(*code);
}

void routeFinger(const SDL_TouchFingerEvent& finger, const Window& window) {
    // SDL's id has 64 bits; the low 31 fit an int and cannot be negative.
    const int id = static_cast<int>(finger.fingerId & SDL_MAX_SINT32);
    // SDL gives finger positions as fractions of the window: 0.5 of a width of 800 is 400.
    const auto at = window.toScreen({finger.x * window.size().x, finger.y * window.size().y});
    if (finger.type == SDL_FINGERDOWN) input().press(id, at);
    if (finger.type == SDL_FINGERMOTION) input().move(id, at);
    if (finger.type == SDL_FINGERUP) input().release(id, at);
}

}  // namespace

void routeInput(const SDL_Event& event, const Window& window) {
    const auto at = [&](const auto& mouse) {
        return window.toScreen({static_cast<double>(mouse.x), static_cast<double>(mouse.y)});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input().press(kMouseId, at(event.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input().release(kMouseId, at(event.button));
            break;
        case SDL_MOUSEMOTION: input().move(kMouseId, at(event.motion)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: routeFinger(event.tfinger, window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: routeKey(event.key); break;
        case SDL_TEXTINPUT: input().type(event.text.text); break;
        default: break;
    }
}

void followTextFocus() {
    const bool wanted = input().focus() != nullptr;
    // Acts on a change alone, as the host calls this on each focused pass of its loop.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace host
