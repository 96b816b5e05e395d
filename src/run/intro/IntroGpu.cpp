/*
 * Loads the intro's bundle once and makes clips from its symbols on request. The loaded flag and
 * the dispatcher are one shared object, so init, isLoaded and dispatcher work on the same state.
 */
#include "run/intro/IntroGpu.h"

#include "engine/core/AppState.h"
#include "engine/core/Assets.h"
#include "engine/symbol/Library.h"

namespace run {

namespace {

constexpr double kBackdropScale = 4;

struct IntroBundle : engine::EventDispatcher {
    bool loaded = false;
};

}  // namespace

void IntroGpu::init() {
    // A repeated call sends no COMPLETE, so code that may come late has to ask isLoaded before it
    // waits for the event.
    if (isLoaded()) return;
    engine::library().loadBundle(engine::assetPath("bundle/intro.zip"));
    // Set before the event goes out, so that its listeners already find isLoaded true.
    engine::shared<IntroBundle>().loaded = true;
    dispatcher().dispatchEvent(engine::Event::COMPLETE);
}

bool IntroGpu::isLoaded() {
    return engine::shared<IntroBundle>().loaded;
}

engine::EventDispatcher& IntroGpu::dispatcher() {
    return engine::shared<IntroBundle>();
}

IntroGpu::Animation IntroGpu::getBG() {
    auto backdrop = engine::instantiate("Res_img_bg_yellow");
    backdrop->setScale(kBackdropScale);
    return backdrop;
}

IntroGpu::Animation IntroGpu::getMap() {
    return engine::instantiate("Res_bg_map");
}

IntroGpu::Animation IntroGpu::getTutori() {
    return engine::instantiate("Res_tutori");
}

IntroGpu::Animation IntroGpu::getFactory() {
    return engine::instantiate("Res_bg_factory");
}

IntroGpu::Animation IntroGpu::getSiren() {
    return engine::instantiate("Res_bg_siren");
}

IntroGpu::Animation IntroGpu::getFx() {
    return engine::instantiate("Res_fx_white");
}

}  // namespace run
