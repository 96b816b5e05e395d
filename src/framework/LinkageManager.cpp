#include "framework/LinkageManager.h"

#include "engine/symbol/Library.h"

namespace framework {

const engine::Definition* LinkageManager::getClass(std::string_view name) {
    return engine::library().definition(name);
}

std::shared_ptr<engine::DisplayObject> LinkageManager::getDisplayObject(std::string_view name) {
    return engine::library().create(name);
}

std::shared_ptr<engine::Clip> LinkageManager::getClip(std::string_view name) {
    return std::dynamic_pointer_cast<engine::Clip>(getDisplayObject(name));
}

}  // namespace framework
