#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/image/Bitmap.h"
#include "engine/symbol/Clip.h"
#include "framework/LibraryLoader.h"

namespace framework {

/// The library by linkage name. Every look-up gives null for a name that is not defined, and
/// every instance is a new one.
struct LinkageManager {
    static const engine::Definition* getClass(std::string_view name);
    // Only among the symbols of one loaded file.
    static const engine::Definition* getLoaderClass(const LibraryLoader* loader,
                                                    std::string_view name);
    static const engine::Definition* getLoaderInfoClass(const LibraryLoader::Info* info,
                                                        std::string_view name);

    static std::shared_ptr<engine::DisplayObject> getDisplayObject(std::string_view name);
    /// Null also when the symbol is not a clip.
    static std::shared_ptr<engine::Clip> getClip(std::string_view name);
    /// At one pixel a point; null also when the symbol is not a plain picture.
    static std::shared_ptr<engine::Bitmap> getBitmapData(std::string_view name);
    static std::shared_ptr<engine::Sound> getSound(std::string_view name);
};

}  // namespace framework
