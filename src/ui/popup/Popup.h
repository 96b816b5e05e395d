#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/symbol/Library.h"
#include "framework/Framework.h"

namespace ui {

/// A dialog that the back key can close. It counts as open from its construction until remove(),
/// or until it is dropped. Clean up and send results on REMOVED_FROM_STAGE, so that every way of
/// closing ends alike.
class Popup : public engine::Clip {
public:
    Popup();
    ~Popup() override;

    /// While set, the back key closes neither this popup nor any below it.
    bool lock_close = false;

    static std::size_t getLength();
    /// Closes the top popup, unless it is locked.
    static void close();

    virtual void remove();

protected:
    /// The topmost open popup of a class, or null.
    template <class T>
    static std::shared_ptr<T> findOpen() {
        const auto& open = engine::shared<Stack>().ar_pop;
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (auto* popup = dynamic_cast<T*>(*it)) return sharedOf(*popup);
        }
        return nullptr;
    }

private:
    struct Stack : std::enable_shared_from_this<Stack> {
        std::vector<Popup*> ar_pop;
    };

    std::shared_ptr<Stack> stack_;  // held, since a popup may outlive the app's own hold on it
};

/// Whether it is a dialog: one of the stack, or any that showPopup() put up.
bool isPopup(const engine::DisplayObject& object);
/// Puts a popup that has just been built on top of the root.
void putOnTop(const std::shared_ptr<engine::DisplayObject>& popup);

/// What every popup's create() does, on the stack or not: builds its symbol and puts it on top.
template <class T = engine::Clip>
std::shared_ptr<T> showPopup(std::string_view symbol) {
    auto popup = engine::instantiate<T>(symbol);
    putOnTop(popup);
    return popup;
}

}  // namespace ui
