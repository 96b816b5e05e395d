#pragma once

#include "engine/display/Sprite.h"

namespace ui {

enum class Lack { gold, gem, slot };

constexpr double kRefusalShake = 20;

/// Refuses a purchase: the button shakes, a buzzer sounds and a notice rises over `screen`.
void showNotEnough(engine::Sprite& screen, Lack lack, engine::DisplayObject& button,
                   double power = kRefusalShake);
/// The buzzer and the notice alone.
void showNotEnough(engine::Sprite& screen, Lack lack);

}  // namespace ui
