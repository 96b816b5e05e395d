/*
 * Opens the game's window, works out which part of it the game fills, and maps window positions
 * into that part. The constructor settles the size, show() gives the window its icon and reveals
 * it, and present() swaps a finished frame in. Window units and pixels are kept apart, since they
 * differ on a high-density display: size() is in the former, pixels() and screen() in the latter,
 * and toScreen() goes from one to the other.
 */
#include "host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/image/Drawing.h"
#include "framework/StageData.h"

namespace host {
namespace {

using engine::Point;
using framework::StageData;

constexpr double kWidestShape = 3.0 / 4;
constexpr double kNarrowestShape = 9.0 / 21;
constexpr double kShareOfDisplay = 0.92;  // leaves room for the title bar
constexpr int kIconSide = 128;

// The scale starts at 1, so the window is shrunk to fit a small display but not enlarged on a big
// one. If SDL can't tell the usable bounds, it stays at 1.
app::Size sizeForDisplay() {
    double scale = 1;
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        scale = std::min({scale, usable.h * kShareOfDisplay / StageData::fullHeight,
                          usable.w / StageData::stageWidth});
    }
    return {static_cast<int>(std::lround(StageData::stageWidth * scale)),
            static_cast<int>(std::lround(StageData::fullHeight * scale))};
}

Point sizeBy(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0, height = 0;
    query(window, &width, &height);
    // At least 1 each way, because screen() and toScreen() divide by these.
    return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

}  // namespace

Window::Window(std::optional<app::Size> size)
    : gl_("Burrow Hen", size.value_or(app::Size{}).width, size.value_or(app::Size{}).height) {
    if (!size) {
        const auto [width, height] = sizeForDisplay();
        SDL_SetWindowSize(gl_.handle(), width, height);
        SDL_SetWindowPosition(gl_.handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    // Ties swaps to the display's refresh. The interval belongs to the current GL context, so this
    // has to follow the making of gl_.
    SDL_GL_SetSwapInterval(1);
}

void Window::show() {
    // SDL's last resort: the game would run unseen, and keep its saves locked.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 &&
        !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("there is no display to open a window on");
    }
    engine::Bitmap icon =
        engine::Drawing(engine::assetPath("svg/app_icon.svg")).rasterise(kIconSide);
    // The surface borrows the bitmap's pixels, at four bytes each, so `icon` must outlive it.
    // Freeing the surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        &icon.at(0, 0), icon.width(), icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(gl_.handle(), surface);
    SDL_FreeSurface(surface);
    SDL_ShowWindow(gl_.handle());
}

void Window::present() {
    SDL_GL_SwapWindow(gl_.handle());
}

Point Window::size() const {
    return sizeBy(SDL_GetWindowSize, gl_.handle());
}

Point Window::pixels() const {
    return sizeBy(SDL_GL_GetDrawableSize, gl_.handle());
}

// Shapes from 9:21 to 3:4 fill the window. At 1600 by 1000 the shape is 1.6, above 0.75, so the
// width is cut and bars stand at the sides; at 400 by 1000 it is 0.4, below 0.43, so the height is
// cut and they lie above and below.
engine::Rect Window::screen() const {
    const Point whole = pixels();
    const double shape = whole.x / whole.y;
    const double own = StageData::stageWidth / StageData::fullHeight;
    Point used = whole;
    if (shape > kWidestShape) used.x = std::ceil(whole.y * own);
    if (shape < kNarrowestShape) used.y = std::ceil(whole.x / own);
    return {std::floor((whole.x - used.x) / 2), std::floor((whole.y - used.y) / 2), used.x, used.y};
}

// With a size of 400 and 800 pixels across, x = 100 becomes 200, less the left bar. A position in
// a bar comes out negative or beyond the area.
Point Window::toScreen(Point inWindow) const {
    const engine::Rect area = screen();
    return {inWindow.x * pixels().x / size().x - area.x,
            inWindow.y * pixels().y / size().y - area.y};
}

}  // namespace host
