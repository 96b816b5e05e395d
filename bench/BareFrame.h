#pragma once

#include <vector>

#include "engine/render/GlTexture.h"
#include "engine/render/Shader.h"

namespace bench {

/// The reference: a backdrop and 196 tiles of a run's size, in one call. Needs a GL context.
class BareFrame {
public:
    BareFrame();
    /// Returns when the GPU is done.
    void draw() const;

private:
    engine::Shader shader_{engine::Shader::Kind::textured};
    engine::GlTexture texture_;
    std::vector<engine::Shader::Vertex> vertices_;
};

}  // namespace bench
