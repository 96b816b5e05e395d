/*
 * Builds one GL program per kind of fill and draws triangles with it. All kinds share the vertex
 * shader and the attribute locations, so the static draw() works with whichever program use() made
 * current. Colours carry premultiplied alpha; the filtered kind divides it out, applies the matrix
 * and multiplies it back in, with 0.004 as the least divisor so that clear pixels do not divide by
 * zero.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// These values are the attribute locations themselves, bound in the constructor and used again in
// draw().
enum Attribute : GLuint { kPosition, kTexel, kColor };

// The filter goes by way of the vertices: software GL fetches a uniform anew for every few
// pixels, which costs more than interpolating a constant.
constexpr const char* kShared = R"(
    precision highp float;
    varying vec2 uv;
    varying vec4 tint;
    varying mat4 weights;
    varying vec4 offsets;
)";

constexpr const char* kVertex = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    uniform mat4 filterWeights;
    uniform vec4 filterOffsets;
    void main() {
        uv = texel;
        tint = color;
        weights = filterWeights;
        offsets = filterOffsets;
        gl_Position = vec4(position, 0.0, 1.0);
    })";

// By Shader::Kind.
constexpr std::array kFragment{"void main() { gl_FragColor = tint; }",

                               R"(uniform sampler2D page;
    void main() { gl_FragColor = texture2D(page, uv) * tint; })",

                               R"(uniform sampler2D page;
    void main() {
        vec4 c = texture2D(page, uv) * vec4(tint.rgb / max(tint.a, 0.004), 1.0);
        c = clamp(vec4(c.rgb / max(c.a, 0.004), c.a) * weights + offsets, 0.0, 1.0);
        gl_FragColor = vec4(c.rgb * c.a, c.a) * tint.a;
    })",

                               R"(uniform sampler2D page;
    void main() {
        gl_FragColor = vec4(texture2D(page, uv).rgb * mat3(weights) + offsets.rgb, 1.0);
    })"};

// The shared declarations go in front of both stages, so the varyings match. Deleting the shader
// only marks it: GL keeps it until the program it is attached to goes. Compile errors are not
// looked at here but surface as a failed link.
void attach(GLuint program, GLenum stage, const char* body) {
    const GLuint shader = glCreateShader(stage);
    const std::array parts{kShared, body};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

Shader::Shader(Kind kind) : kind_(kind), program_(glCreateProgram()) {
    attach(program_, GL_VERTEX_SHADER, kVertex);
    attach(program_, GL_FRAGMENT_SHADER, kFragment.at(static_cast<std::size_t>(kind)));
    // Bound locations take effect at the next link, so these calls must come before it.
    glBindAttribLocation(program_, kPosition, "position");
    glBindAttribLocation(program_, kTexel, "texel");
    glBindAttribLocation(program_, kColor, "color");
    glLinkProgram(program_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program_, log.size(), nullptr, log.data());
        // The destructor does not run when a constructor throws, so the program has to be deleted
        // here.
        glDeleteProgram(program_);
        throw std::runtime_error(std::string("cannot build a shader: ") + log.data());
    }
    weights_ = glGetUniformLocation(program_, "filterWeights");
    offsets_ = glGetUniformLocation(program_, "filterOffsets");
}

Shader::~Shader() {
    glDeleteProgram(program_);
}

void Shader::use(const ColorMatrix& filter) const {
    glUseProgram(program_);
    // A negative location means that the linked program has no use for the uniform, as can happen
    // when the fragment shader never reads the weights.
    if (weights_ < 0) return;
    std::array<float, 16> weights{};
    std::array<float, 4> offsets{};
    for (std::size_t row = 0; row < 4; ++row) {
        // The filter has four rows of five, the fifth value being the offset: row 1 takes values 5
        // to 8 as weights and 9 as its offset. GL reads each group of four as a column, which is
        // why the shaders put the colour on the left of the matrix.
        for (std::size_t i = 0; i < 4; ++i) weights[row * 4 + i] = filter.values[row * 5 + i];
        offsets[row] = filter.values[row * 5 + 4];
        // Alpha is 1 throughout, so its weight is one more offset.
        if (kind_ == Kind::filteredOpaque) offsets[row] += weights[row * 4 + 3];
    }
    glUniformMatrix4fv(weights_, 1, GL_FALSE, weights.data());
    glUniform4fv(offsets_, 1, offsets.data());
}

void Shader::draw(std::span<const Vertex> triangles) {
    // The span must not be empty. The pointers lead into the caller's memory, which GL accepts
    // only while no GL_ARRAY_BUFFER is bound.
    const Vertex& first = triangles.front();
    constexpr GLsizei kStride = sizeof(Vertex);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride, &first.x);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, kStride, &first.u);
    // GL_TRUE maps the bytes 0 to 255 onto 0 to 1.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, &first.color);
    for (const auto attribute : {kPosition, kTexel, kColor}) glEnableVertexAttribArray(attribute);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

}  // namespace engine
