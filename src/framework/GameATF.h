#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/image/TextureAtlas.h"

namespace framework {

/// The atlas "res", which holds the pictures of a run. It is loaded once, at the latest when it is
/// first used. A missing or broken file, like an unknown name, throws AssetError.
class GameATF {
public:
    /// With a callback: loads the atlas now and reports a progress of 1.
    static void initInGame(const std::function<void(double)>& onProgress = {});

    static const engine::TextureAtlas& ingame();
    static const engine::Texture& texture(std::string_view name);
    /// The textures whose names begin with `prefix`, in the order of their names.
    static const std::vector<engine::Texture>& sequence(std::string_view prefix);
};

}  // namespace framework
