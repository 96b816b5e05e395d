#pragma once

#include <set>
#include <string>

#include "engine/display/DisplayObject.h"

namespace content {

/// One line for each fault, naming the object.
using Faults = std::set<std::string>;

/// Texts in and below the object that overflow their box, or use a character that their font lacks.
Faults textFaults(const engine::DisplayObject& object);

/// Buttons within the player's reach that are too small for a finger, or overlap another.
Faults buttonFaults();

}  // namespace content
