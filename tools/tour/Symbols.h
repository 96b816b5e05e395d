#pragma once

#include <string>
#include <vector>

namespace tour {

/// Loads the bundles and language libraries into the running app, and names every symbol that can
/// be built on its own. The root and its scenes start the game going, so only tours show them.
std::vector<std::string> loadEverySymbol();

}  // namespace tour
