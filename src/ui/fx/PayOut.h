#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/StageData.h"
#include "framework/util/FuncManager.h"
#include "progress/Debt.h"
#include "ui/fx/TwBase.h"

namespace ui {

class FxGold;

enum class Currency { gold, gem };

struct Reward {
    Currency currency = Currency::gold;
    int amount = 0;
    engine::Point from = framework::StageData::centre;  ///< where the tokens start
    bool scattered = true;                              ///< each starts a little off that point
    double tokenScale = TwBase::kLargeScale;
    int tokens = amount;   ///< at most ten fly
    bool cashreg = false;  ///< ring the till with the label
};

/// Up to 15 points off, each way.
engine::Point scatter(engine::Point around);

/// A queue of steps 100 ms apart that shows rewards and pays them: tokens fly to the counter,
/// then a label shows the amount as it is added. A reward is a Debt from the moment it is queued.
/// Held by a shared_ptr; once started, it runs to its end even if nobody else holds it. What it
/// shows belongs to the screen that queued it (see hide()), and never to a run.
class PayOut : public std::enable_shared_from_this<PayOut> {
public:
    static constexpr int kMaxTokens = 10;
    static constexpr double kStepMs = 100;

    static std::shared_ptr<PayOut> create() { return std::make_shared<PayOut>(); }
    /// A queue of its own for one reward, started at once.
    static void play(const Reward& reward);
    /// Only the label: the amount, large, at the centre of the stage.
    static std::shared_ptr<FxGold> showLabel(Currency currency, int amount);

    void add(const Reward& reward);
    void addStep(std::function<void()> step);
    /// A step that shows a token of the caller's making, which goes when hide() is called.
    void addToken(std::function<std::shared_ptr<TwBase>()> launch);
    /// Runs the first step now. Starting a queue that is running doubles its pace.
    void next();

    /// For a screen that is leaving: its tokens and labels go with it and no more show, but each
    /// amount is still paid in its turn.
    void hide();
    /// Hides, and pays what is still owed at once.
    void cutShort();

private:
    /// A token or label on the screen; a pooled label taken back has begun another life.
    struct Shown {
        std::weak_ptr<engine::DisplayObject> object;
        unsigned life = 0;
    };

    bool showing() const;
    void show(const std::shared_ptr<engine::DisplayObject>& object);
    void nextSoon();

    framework::FuncManager fm;
    std::vector<progress::Debt> debts_;
    std::vector<Shown> shown_;
    bool hidden_ = false;
};

}  // namespace ui
