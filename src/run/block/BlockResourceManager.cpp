/*
 * Loads 20 pieces for each of the 3 kinds into a shared table, then picks one by quarter and join
 * code. A block without joins has code 0 in each quarter and so gets pieces 0, 12, 15 and 3, the
 * outer corners of the 2 x 2 group.
 */
#include "run/block/BlockResourceManager.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/AppState.h"
#include "engine/image/TextureAtlas.h"
#include "framework/GameATF.h"
#include "framework/util/StringUtil.h"

namespace run {

namespace {

constexpr int kPieces = 20;

/// By quarter and code. Pieces 0 to 15 are a 2 x 2 group, row by row; the rest are inner corners.
constexpr int posTypeToIndex[4][5] = {
    {0, 8, 2, 10, 16},
    {12, 14, 4, 6, 19},
    {15, 7, 13, 5, 18},
    {3, 1, 11, 9, 17},
};

struct Pieces {
    Pieces() {
        for (int kind = 0; kind < BlockResourceManager::kKinds; ++kind) {
            for (int piece = 0; piece < kPieces; ++piece) {
                list_piece[kind][piece] = framework::GameATF::texture(
                    fmt::format("block_{}_{}.png", kind, framework::StringUtil::regTime(piece)));
            }
        }
    }

    std::array<std::array<engine::Texture, kPieces>, BlockResourceManager::kKinds> list_piece;
};

}  // namespace

const engine::Texture& BlockResourceManager::getPiece(int kind, Quarter quarter, int code) {
    // The code must be 0 to 4, the columns of the table. A kind outside 0 to 2 throws
    // std::out_of_range.
    return engine::shared<Pieces>().list_piece.at(kind)[posTypeToIndex[quarter][code]];
}

}  // namespace run
