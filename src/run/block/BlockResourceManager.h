#pragma once

namespace engine {
struct Texture;
}

namespace run {

/// The quarter pictures from which blocks are drawn.
class BlockResourceManager {
public:
    static constexpr double w = 46;
    static constexpr double h = 40;
    static constexpr int kKinds = 3;

    enum Quarter { lt, lb, rb, rt };

    /// `code` says which neighbours continue the shape at that quarter; see LinkTile.
    static const engine::Texture& getPiece(int kind, Quarter quarter, int code);
};

}  // namespace run
