/*
 * Cuts named textures out of one picture as an XML description lists them. Every texture shares
 * the same sheet, and each region is checked against it on loading, so later look-ups only search
 * the sorted map.
 */
#include "engine/image/TextureAtlas.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/core/Assets.h"

namespace engine {
namespace {

// Includes pixels that the region only partly touches: from 1.5 to 3.2 it reads columns 1, 2 and
// 3. The region must lie inside the sheet, because at() does not check.
bool isOpaque(const Bitmap& sheet, const Rect& region) {
    for (int y = static_cast<int>(region.top()); y < region.bottom(); ++y) {
        for (int x = static_cast<int>(region.left()); x < region.right(); ++x) {
            if (sheet.at(x, y).a < 255) return false;
        }
    }
    return true;
}

Rect wholeOf(const Bitmap& bitmap) {
    return {0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
}

}  // namespace

Texture Texture::of(Bitmap bitmap) {
    // Measured before the move below empties the bitmap.
    const Rect whole = wholeOf(bitmap);
    return {std::make_shared<const Sheet>(std::move(bitmap)), whole};
}

TextureAtlas::TextureAtlas(const std::filesystem::path& picture, std::filesystem::path description)
    : description_(std::move(description)) {
    const auto sheet = std::make_shared<const Sheet>(picture);
    pugi::xml_document document;
    const auto parsed = document.load_string(readAsset(description_).c_str());
    if (!parsed) throw AssetError(description_, parsed.description());

    for (const auto entry : document.child("TextureAtlas").children("SubTexture")) {
        const auto number = [&](const char* key) { return entry.attribute(key).as_double(); };
        const char* name = entry.attribute("name").value();
        const Rect region{number("x"), number("y"), number("width"), number("height")};
        // A region that sticks out is cut by the intersection and no longer equals itself: in a
        // sheet 100 wide, x 90 with width 20 shrinks to width 10.
        if (region.empty() || wholeOf(sheet->pixels()).intersection(region) != region) {
            throw AssetError(description_, fmt::format("\"{}\" lies outside the picture", name));
        }
        // A repeated name replaces the earlier texture.
        textures_[name] = {sheet, region, entry.attribute("scale").as_double(1),
                           isOpaque(sheet->pixels(), region)};
    }
    if (textures_.empty()) throw AssetError(description_, "holds no textures");
}

// The reference holds as long as the atlas, whose map does not change after construction.
const Texture& TextureAtlas::getTexture(std::string_view name) const {
    const auto found = textures_.find(name);
    if (found == textures_.end()) {
        throw AssetError(description_, fmt::format("no texture \"{}\"", name));
    }
    return found->second;
}

std::vector<Texture> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<Texture> result;
    // Names with a common prefix stand together in the map, so the walk starts at the first and
    // stops at the first mismatch.
    for (auto it = textures_.lower_bound(prefix);
         it != textures_.end() && it->first.starts_with(prefix); ++it) {
        result.push_back(it->second);
    }
    return result;
}

}  // namespace engine
