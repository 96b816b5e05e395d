/*
 * Turns a manifest of SVG pictures into one packed image and an XML description of where each
 * texture lies in it. build() loads the manifest, cuts each picture into textures, arranges them
 * and writes both files. The layout's places match the textures by index, so the vector must keep
 * its order between arrange() and write(). Nothing is written before every picture has been drawn
 * and the whole set fits.
 */
#include "Atlas.h"

#include <pugixml.hpp>

#include "Bitmap.h"
#include "FileError.h"
#include "Layout.h"
#include "Manifest.h"

namespace atlas {
namespace {

// The upper limit, borders included; the page that is written is only as large as its layout.
constexpr Size kMaxPage{2048, 1280};
constexpr const char* kImageName = "res.png";
constexpr const char* kDescriptionName = "res.xml";

// Filtering reads past a region's edge; repeating the edge keeps tiles free of seams.
constexpr int kExtrusion = 2;

struct Texture {
    std::string name;
    double scale;
    Bitmap bitmap;
};

// Draws the picture once and cuts it along its grid, row by row from the top left. A picture with
// a single name is a 1 x 1 grid. front() needs a grid that is not empty, and the cuts need rows of
// equal length; Manifest::load() sees to both.
void cut(const Picture& picture, std::vector<Texture>& textures) {
    const auto whole = Bitmap::fromSvg(picture.svg, picture.scale);
    const auto rows = static_cast<int>(picture.grid.size());
    const auto columns = static_cast<int>(picture.grid.front().size());
    // With a remainder some pixels would belong to no piece: 100 pixels in 3 columns make pieces
    // of 33 and leave one over. The test also rules out pieces of size 0.
    if (whole.width() % columns != 0 || whole.height() % rows != 0) {
        throw FileError(picture.svg, fmt::format("{} x {} pixels do not divide into {} x {} pieces",
                                                 whole.width(), whole.height(), columns, rows));
    }

    const int width = whole.width() / columns;
    const int height = whole.height() / rows;
    int top = 0;
    for (const auto& row : picture.grid) {
        int left = 0;
        for (const auto& name : row) {
            textures.push_back({name, picture.scale, whole.crop(left, top, width, height)});
            left += width;
        }
        top += height;
    }
}

std::optional<Layout> arrange(const std::vector<Texture>& textures) {
    std::vector<Size> boxes;
    boxes.reserve(textures.size());
    for (const auto& texture : textures) {
        // Adds the border on both sides: a texture of 60 x 20 needs a box of 64 x 24.
        boxes.push_back(
            {texture.bitmap.width() + 2 * kExtrusion, texture.bitmap.height() + 2 * kExtrusion});
    }
    return Layout::pack(boxes, kMaxPage);
}

void describe(pugi::xml_node region, const Texture& texture, Point place) {
    region.append_attribute("name") = texture.name.c_str();
    // Place and size leave the border out, so the game sees the texture's own pixels and not the
    // repeated ones.
    region.append_attribute("x") = place.x;
    region.append_attribute("y") = place.y;
    region.append_attribute("width") = texture.bitmap.width();
    region.append_attribute("height") = texture.bitmap.height();
    // fmt writes the shortest text that reads back as the same number, so 0.1 stays "0.1" instead
    // of growing a tail of digits.
    region.append_attribute("scale") = fmt::to_string(texture.scale).c_str();
}

void write(const std::vector<Texture>& textures, const Layout& layout,
           const std::filesystem::path& folder) {
    Bitmap page(layout.page.width, layout.page.height);
    pugi::xml_document description;
    auto root = description.append_child("TextureAtlas");
    root.append_attribute("imagePath") = kImageName;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        // Goes from the corner of the box to that of the texture: a box at (64, 0) holds its
        // texture at (66, 2), and paste() fills the two pixels around it.
        const Point place{layout.places[i].x + kExtrusion, layout.places[i].y + kExtrusion};
        page.paste(textures[i].bitmap, place.x, place.y, kExtrusion);
        describe(root.append_child("SubTexture"), textures[i], place);
    }

    // With an error code the call does not throw its own exception type, so the failure can be
    // reported as a FileError. A folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError(folder, error.message());
    page.savePng(folder / kImageName);
    if (const auto file = folder / kDescriptionName; !description.save_file(file.c_str(), "  ")) {
        throw FileError(file, "cannot be written");
    }
}

}  // namespace

void build(const std::filesystem::path& manifest, const std::filesystem::path& folder) {
    std::vector<Texture> textures;
    // The loop refers to a member of the temporary Manifest, which keeps the whole object alive
    // until the loop ends. Before C++23, reaching the pictures through a function that returns a
    // reference would not.
    for (const auto& picture : Manifest::load(manifest).pictures) cut(picture, textures);

    const auto layout = arrange(textures);
    if (!layout) {
        throw FileError(manifest, fmt::format("the pictures do not fit into {} x {} pixels",
                                              kMaxPage.width, kMaxPage.height));
    }
    write(textures, *layout, folder);
}

}  // namespace atlas
