/*
 * Reads an SVG once, takes its measures from the root element, and rasterises the kept source at
 * whatever width is asked. Hit tests use a coarse grid of covered samples, made on first need and
 * kept from then on.
 */
#include "engine/image/Drawing.h"

#include <SDL_image.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "engine/core/Assets.h"

namespace engine {
namespace {

constexpr double kPointsPerSample = 2;

std::optional<std::array<double, 4>> fourNumbers(const pugi::xml_attribute& attribute) {
    std::istringstream in(attribute.value());
    std::array<double, 4> n{};
    // A missing attribute reads as empty text and so gives no value, as do fewer than four
    // numbers.
    if (in >> n[0] >> n[1] >> n[2] >> n[3]) return n;
    return std::nullopt;
}

}  // namespace

Drawing::Drawing(std::filesystem::path file) : file_(std::move(file)), source_(readAsset(file_)) {
    pugi::xml_document document;
    const auto parsed = document.load_string(source_.c_str());
    if (!parsed) throw AssetError(file_, parsed.description());

    const auto svg = document.child("svg");
    if (const auto box = fourNumbers(svg.attribute("viewBox"))) {
        area_ = {(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
    }
    if (area_.empty()) throw AssetError(file_, "needs an svg element with a viewBox");
    // Without the attribute there is no limit on useful detail.
    mostDetail_ = svg.attribute("data-detail").as_double(HUGE_VAL);
    if (const auto edge = fourNumbers(svg.attribute("data-slice"))) {
        slices_ = {(*edge)[0], (*edge)[1], (*edge)[2], (*edge)[3]};
    }
}

Bitmap Drawing::rasterise(int width) const {
    SDL_RWops* stream = SDL_RWFromConstMem(source_.data(), static_cast<int>(source_.size()));
    Bitmap bitmap = Bitmap::take(IMG_LoadSizedSVG_RW(stream, width, 0));
    SDL_RWclose(stream);
    if (bitmap.empty()) throw AssetError(file_, IMG_GetError());
    return bitmap;
}

void Drawing::prepareForTouches() const {
    // Other threads wait here until the grid is complete; afterwards it is only read, so it needs
    // no lock. If rasterising throws, no row has been added and the next call tries again.
    std::call_once(coverageMade_, [this] {
        // The extra 1 keeps the width above zero: 100 points give 51 samples, 1 point gives 1.
        const Bitmap samples = rasterise(static_cast<int>(area_.width / kPointsPerSample) + 1);
        for (int y = 0; y < samples.height(); ++y) {
            auto& row = coverage_.emplace_back();
            for (int x = 0; x < samples.width(); ++x) row.push_back(samples.at(x, y).a > 0);
        }
    });
}

bool Drawing::covers(Point point) const {
    if (!area_.contains(point)) return false;
    prepareForTouches();
    const auto index = [](double share, std::size_t count) {
        // A share of 1 would index one past the end, hence the cap.
        return std::min(static_cast<std::size_t>(share * static_cast<double>(count)), count - 1);
    };
    const auto& row = coverage_[index((point.y - area_.y) / area_.height, coverage_.size())];
    return row[index((point.x - area_.x) / area_.width, row.size())];
}

}  // namespace engine
