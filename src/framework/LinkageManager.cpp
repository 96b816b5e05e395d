/*
 * Resolves linkage names against the engine's shared library and audio, and makes a new clip,
 * picture or sound from what it finds. The look-ups that take a loader or its info narrow the
 * search: they first ask whether that one file lists the name and then go on to getClass. The clip
 * look-up builds on getDisplayObject, the picture one on getClass.
 */
#include "framework/LinkageManager.h"

#include <algorithm>

#include "engine/image/Drawing.h"
#include "engine/symbol/Definition.h"
#include "engine/symbol/Library.h"

namespace framework {

const engine::Definition* LinkageManager::getClass(std::string_view name) {
    return engine::library().definition(name);
}

const engine::Definition* LinkageManager::getLoaderClass(const LibraryLoader* loader,
                                                         std::string_view name) {
    return loader ? getLoaderInfoClass(&loader->info(), name) : nullptr;
}

const engine::Definition* LinkageManager::getLoaderInfoClass(const LibraryLoader::Info* info,
                                                             std::string_view name) {
    // The file's list is only a filter. A name that another file defines still gives null here if
    // this one does not list it.
    return info && std::ranges::count(info->symbols, name) > 0 ? getClass(name) : nullptr;
}

std::shared_ptr<engine::DisplayObject> LinkageManager::getDisplayObject(std::string_view name) {
    return engine::library().create(name);
}

std::shared_ptr<engine::Clip> LinkageManager::getClip(std::string_view name) {
    return std::dynamic_pointer_cast<engine::Clip>(getDisplayObject(name));
}

std::shared_ptr<engine::Bitmap> LinkageManager::getBitmapData(std::string_view name) {
    const engine::Definition* symbol = getClass(name);
    if (!symbol || !symbol->drawing) return nullptr;
    return std::make_shared<engine::Bitmap>(symbol->drawing->rasterise(1));
}

std::shared_ptr<engine::Sound> LinkageManager::getSound(std::string_view name) {
    if (!engine::audio().has(name)) return nullptr;
    return std::make_shared<engine::Sound>(engine::Sound{std::string(name)});
}

}  // namespace framework
