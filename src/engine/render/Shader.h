#pragma once

#include "engine/image/ColorMatrix.h"

namespace engine {

class Shader {
public:
    enum class Kind { solid, textured, filtered };
    enum Attribute : unsigned { kPosition, kTexel, kColor };

    explicit Shader(Kind kind);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Only the filtered kind reads `filter`.
    void use(const ColorMatrix& filter) const;

private:
    unsigned program_;
    int weights_;
    int offsets_;
};

}  // namespace engine
