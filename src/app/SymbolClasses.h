#pragma once

namespace engine {
class Library;
}

namespace app {

/// Tells the library every class that a symbol file may name.
void addSymbolClasses(engine::Library& library);

}  // namespace app
