/*
 * Draws contact sheets of the game's art, one labelled picture to a cell. Each draw function opens
 * a Studio, which launches the app so that assets and renderer are ready, adds objects one at a
 * time and calls finish at the end. Animated symbols are first posed by moving their timelines
 * directly, so the app's clock stands still.
 */
#include "sheets/ArtSheets.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/symbol/Definition.h"
#include "engine/symbol/Library.h"
#include "framework/GameATF.h"
#include "framework/Localizing.h"
#include "progress/Catalogue.h"
#include "sheets/Sheet.h"
#include "tour/Guide.h"
#include "tour/Symbols.h"
#include "ui/character/CustomCharacter.h"

namespace sheets {
namespace {

using engine::Clip;
using engine::Rect;
using progress::Catalogue;
using Path = std::filesystem::path;
using Object = std::shared_ptr<engine::DisplayObject>;

constexpr engine::Color kBackdrop = engine::Color::rgb(0x4A4580);
constexpr int kStripLength = 8;

/// A running app in which single objects are photographed for a sheet.
class Studio {
public:
    /// Art is rasterised for a screen `zoom` times the stage, and never shown larger.
    Studio(const Path& name, Sheet::Grid grid, int zoom) : sheet_(name, grid), zoom_(zoom) {
        // The size must be set before the launch, which is when the app reads its options.
        guide_.options.size = {app::Size().width * zoom, app::Size().height * zoom};
        guide_.launchVeteran();
    }

    /// `area` is the part of the object's parent that the cell shows.
    void add(const std::string& label, const Object& object, const Rect& area) {
        constexpr double kFill = 0.94;
        const auto& grid = sheet_.grid();
        // Takes the tightest of three limits. For a cell of 390 by 350, an area of 140 by 115 and
        // a zoom of 3, the width allows 2.62 and the height 2.86, so the scale is 2.62. The 1.0
        // keeps an area without width or height from dividing by zero.
        const double scale = std::min({zoom_, kFill * grid.cellWidth / std::max(area.width, 1.0),
                                       kFill * grid.cellHeight / std::max(area.height, 1.0)});
        const auto backdrop =
            engine::make<engine::Quad>(grid.cellWidth / scale, grid.cellHeight / scale, kBackdrop);
        // The backdrop has the proportions of the cell and is what gets captured, so centring it
        // on the area centres the object. It is added first, to lie underneath.
        backdrop->centre();
        backdrop->setPosition(area.centre());
        const auto set = engine::make<engine::Sprite>();
        set->addChild(backdrop);
        set->addChild(object);
        auto& renderer = guide_.game().renderer();
        sheet_.add(renderer, label,
                   renderer.capture(*set, backdrop->bounds(), grid.cellWidth, grid.cellHeight));
    }
    void finish() { sheet_.finish(); }

private:
    tour::Guide guide_{{}};
    Sheet sheet_;
    double zoom_;
};

/// The length of the longest timeline in it.
int framesIn(engine::DisplayObject& object) {
    auto* clip = object.asClip();
    if (!clip) return 1;
    int frames = clip->totalFrames();
    for (const auto& child : clip->children()) frames = std::max(frames, framesIn(*child));
    return frames;
}

/// Moves every playing timeline on, without the app's clock and whatever that would set off.
void playOn(engine::DisplayObject& object, int frames) {
    auto* clip = object.asClip();
    if (!clip) return;
    if (clip->isPlaying()) clip->gotoAndPlay(clip->currentFrame() + frames);
    // The children are read after the jump, so those of the new frame are the ones moved on. The
    // loop runs over a copy, as the list may change while they jump.
    for (const auto& child : std::vector(clip->children())) playOn(*child, frames);
}

// Every pose is a fresh instance, and all are made before the first is drawn: area grows to hold
// them all, so the strip shares one scale and movement between cells stays visible.
void addStrip(Studio& studio, const std::string& symbol, const engine::Definition::Label& span) {
    std::vector<std::pair<int, Object>> poses;
    Rect area;
    for (int i = 0; i < kStripLength; ++i) {
        // Spreads the poses evenly with both ends included. A span of 1 to 24 gives 1, 4, 7, 10,
        // 14, 17, 20 and 24. Multiplying before dividing keeps the integer steps from rounding to
        // nothing.
        const int frame = span.first + (span.last - span.first) * i / (kStripLength - 1);
        const auto clip = engine::instantiate(symbol);
        const bool ownTimeline = clip->totalFrames() > 1;
        if (ownTimeline) clip->gotoAndStop(frame);
        // A clip stopped at its frame is not playing, so this moves its children alone.
        playOn(*clip, frame - span.first);
        area = i == 0 ? clip->bounds() : area.unite(clip->bounds());
        poses.emplace_back(frame, clip);
    }
    for (const auto& [frame, pose] : poses) {
        studio.add(fmt::format("{} {} {}", symbol, span.name, frame), pose, area);
    }
}

}  // namespace

void drawPets(const Path& name) {
    Studio studio(name, {390, 350, 5, 5}, 3);
    for (int no = 1; no <= Catalogue::kPetCount; ++no) {
        const auto pet = engine::instantiate<ui::CustomCharacter>("Res_pet");
        pet->customData.setBody(no);
        const int index = Catalogue::noToIndex(no, Catalogue::TYPE_BODY);
        const auto called = framework::Localizing::get(fmt::format("pet_name_{}", index));
        // The fixed area shows every pet at the same scale, whatever the size of its own bounds.
        studio.add(fmt::format("{:02} {}", no, called), pet, {-75, -80, 140, 115});
    }
    studio.finish();
}

void drawDrills(const Path& name) {
    Studio studio(name, {320, 220, 6, 5}, 3);
    for (int no = 1; no <= Catalogue::kDrillCount; ++no) {
        const auto drill = engine::instantiate("Res_drill_frames");
        drill->gotoAndStop(no);
        // The bounds are taken after gotoAndStop, since they depend on the frame shown.
        studio.add(fmt::format("{:02}", no), drill, drill->bounds());
    }
    studio.finish();
}

void drawAtlas(const Path& name) {
    Studio studio(name, {192, 160, 10, 9}, 2);
    for (const auto& [label, texture] : framework::GameATF::ingame().all()) {
        const auto image = engine::make<engine::Image>(texture);
        studio.add(label, image, image->bounds());
    }
    studio.finish();
}

void drawSymbols(const Path& name) {
    constexpr int kEntranceFrames = 24;
    Studio studio(name, {320, 400, 6, 4}, 1);
    for (const auto& symbol : tour::loadEverySymbol()) {
        const auto object = engine::library().create(symbol);
        // Lets entrance animations run on before the picture is taken, and before the bounds are
        // measured.
        playOn(*object, kEntranceFrames);
        studio.add(symbol, object, object->bounds());
    }
    studio.finish();
}

void drawStrips(const Path& name) {
    Studio studio(name, {244, 244, kStripLength, 7}, 1);
    for (const auto& symbol : tour::loadEverySymbol()) {
        auto spans = engine::library().definition(symbol)->labels;
        if (spans.empty()) spans.push_back({"", 1, framesIn(*engine::library().create(symbol))});
        for (const auto& span : spans) {
            // Spans under five frames are left out: 1 to 4 is skipped and 1 to 5 is drawn, with
            // some frames repeated to fill the strip.
            if (span.last - span.first >= kStripLength / 2) addStrip(studio, symbol, span);
        }
    }
    studio.finish();
}

}  // namespace sheets
