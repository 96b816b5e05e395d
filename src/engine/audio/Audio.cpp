/*
 * Picks the mixer if its device opened and silence otherwise; an app that was given no Audio gets
 * a silent one on first request and keeps it.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/MixerAudio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/AppState.h"

namespace engine {

std::shared_ptr<Audio> openAudio() {
    auto mixer = std::make_shared<MixerAudio>();
    if (mixer->isOpen()) return mixer;
    return std::make_shared<NullAudio>();
}

Audio& audio() {
    if (AppState::current().find(AppState::slotOf<Audio>())) return shared<Audio>();
    return provide<Audio>(std::make_shared<NullAudio>());
}

}  // namespace engine
