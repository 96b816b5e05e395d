/*
 * Shows a share sheet with a text and a fitted picture. `shareImage` only displays it, while
 * `showSheet` waits for the answer: sending writes a JPEG to the documents folder, and the outcome
 * goes out as a COMPLETE, FAILED or CANCEL event. The storage permission is kept as a number in a
 * store and asked for in a dialog.
 */
#include "device/standin/SharingStandIn.h"

#include <algorithm>

#include "device/Device.h"
#include "device/standin/TraceCall.h"
#include "engine/display/Image.h"
#include "engine/store/Store.h"
#include "engine/time/Clock.h"

namespace device {
namespace {

constexpr int kJpegQuality = 70;

engine::Store& permissions() {
    return engine::store("standin.Sharing");
}

Sheet& present(const engine::Texture& picture, const std::string& text, Sheet::Mode mode) {
    Sheet& sheet = Sheet::show("standin_share", mode).closeOn({"btn_send", "btn_cancel"});
    sheet.setText("tf_text", text);

    auto& holder = sheet.view().child<engine::Sprite>("mc_picture");
    // Measured before the image is added, or the image would count towards the room it has to fit.
    const engine::Rect room = holder.getBounds(&holder);
    const auto image = holder.addChild(engine::make<engine::Image>(picture));
    image->pivot = {picture.width() / 2, picture.height() / 2};
    // The smaller ratio fits both sides and keeps the proportions: a 400 x 400 picture in a room
    // of 200 x 100 gets 0.25 and shows as 100 x 100.
    image->setScale(std::min(room.width / picture.width(), room.height / picture.height()));
    return sheet;
}

}  // namespace

std::filesystem::path SharingStandIn::documents() const {
    // The error code keeps a failure from throwing here; the save into the missing folder then
    // fails instead.
    std::error_code shownByTheWrite;
    std::filesystem::create_directories(documents_, shownByTheWrite);
    return documents_;
}

bool SharingStandIn::hasStoragePermission() const {
    // The bounds admit only 1, so a stored refusal of 0 reads as no permission.
    return permissions().number("storage", 1, 1).has_value();
}

void SharingStandIn::requestStoragePermission(std::function<void(bool granted)> answer) {
    traceCall("share ask storage permission");
    // Thrown before the dialog opens, so `answer` is not called in this case.
    if (refusing) throw ServiceError("the permission cannot be asked for");
    Sheet::show("standin_ask_storage", Sheet::Mode::dialog)
        .closeOn({"btn_allow", "btn_deny"})
        .then(*this, [answer = std::move(answer)](auto button) {
            // Closing by the back key gives no button, and so is stored as a refusal.
            const bool granted = button == "btn_allow";
            permissions().setNumber("storage", granted ? 1 : 0);
            answer(granted);
        });
}

void SharingStandIn::shareImage(const std::filesystem::path& file, const std::string& title,
                                const std::string& text) {
    traceCall("share image {} \"{}\": {}", file.filename().string(), title, text);
    present(engine::Texture::of(engine::Bitmap::load(file)), text, Sheet::Mode::away);
}

void SharingStandIn::showSheet(const std::string& text, const engine::Bitmap& picture) {
    traceCall("share sheet: {}", text);
    const auto texture = engine::Texture::of(picture);
    // The texture is captured by value, because the caller's `picture` may be gone when the player
    // answers.
    present(texture, text, Sheet::Mode::dialog).then(*this, [this, texture](auto button) {
        if (button != "btn_send") return send(engine::Event::CANCEL);
        const auto file = documents() / fmt::format("shared_{:.0f}.jpg", engine::clock().date());
        // `refusing` is tested first, so no file is written when it is set.
        if (refusing || !texture.sheet->pixels().saveJpeg(file, kJpegQuality)) {
            return send(ShareEvent::FAILED);
        }
        send(engine::Event::COMPLETE, "documents");
    });
}

void SharingStandIn::send(engine::EventType type, std::string activity) {
    traceCall("share sheet {}", type.name());
    ShareEvent event(type, std::move(activity));
    dispatchEvent(event);
}

}  // namespace device
