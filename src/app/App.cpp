/*
 * Builds the game in order of need: clock, random numbers and folders first, then services,
 * symbols, stage and device, and last the root clip that runs the start-up. Most parts are shared
 * objects reached from anywhere, not members, which is why two Apps cannot live side by side.
 * Leaving is announced to the stage as an event.
 */
#include "app/App.h"

#include <SDL_filesystem.h>

#include "app/AppRoot.h"
#include "app/Services.h"
#include "app/SymbolClasses.h"
#include "device/standin/WebStandIn.h"
#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/store/DataFolder.h"
#include "engine/symbol/Library.h"
#include "framework/Settings.h"
#include "framework/StageData.h"

namespace app {
namespace {

using engine::provide;
using framework::StageData;

constexpr engine::Point kFullStage{StageData::stageWidth, StageData::fullHeight};
constexpr auto kBannerBandColor = engine::Color::rgb(0x120D1F);

}  // namespace

std::filesystem::path App::findAssets() {
    // SDL hands over memory that must go back through SDL_free. A null result falls back to the
    // current folder.
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path program = base ? base.get() : ".";
    const auto installed = (program / BURROWHEN_INSTALLED_ASSETS).lexically_normal();
    // Assets beside the program win. That path is also returned when neither folder exists, so a
    // later error names it.
    return exists(program / "assets") || !exists(installed) ? program / "assets" : installed;
}

App::App(const Options& options, const Surroundings& surroundings) {
    engine::clock() = surroundings.clock;
    // Without a seed it is always 1, so such launches draw the same random sequence.
    engine::shared<engine::Random>() = engine::Random(options.seed.value_or(1));
    engine::shared<engine::Trace>() = surroundings.trace;
    engine::shared<engine::Assets>().folder =
        options.assets.empty() ? findAssets() : options.assets;
    provide(surroundings.screen);

    const auto& settings =
        provide(std::make_shared<framework::Settings>(framework::Settings::load(options.settings)));
    provide(std::make_shared<engine::DataFolder>(options.data));
    provide<engine::HttpClient>(std::make_shared<device::WebStandIn>(settings.coupons.gems));
    // Only now, so that the sound system's chatter does not bury a refusal above.
    if (surroundings.live) provide(engine::openAudio());

    // The library must know the classes and hold the symbols before the root can be instantiated
    // below.
    addSymbolClasses(engine::library());
    const auto symbols = engine::assetPath("symbols");
    engine::library().loadFolder(symbols);
    if (!engine::library().has("AppRoot"))
        throw engine::AssetError(symbols, "root.json is missing");

    auto& stage = engine::stage();
    const Size size = options.size.value_or(Size{});
    stage.resize(size.width, size.height);

    // The callback keeps this, so the App must stay where it is while the device is in use.
    device::current() = makeDevice(options, surroundings.live, [this] { wantsToQuit_ = true; });
    stage.input().touchScreen = device::current().packaged;

    // Comes last because it sets things going: the root's first frame waits for ADDED_TO_STAGE and
    // then moves on to the services.
    stage.addChild(engine::instantiate<AppRoot>("AppRoot"));
}

App::~App() {
    engine::stage().dispatchEvent(engine::Event::EXITING);
}

std::shared_ptr<engine::Renderer> App::makeRenderer() {
    return std::make_shared<engine::Renderer>(kFullStage, kBannerBandColor);
}

}  // namespace app
