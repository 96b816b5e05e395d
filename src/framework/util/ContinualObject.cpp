/*
 * Collects children by the number after a shared prefix. A recursive walk fills a multimap keyed
 * by that number, and its order gives the result.
 */
#include "framework/util/ContinualObject.h"

#include <charconv>
#include <map>

namespace framework {
namespace {

using Numbered = std::multimap<unsigned, engine::DisplayObject*>;

// Descends into see-through groups as if their children were the container's own.
void gather(const engine::Sprite& container, std::string_view prefix, Numbered& found) {
    for (const auto& child : container.children()) {
        const auto* group = dynamic_cast<const engine::Sprite*>(child.get());
        if (group && group->seeThrough) gather(*group, prefix, found);
        if (!child->name.starts_with(prefix)) continue;

        const auto suffix = std::string_view(child->name).substr(prefix.size());
        const char* end = suffix.data() + suffix.size();
        unsigned number = 0;
        // The whole suffix must be digits: with prefix "a", "a12" gives 12 and "a1b" stops at the
        // b. An empty suffix leaves the pointer at the end and the number at 0.
        if (std::from_chars(suffix.data(), end, number).ptr == end) {
            found.emplace(number, child.get());
        }
    }
}

}  // namespace

std::vector<engine::DisplayObject*> numberedChildren(const engine::Sprite& container,
                                                     std::string_view prefix) {
    Numbered found;
    gather(container, prefix, found);
    std::vector<engine::DisplayObject*> result;
    for (const auto& [_, child] : found) result.push_back(child);
    return result;
}

}  // namespace framework
