/*
 * Swaps a symbol's own children for a version of its art in the current language. A CHANGE from
 * Localizing makes prepare() find or create that language's loader, and its COMPLETE, passed on by
 * the shared dispatcher, makes the sprites that are set up run update(). They also listen to
 * CHANGE themselves, so the old language's art goes even if the new library is not ready.
 */
#include "framework/LocalizingSprite.h"

#include "engine/core/AppState.h"
#include "engine/core/Assets.h"
#include "framework/LinkageManager.h"
#include "framework/Localizing.h"

namespace framework {
namespace {

using engine::Event;

struct Libraries {
    engine::EventDispatcher dispatcher;
    std::map<std::string, LibraryLoader> loaders;
};

Libraries& libraries() {
    return engine::shared<Libraries>();
}

void announce() {
    LocalizingSprite::dispatcher().dispatchEvent(Event::COMPLETE);
}

// Each loader knows whether it is ready, so one that ends after another switch speaks only for
// its own language.
void prepare(const std::string& code) {
    const auto [entry, isNew] =
        libraries().loaders.try_emplace(code, engine::assetPath("lang/" + code + ".json"));
    LibraryLoader& loader = entry->second;
    // Only a new loader gets the listener; an entry made earlier already has one or has finished.
    if (isNew) loader.listenOnce(loader, Event::COMPLETE, [] { announce(); });
    if (loader.info().loaded) announce();
}

const LibraryLoader* loaderOf(const std::string& code) {
    const auto found = libraries().loaders.find(code);
    return found == libraries().loaders.end() ? nullptr : &found->second;
}

}  // namespace

void LocalizingSprite::init() {
    dispatcher().listen(Localizing::dispatcher(), Event::CHANGE,
                        [] { prepare(Localizing::getMode()); });
}

engine::EventDispatcher& LocalizingSprite::dispatcher() {
    return libraries().dispatcher;
}

void LocalizingSprite::setUp() {
    touchable = false;
    listen(dispatcher(), Event::COMPLETE, [this] { update(); });
    listen(Localizing::dispatcher(), Event::CHANGE, [this] { update(); });
    listen(*this, Event::REMOVED_FROM_STAGE, [this] { removeChildren(); });
    update();
}

void LocalizingSprite::update() {
    const std::string code = Localizing::getMode();
    const std::string wanted = code + "_" + symbolName();
    // With no replacement showing, the search is made again even for the same name, because the
    // library may have become ready since.
    if (spr && clss == wanted) return;
    clss = wanted;

    // Must come first: otherwise children() below would record the last language's art as the
    // symbol's own.
    showOwnContent();
    if (!LinkageManager::getLoaderClass(loaderOf(code), clss)) return;
    ownContent_ = children();
    wasPlaying_ = isPlaying();
    stop();
    removeChildren();
    spr = addChild(LinkageManager::getDisplayObject(clss));
}

// Otherwise a language with no art of its own would keep that of the language before it.
void LocalizingSprite::showOwnContent() {
    if (!spr) return;
    std::exchange(spr, nullptr)->removeFromParent();
    for (const auto& own : std::exchange(ownContent_, {})) addChild(own);
    if (wasPlaying_) play();
}

}  // namespace framework
