#pragma once

#include <memory>

#include "engine/symbol/Clip.h"

namespace ui {

/// "+" and an amount, rising from a point. It only shows: the caller changes the currency.
class FxGold : public engine::Clip {
public:
    /// On top of the root; (0, 0) stands for the centre of the stage.
    static std::shared_ptr<FxGold> create(double x = 0, double y = 0);

    int value() const { return value_; }
    void setValue(int value);

protected:
    /// Takes a label from the pool of its own class.
    template <class Label>
    static std::shared_ptr<FxGold> launch(engine::Point at, double seconds);

    virtual void tw(double seconds);
    virtual void returnInstance();

private:
    int value_ = 0;
};

class FxGem : public FxGold {
public:
    static std::shared_ptr<FxGold> create(double x = 0, double y = 0);

protected:
    void returnInstance() override;
};

class FxExp : public FxGold {
public:
    static std::shared_ptr<FxGold> create(double x = 0, double y = 0);

protected:
    void returnInstance() override;
};

}  // namespace ui
