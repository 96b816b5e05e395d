/*
 * Draws small scenes through a headless screen and reads back pixels, draw calls and cache misses.
 * A test builds the stage, captures a frame and then reads the counters: draw calls are those of
 * the latest frame, while misses add up over the life of the cache.
 */
#include "drive/HeadlessScreen.h"
#include "engine/display/Image.h"
#include "engine/display/Picture.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/image/Drawing.h"
#include "engine/render/Renderer.h"
#include "engine/symbol/Library.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

struct RendererTest : support::EngineTest {
    RendererTest() { stage().resize(640, 1050); }

    static std::shared_ptr<Image> square(double x, std::uint32_t rgb) {
        Bitmap pixel(1, 1);
        pixel.at(0, 0) = Color::rgb(rgb);
        auto image = stage().addChild(make<Image>(Texture::of(pixel)));
        image->x = x;
        image->setScale(10);
        return image;
    }
    static void expectColor(Color actual, std::uint32_t rgb) {
        const Color wanted = Color::rgb(rgb);
        EXPECT_NEAR(actual.r, wanted.r, 2);
        EXPECT_NEAR(actual.g, wanted.g, 2);
        EXPECT_NEAR(actual.b, wanted.b, 2);
    }

    drive::HeadlessScreen screen;
};

TEST_F(RendererTest, BlendsFiltersAndMasks) {
    stage().addChild(make<Quad>(100, 100, Color::rgb(0x400000)));
    square(0, 0x0000FF)->alpha = 0.5;
    square(10, 0x0000FF)->additive = true;
    square(20, 0x00FF00)->filter = ColorMatrix::saturation(-1).then(ColorMatrix::brightness(0.2));
    square(30, 0xFFFFFF)->mask = Rect{30, 0, 10, 4};

    const Bitmap frame = screen.renderer().captureFrame();
    // Half of red 0x40 is 0x20 and half of blue 0xFF is 0x80; the additive square instead keeps
    // 0x40 and adds 0xFF.
    expectColor(frame.at(5, 5), 0x200080);
    expectColor(frame.at(15, 5), 0x4000FF);
    expectColor(frame.at(25, 5), 0xCECECE);
    expectColor(frame.at(35, 3), 0xFFFFFF);
    expectColor(frame.at(35, 4), 0x400000);
}

TEST_F(RendererTest, QuadsShareACallOnlyWhereTheirOrderCannotShow) {
    const auto box = [](double x, std::uint32_t rgb) {
        stage().addChild(make<Quad>(10, 10, Color::rgb(rgb)))->x = x;
    };
    box(0, 0xFF0000);
    square(5, 0x00FF00);
    // This quad touches neither the first quad nor the image, so it can join the first quad's
    // call: three shapes, two calls.
    box(50, 0xFF0000);
    screen.renderer().captureFrame();
    EXPECT_EQ(screen.renderer().drawCalls(), 2);

    // Reaching from 10 to 20, it overlaps the image at 5 to 15. Drawn with the earlier quads it
    // would go under the image, so it needs a third call.
    box(10, 0x0000FF);
    const Bitmap frame = screen.renderer().captureFrame();
    expectColor(frame.at(7, 5), 0x00FF00);
    expectColor(frame.at(12, 5), 0x0000FF);
    EXPECT_EQ(screen.renderer().drawCalls(), 3);
}

TEST_F(RendererTest, AFullCacheDropsWhatHasGoneUnusedLongest) {
    const support::TempFolder folder;
    const auto drawing = std::make_shared<Drawing>(folder.write(
        "a.svg",
        R"(<svg width="9" height="9" viewBox="0 0 9 9"><path d="M0 0H9V9H0Z" fill="#F00"/></svg>)"));
    const auto show = [&](double side) {
        auto picture = stage().addChild(make<Picture>(drawing, Detail{}));
        picture->boxWidth = picture->boxHeight = side;
        return picture;
    };
    const auto missesToShow = [&](double side) {
        const int before = screen.renderer().cache().misses();
        const auto picture = show(side);
        expectColor(screen.renderer().captureFrame().at(500, 500), 0xFF0000);
        picture->removeFromParent();
        return screen.renderer().cache().misses() - before;
    };
    // Stays on the stage and so is used in each frame. If the cache dropped it, the loop would
    // count 2 misses instead of 1.
    show(20);
    // The result is not checked because this frame also draws the small picture for the first
    // time.
    missesToShow(1000);
    for (int side = 1001; side < 1012; ++side) EXPECT_EQ(missesToShow(side), 1);
    EXPECT_FALSE(screen.renderer().cache().overBudget());
    // 1010 was used recently and is still held, while 1000, the large one unused for longest, must
    // be drawn again.
    EXPECT_EQ(missesToShow(1010), 0);
    EXPECT_EQ(missesToShow(1000), 1);
}

TEST_F(RendererTest, APanelKeepsItsBordersSharpAndIsRasterisedOnce) {
    const support::TempFolder folder;
    shared<Assets>().folder = folder.path();
    folder.write("svg/frame.svg",
                 R"(<svg width="12" height="12" viewBox="0 0 12 12" data-slice="4 4 4 4">
                    <rect width="12" height="12" fill="#F00"/>
                    <rect x="2" y="2" width="8" height="8" fill="#00F"/></svg>)");
    library().loadFile(folder.write("a.json", R"({"symbols": {"a": {"children": [
        {"svg": "frame", "size": [100, 50], "anchor": [0, 0], "at": [0.3, 0.3]},
        {"svg": "frame", "size": [30, 30], "at": [300, 300]}]}}})"));
    stage().addChild(instantiate("a"));

    // The second frame must come wholly from the cache: two panels, two sizes and two frames, but
    // one miss.
    screen.renderer().captureFrame();
    const Bitmap frame = screen.renderer().captureFrame();
    // The borders keep their size, so blue ends at 98. Stretched as a whole, the red edge would be
    // 2 * 100 / 12, about 17 wide. The panel sits at 0.3, yet its edges fall on whole pixels.
    expectColor(frame.at(97, 25), 0x0000FF);
    expectColor(frame.at(98, 25), 0xFF0000);
    expectColor(frame.at(50, 1), 0xFF0000);
    expectColor(frame.at(50, 2), 0x0000FF);
    EXPECT_EQ(screen.renderer().cache().misses(), 1);
    EXPECT_EQ(screen.renderer().drawCalls(), 1);
}

}  // namespace
}  // namespace engine
