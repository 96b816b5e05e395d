#pragma once

#include <functional>
#include <string_view>

#include "engine/event/Owner.h"

namespace ui {

bool isVideoReady();
/// Plays the loaded video, if there is one, for that type of reward.
void showVideo(std::string_view type);
/// Calls `pay` each time a video of that type, and no other, earns its reward.
void onVideoReward(engine::Owner& owner, std::string_view type, std::function<void()> pay);

}  // namespace ui
