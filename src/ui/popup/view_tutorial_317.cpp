/*
 * Hooks sounds and stops to fixed frames of the tutorial clip: the first two lessons stop at
 * frames 17 and 34 without an event, and the last sends COMPLETE at 176.
 */
#include "ui/popup/view_tutorial_317.h"

#include "framework/Framework.h"
#include "framework/GameSound.h"

namespace ui {

using framework::Framework;

void view_tutorial_317::setUp() {
    for (const int lessonEnd : {17, 34}) {
        script(lessonEnd, [this] {
            Framework::sound().grow();
            stop();
        });
    }
    for (const int hop : {19, 36, 72}) script(hop, [] { Framework::sound().jump(); });
    script(50, [] { Framework::sound().grow(); });
    script(115, [] { Framework::sound().attack(); });
    script(176, [this] {
        dispatchEvent(engine::Event::COMPLETE);
        stop();
    });
}

}  // namespace ui
