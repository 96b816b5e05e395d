/*
 * Opens an SDL window with an OpenGL ES 2 context, or undoes its work and throws. Each step runs
 * only if the one before it worked, so the one check of context_ catches a failure in any of them.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {

GlWindow::GlWindow(const char* title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // SDL reads these attributes when it creates the window and the context, so they have to
        // be set before.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window_ =
            SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE |
                                 SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // Copied before close(), whose SDL calls may replace the message. The destructor does not
        // run for a constructor that throws, so close() is called here.
        const std::string reason = SDL_GetError();
        close();
        throw std::runtime_error("cannot open an OpenGL ES 2 window: " + reason);
    }
}

GlWindow::~GlWindow() {
    close();
}

void GlWindow::close() {
    // The context goes before the window it was made for.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
