#pragma once

#include <span>

#include "engine/image/Color.h"
#include "engine/image/ColorMatrix.h"

namespace engine {

class Shader {
public:
    enum class Kind { solid, textured, filtered, filteredOpaque };
    struct Vertex {
        float x, y;  ///< from -1 to 1
        float u, v;
        Color color;
    };

    explicit Shader(Kind kind);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Only the filtered kinds read `filter`; the opaque one ignores the vertices' colour.
    void use(const ColorMatrix& filter = {}) const;
    /// With the shader in use, in one call.
    static void draw(std::span<const Vertex> triangles);

private:
    Kind kind_;
    unsigned program_;
    int weights_;
    int offsets_;
};

}  // namespace engine
