#pragma once

#include <memory>

#include "engine/display/Shape.h"
#include "engine/symbol/Definition.h"

namespace engine {

/// The picture, quad or text that a definition describes, not yet placed.
std::shared_ptr<Shape> makeShape(const Definition& definition, Detail detail);

}  // namespace engine
