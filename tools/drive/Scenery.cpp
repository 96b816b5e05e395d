/*
 * Walks the display tree and lists what a script can refer to, with dotted paths and bounds in
 * stage points. gather descends recursively, carrying the path, the matrix and the visible window
 * downward and returning bounds upward. findNode then searches that list from its end, where the
 * topmost nodes are.
 */
#include "drive/Scenery.h"

#include "engine/display/Stage.h"
#include "engine/symbol/Clip.h"
#include "framework/Framework.h"
#include "framework/StageData.h"

namespace drive {
namespace {

using engine::DisplayObject;
using engine::Matrix;
using engine::Rect;
using framework::StageData;

// An object's own name wins over its symbol's. The root keeps its name even when that is empty, so
// its symbol never enters the paths.
std::string nameOf(const DisplayObject& object) {
    if (!object.name.empty() || &object == &framework::Framework::root()) return object.name;
    const auto* clip = dynamic_cast<const engine::Clip*>(&object);
    return clip && !clip->seeThrough ? clip->symbolName() : "";
}

/// Returns the bounds of what is visible of the object.
Rect gather(DisplayObject& object, std::string path, const Matrix& outer, Rect window,
            std::vector<Node>& out) {
    if (!object.visible) return {};
    if (object.mask) window = window.intersection(outer.apply(*object.mask));

    // The entry is added before the children, to keep parents ahead of them, and filled in
    // afterwards. It is reached by index because the vector may reallocate meanwhile.
    const std::size_t index = out.size();
    const std::string name = nameOf(object);
    if (!name.empty()) {
        path += path.empty() ? name : '.' + name;
        out.push_back({path, engine::Owner::sharedOf(object), {}, false});
    }

    Rect bounds;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&object)) {
        const Matrix inner = outer * object.matrix();
        bounds = {inner.tx, inner.ty, 0, 0};
        for (const auto& child : sprite->children()) {
            bounds = bounds.unite(gather(*child, path, inner, window, out));
        }
    } else {
        bounds = outer.apply(object.bounds());
    }
    if (!name.empty()) {
        out[index].bounds = bounds;
        out[index].onScreen = window.contains(bounds.centre());
    }
    return bounds;
}

}  // namespace

std::vector<Node> visibleNodes() {
    // The inverse of the scaling that Driver applies to finger positions, so the centre of a node
    // can be tapped as it is.
    const Matrix toPoints{1 / StageData::scaleX(), 0, 0, 1 / StageData::scaleY()};
    const Rect screen{0, 0, StageData::stageWidth, StageData::fullHeight};
    std::vector<Node> nodes;
    gather(engine::stage(), "", toPoints, screen, nodes);
    gather(engine::stage().overlay(), "", toPoints, screen, nodes);
    return nodes;
}

std::optional<Node> findNode(std::string_view pathEnd) {
    const auto nodes = visibleNodes();
    // The dot makes whole names match: "buy" finds "shop.buy" but not "shop.rebuy".
    const std::string dotted = '.' + std::string(pathEnd);
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (node->onScreen && (node->path == pathEnd || node->path.ends_with(dotted))) return *node;
    }
    return std::nullopt;
}

}  // namespace drive
