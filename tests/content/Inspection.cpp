/*
 * Looks through the display tree for texts that do not fit or lack characters, and for buttons
 * that are too small or overlap. The text check descends from whatever object it is given. The
 * button check takes the visible nodes of the running game, drops those that cannot be touched,
 * measures the rest and compares each with the ones before it, so it depends on what the stage
 * shows at that moment.
 */
#include "content/Inspection.h"

#include <fmt/core.h>

#include <algorithm>

#include "drive/Scenery.h"
#include "engine/core/AppState.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/text/Typography.h"
#include "ui/widget/TouchButton.h"

namespace content {
namespace {

using engine::DisplayObject;
using engine::Rect;
using engine::Sprite;

constexpr double kSmallestButton = 64;
constexpr double kSlack = 0.01;

void inspect(const engine::TextField& field, Faults& faults) {
    const auto report = [&](std::string_view fault) {
        faults.insert(fmt::format("{} \"{}\" {}", field.name, field.text(), fault));
    };
    const auto& layout = field.layout();
    const auto& typography = engine::shared<engine::Typography>();
    const auto* font = typography.fontFor({}, field.style.font);
    // A mark from the fallback is the only thing that may come from another font.
    const auto borrowed = [&](auto& glyph) {
        return glyph.font != font && !typography.isFallback(glyph.font);
    };
    if (layout.overflows) report("overflows");
    if (!layout.missing.empty() || std::ranges::any_of(layout.glyphs, borrowed)) {
        report("has a character that its font lacks");
    }
}

/// The box around all of it that takes touches.
Rect touchArea(const DisplayObject& object) {
    if (!object.visible || !object.touchable) return {};
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (!sprite) return object.getBounds(nullptr);
    Rect area;
    // Built from the children instead of the sprite's own bounds, so that a hidden or untouchable
    // child does not make the button seem larger.
    for (const auto& child : sprite->children()) area = area.unite(touchArea(*child));
    return area;
}

/// False for one that is behind a popup or off the screen.
bool isInReach(const Sprite& button, const Rect& area) {
    // Probes three points along the middle line: for x 100 and width 200 these are 140, 200 and
    // 260. One hit is enough, so a button that is partly covered still counts.
    for (const double along : {0.2, 0.5, 0.8}) {
        const engine::Point at{area.x + area.width * along, area.y + area.height * along};
        if (at.x < 0 || at.x > engine::stage().stageWidth()) continue;
        // The overlay is asked first, and the stage only if nothing there is touched. Anything
        // touchable in the overlay thus hides the button beneath it.
        const auto* touched = engine::stage().overlay().objectAt(at, true);
        if (!touched) touched = engine::stage().objectAt(at, true);
        if (touched && button.contains(*touched)) return true;
    }
    return false;
}

/// What the masks above it leave of the area.
Rect unmasked(const DisplayObject& object, Rect area) {
    for (const auto* part = &object; part->parent(); part = part->parent()) {
        if (!part->mask) continue;
        // A mask is given in the coordinates of the parent, so it is brought to global ones before
        // it cuts the area.
        area = area.intersection(part->parent()->matrixTo(nullptr).apply(*part->mask));
    }
    return area;
}

}  // namespace

Faults textFaults(const DisplayObject& object) {
    Faults faults;
    if (const auto* field = dynamic_cast<const engine::TextField*>(&object)) {
        inspect(*field, faults);
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) faults.merge(textFaults(*child));
    }
    return faults;
}

Faults buttonFaults() {
    Faults faults;
    std::vector<std::pair<std::string, Rect>> others;
    for (const auto& node : drive::visibleNodes()) {
        const auto* button = dynamic_cast<const ui::TouchButton*>(node.object.get());
        if (!button) continue;
        const Rect area = touchArea(*button);
        if (!isInReach(*button, area)) continue;
        // The slack forgives rounding: 63.995 passes, 63.9 does not. The whole area is measured,
        // so a button half scrolled under a mask is not called small.
        if (std::min(area.width, area.height) < kSmallestButton - kSlack) {
            faults.insert(
                fmt::format("{} is only {:.0f} x {:.0f}", node.path, area.width, area.height));
        }
        const Rect showing = unmasked(*button, area);
        // Compares only with buttons already seen, so a pair is reported once. Areas that merely
        // share an edge have a width or height of about 0 in common and pass.
        for (const auto& [path, other] : others) {
            const Rect shared = showing.intersection(other);
            if (std::min(shared.width, shared.height) > kSlack) {
                faults.insert(fmt::format("{} overlaps {}", node.path, path));
            }
        }
        others.emplace_back(node.path, showing);
    }
    return faults;
}

}  // namespace content
