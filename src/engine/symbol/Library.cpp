/*
 * Stores symbol definitions and turns them into trees of display objects. Loading runs in two
 * passes, storing all the new symbols and then verifying them, so that assemble() can look up
 * symbols and classes without checks of its own. create() wraps the symbol in a plain instance
 * node, has assemble() build the tree from it, and wakes the result only when the tree is
 * complete. Clip::arrange() also calls assemble(), for children that appear on a later frame.
 */
#include "engine/symbol/Library.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/AppState.h"
#include "engine/core/Assets.h"
#include "engine/symbol/Shapes.h"
#include "engine/symbol/SymbolReader.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;

/// Adds to what is there, so that an instance keeps what its symbol says of itself.
void place(DisplayObject& object, const Definition& definition) {
    object.name = definition.name;
    // Offsets add up and scales multiply: a symbol at 10 with scale 2, placed at 5 with scale 0.5,
    // ends at 15 with scale 1.
    object.setPosition(object.position() + definition.at);
    object.pivot = object.pivot + definition.pivot;
    object.scaleX *= definition.scale.x;
    object.scaleY *= definition.scale.y;
    object.rotation += definition.rotation;
    object.alpha *= definition.alpha;
    object.tint = object.tint * definition.tint;
    // Either side can hide the object or make it untouchable, but neither can undo that for the
    // other.
    object.visible &= definition.visible;
    object.touchable &= definition.touchable;
    object.additive |= definition.additive;
    if (definition.mask) object.mask = definition.mask;
}

}  // namespace

Library::Library() : reader_(std::make_unique<SymbolReader>()) {}
Library::~Library() = default;

void Library::loadFolder(const std::filesystem::path& folder) {
    load(SymbolFile::inFolder(folder));
}

void Library::loadFile(const std::filesystem::path& file) {
    load({{file, readAsset(file)}});
}

void Library::loadBundle(const std::filesystem::path& zip) {
    load(SymbolFile::inBundle(zip));
}

void Library::load(const std::vector<SymbolFile>& files) {
    std::vector<const Definition*> added;
    for (auto& [name, definition] : reader_->read(files)) {
        // Checked before storing, because clips keep plain pointers to their definitions and a
        // replaced one would leave them dangling.
        if (has(name)) throw AssetError(definition.where, "this symbol is defined twice");
        auto& stored = symbols_[name] = std::make_unique<Definition>(std::move(definition));
        added.push_back(stored.get());
    }
    // Waits until all are stored, so that symbols of one load may refer to each other in any
    // order.
    for (const Definition* definition : added) verify(*definition, 0);
}

void Library::verify(const Definition& node, int depth) const {
    // A symbol that holds itself would recurse for ever; here it goes round until the depth passes
    // 64. Children and instances both count as a level.
    if (depth > kDeepestNesting) throw AssetError(node.where, "holds itself");
    if (!node.className.empty() && !classes_.contains(node.className)) {
        throw AssetError(node.where, fmt::format("no class \"{}\"", node.className));
    }
    if (node.kind == Definition::Kind::instance) {
        const Definition* symbol = definition(node.symbol);
        if (!symbol) throw AssetError(node.where, fmt::format("no symbol \"{}\"", node.symbol));
        verify(*symbol, depth + 1);
    }
    for (const Definition& child : node.children) verify(child, depth + 1);
}

bool Library::has(std::string_view symbol) const {
    return symbols_.contains(symbol);
}

std::vector<std::string> Library::names() const {
    std::vector<std::string> result;
    result.reserve(symbols_.size());
    for (const auto& [name, _] : symbols_) result.push_back(name);
    return result;
}

const Definition* Library::definition(std::string_view symbol) const {
    const auto found = symbols_.find(symbol);
    return found == symbols_.end() ? nullptr : found->second.get();
}

std::shared_ptr<DisplayObject> Library::create(std::string_view symbol) const {
    if (!has(symbol)) return nullptr;
    auto instance =
        assemble({.kind = Definition::Kind::instance, .symbol = std::string(symbol)}, {}, 1);
    instance->wake();
    return instance;
}

std::shared_ptr<DisplayObject> Library::assemble(const Definition& node, Detail outer,
                                                 int outerFrame,
                                                 const std::string& className) const {
    const Detail detail = node.detailWithin(outer);
    // The class named by an instance outranks the one its symbol names.
    const std::string& chosenClass = className.empty() ? node.className : className;

    std::shared_ptr<DisplayObject> object;
    if (node.kind == Definition::Kind::instance) {
        // The symbol starts at frame 1 whatever the outer frame, and already has its own placement
        // when the instance's is added below.
        object = assemble(*definition(node.symbol), detail, 1, chosenClass);
        // The symbol may be a plain shape, which has no timeline to name or stop.
        if (auto* clip = dynamic_cast<Clip*>(object.get())) {
            clip->symbolName_ = node.symbol;
            clip->seeThrough = node.seeThrough;
            if (!node.play) clip->stop();
        }
    } else if (node.kind == Definition::Kind::clip) {
        const auto clip =
            chosenClass.empty() ? std::make_shared<Clip>() : classes_.at(chosenClass)();
        clip->seeThrough = node.seeThrough;
        // Only a group takes over the outer frame, as it has no timeline of its own.
        clip->load(node, detail, node.frames == 0 ? outerFrame : 1);
        object = clip;
    } else {
        object = makeShape(node, detail);
    }
    place(*object, node);
    return object;
}

Library& library() {
    return shared<Library>();
}

}  // namespace engine
