/*
 * Opens the share sheet and relays its outcome through one shared dispatcher, so callers need not
 * listen to the device's service. The relay is hooked up before the sheet opens, so that no
 * outcome is missed.
 */
#include "mobile/SimpleShareManager.h"

#include "device/Device.h"
#include "device/Sharing.h"
#include "mobile/FlurryManager.h"

namespace mobile {
namespace {

using engine::Event;

struct SheetRelay : engine::EventDispatcher {
    void hook(device::Sharing& sharing) {
        // Only the first call gets past this line. Without it, each share would add another set of
        // listeners, and the second sheet would send COMPLETE twice.
        if (std::exchange(isInit, true)) return;
        listen(sharing, Event::COMPLETE, [this](Event& event) {
            FlurryManager::action("share-complete",
                                  {{"type", event.as<device::ShareEvent>().activity}});
            dispatchEvent(Event::COMPLETE);
        });
        listen(sharing, Event::CANCEL, [this] { dispatchEvent(Event::CANCEL); });
        listen(sharing, device::ShareEvent::FAILED,
               [this] { dispatchEvent(SimpleShareManager::FAILED); });
    }

    bool isInit = false;
};

}  // namespace

engine::EventDispatcher& SimpleShareManager::dispatch() {
    return engine::shared<SheetRelay>();
}

void SimpleShareManager::share(const std::string& text, const engine::Bitmap& picture) {
    const auto& sharing = device::current().sharing;
    if (!sharing) return;
    engine::shared<SheetRelay>().hook(*sharing);
    sharing->showSheet(text, picture);
}

}  // namespace mobile
