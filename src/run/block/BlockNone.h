#pragma once

#include "run/Pictures.h"
#include "run/Pooled.h"
#include "run/block/BlockBase.h"

namespace run {

/// A wall. It stays where it was put and never lands, so hits and groups pass it by.
class BlockNone : public BlockBase, public Pooled<BlockNone> {
public:
    void init(int /*cellKind*/) override { BlockBase::init(kWallKind); }

protected:
    void setUp() override { addChild(picture("rock.png", 2)); }
    void onEnterframe() override {}

private:
    static constexpr int kWallKind = 9;
};

}  // namespace run
