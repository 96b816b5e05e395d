#pragma once

namespace app {

/// Keeps the renderer told of what the scene is about to show, in the player's language and look.
void startForecasts();

}  // namespace app
