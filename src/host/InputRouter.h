#pragma once

#include <SDL_events.h>

namespace host {

class Window;

/// Hands a mouse, finger, key or text event to the stage; ignores any other.
void routeInput(const SDL_Event& event, const Window& window);

/// Text entry is on only while a field wants it, so that no input method pops up during play.
void followTextFocus();

}  // namespace host
