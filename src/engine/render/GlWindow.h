#pragma once

struct SDL_Window;

namespace engine {

/// A window with a current OpenGL ES 2 context. Throws std::runtime_error when there is none.
class GlWindow {
public:
    /// It starts hidden.
    GlWindow(const char* title, int width, int height);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* handle() const { return window_; }

private:
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
