#pragma once

#include <memory>
#include <string_view>

#include "engine/symbol/Clip.h"

namespace ui {

/// A token that flies to a counter of the home screen. It only shows: the caller changes the
/// currency.
class TwBase : public engine::Clip {
public:
    static constexpr double kScale = 1.3;  ///< as it is created
    static constexpr double kLargeScale = 2;

    /// Without a target nothing moves.
    virtual void tw(const engine::DisplayObject* target);

protected:
    /// `icon` is a child of the root.
    static std::shared_ptr<TwBase> launch(std::string_view symbol, engine::Point at,
                                          std::string_view icon);
};

/// Rewards show only on the home screen.
bool onHomeScreen();
/// A reward's token or label goes when the player leaves the home screen; the payment does not.
void goesWithTheHomeScreen(engine::DisplayObject& effect);

class TwCoin : public TwBase {
public:
    static std::shared_ptr<TwBase> create(double x, double y, bool toExp = false);
};

class TwGem : public TwBase {
public:
    static std::shared_ptr<TwBase> create(double x, double y);
};

class TwExp : public TwBase {
public:
    static std::shared_ptr<TwBase> create(double x, double y);
};

}  // namespace ui
