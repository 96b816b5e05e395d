/*
 * Fetches a picture over HTTP under the app-wide owner, decodes it within fixed limits and hands
 * `done` either a finished image or null, so a caller has one path for success and failure.
 */
#include "mobile/LoadPicture.h"

#include "engine/image/Decode.h"
#include "engine/net/HttpClient.h"

namespace mobile {
namespace {

// 2 << 20 is 2,097,152 bytes, or 2 MiB.
constexpr std::size_t kMaxBytes = 2 << 20;
constexpr int kMaxSide = 2048;
constexpr int kMaxPixels = 1280 * 1920;  // the whole stage at twice its size

}  // namespace

void loadPicture(const std::string& url, std::function<void(std::shared_ptr<engine::Image>)> done) {
    engine::http().send(
        engine::appOwner(), {url, std::nullopt, kMaxBytes},
        [done = std::move(done)](const engine::HttpReply& reply) {
            engine::Bitmap bitmap = engine::decodePicture(reply.body, kMaxSide, kMaxPixels);
            done(bitmap.empty()
                     ? nullptr
                     : engine::make<engine::Image>(engine::Texture::of(std::move(bitmap))));
        });
}

}  // namespace mobile
