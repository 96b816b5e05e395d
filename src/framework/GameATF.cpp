/*
 * Serves pictures from one shared atlas, built when it is first asked for. Single textures come
 * straight from the atlas, while sequences are gathered once per prefix and then kept, so repeated
 * requests return the same vector.
 */
#include "framework/GameATF.h"

#include <map>
#include <string>

#include "engine/core/AppState.h"
#include "engine/core/Assets.h"

namespace framework {
namespace {

struct Loaded {
    engine::TextureAtlas atlas{engine::assetPath("img/res.png"), engine::assetPath("img/res.xml")};
    // Map entries stay where they are when others are added, so references handed out by sequence
    // remain valid. std::less<> allows a search by string_view without building a string.
    std::map<std::string, std::vector<engine::Texture>, std::less<>> sequences;
};

}  // namespace

void GameATF::initInGame(const std::function<void(double)>& onProgress) {
    // Without a callback nothing is loaded here; the first use of the atlas does it.
    if (!onProgress) return;
    ingame();
    onProgress(1);
}

const engine::TextureAtlas& GameATF::ingame() {
    return engine::shared<Loaded>().atlas;
}

const engine::Texture& GameATF::texture(std::string_view name) {
    return ingame().getTexture(name);
}

const std::vector<engine::Texture>& GameATF::sequence(std::string_view prefix) {
    auto& sequences = engine::shared<Loaded>().sequences;
    const auto found = sequences.find(prefix);
    if (found != sequences.end()) return found->second;

    auto textures = ingame().getTextures(prefix);
    // Throwing before the emplace keeps an empty sequence out of the cache.
    if (textures.empty()) {
        throw engine::AssetError(engine::assetPath("img/res.xml"),
                                 "no texture's name begins with " + std::string(prefix));
    }
    return sequences.emplace(prefix, std::move(textures)).first->second;
}

}  // namespace framework
