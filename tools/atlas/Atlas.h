#pragma once

#include <filesystem>

namespace atlas {

// Packs the manifest's pictures into res.png and res.xml in `folder`. Throws FileError.
void build(const std::filesystem::path& manifest, const std::filesystem::path& folder);

}  // namespace atlas
