/*
 * Loads the pet's art, builds its clip and keeps pose and parts in step with its state. Poses
 * change through show(), which leaves a sequence already showing alone, and updateCustom() sets
 * the chosen parts again by walking the clip tree. The power-up decides which of two drill clips
 * and which idle pose are used.
 */
#include "engine/core/Assets.h"
#include "engine/symbol/Library.h"
#include "run/Controller.h"
#include "run/RunState.h"
#include "run/item/Powerup.h"
#include "run/pet/DrillStroke.h"
#include "run/pet/PetGpu.h"
#include "run/pet/PetGpuTween.h"

namespace run {

namespace {

constexpr double kClipScale = 0.8;

struct Bundle : engine::EventDispatcher {
    bool loaded = false;
};

}  // namespace

void PetGpu::loadBundle() {
    auto& bundle = engine::shared<Bundle>();
    // Marked before the load, so that a call made meanwhile does not load again; a listener added
    // after the first call hears nothing.
    if (std::exchange(bundle.loaded, true)) return;
    engine::library().loadBundle(engine::assetPath("bundle/pet.zip"));
    bundle.dispatchEvent(engine::Event::COMPLETE);
}

engine::EventDispatcher& PetGpu::dispatcher() {
    return engine::shared<Bundle>();
}

void PetGpu::buildClip() {
    name = "pet";
    mc = addChild(engine::instantiate("pet"));
    mc->setScale(kClipScale);
    mc->playSequence("none_stay");
    PetGpuTween{*mc};
    // Both drills are listened to, since the power-up may switch between them during a run.
    for (const char* drill : {"img1", "img2"}) {
        auto* clip = mc->find(drill);
        if (!clip) continue;
        listen(*clip, DrillStroke::DRILL_COMPLETE, [this] { onDrillComplete(); });
    }
}

void PetGpu::show(std::string_view sequence) {
    if (!shows(sequence)) mc->playSequence(sequence);
}

engine::Clip* PetGpu::drillClip() const {
    return mc->find<engine::Clip>(Powerup::active() ? "img2" : "img1");
}

// A drill stroke may still end after the death, and must not stand the pet up again.
void PetGpu::updateStay() {
    if (isPaused() || hp < 0) return;
    show(Powerup::active() ? "drill_side" : "none_stay");
    if (auto* clip = drillClip()) clip->gotoAndStop(1);
    updateCustom();
}

void PetGpu::updateWalk() {
    if (Controller::isMoving()) {
        // Only the plain idle and walking poses are exchanged here, so a drill stroke or a death
        // is not cut short.
        if (shows("none_stay")) show("none_side");
    } else if (shows("none_side")) {
        show("none_stay");
        face(left);
    }
}

void PetGpu::updateCustom() {
    if (auto* eye = findEye(*mc)) eye->play();
    findCustom(*mc);
}

engine::Clip* PetGpu::findEye(const engine::Clip& clip) {
    for (const auto& child : clip.children()) {
        if (auto* inner = child->asClip()) return inner->name == "mc_eye" ? inner : findEye(*inner);
    }
    return nullptr;
}

void PetGpu::findCustom(const engine::Clip& clip) const {
    for (const auto& child : clip.children()) {
        engine::Clip* part = child->asClip();
        if (!part) continue;
        const std::string_view partName = part->name;
        if (partName == "drill") {
            // Nothing is searched below a drill or an eye, while a body gets its frame and is then
            // searched too.
            part->gotoAndStop(customData.drill());
        } else if (partName == "eye" || partName == "eye_side" || partName == "eye2") {
            part->gotoAndStop(customData.body());
        } else {
            if (partName == "body") part->gotoAndStop(customData.body());
            findCustom(*part);
        }
    }
}

}  // namespace run
