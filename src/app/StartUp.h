#pragma once

namespace app {

/// Starts the shell and every service, in the order they rely on, and ties the layers together.
void startUp();

}  // namespace app
