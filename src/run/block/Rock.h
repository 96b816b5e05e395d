#pragma once

#include "run/Pooled.h"
#include "run/block/BlockBrokenBase.h"

namespace run {

/// A spiked cell that no drill can hurt. It wears down as groups break beside it.
class Rock : public BlockBrokenBase, public Pooled<Rock> {
public:
    static LiveList<Rock>& list();

    void init(int cellKind) override;
    bool hit(double /*power*/) override { return false; }
    void rockDamage();

protected:
    void setUp() override;
    void onBlockBreak() override;
    void onDestory() override;

private:
    bool isDie = false;
};

}  // namespace run
