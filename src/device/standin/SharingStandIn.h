#pragma once

#include "device/Sharing.h"
#include "device/standin/Sheet.h"

namespace device {

/// A share sheet whose only destination is the documents folder.
class SharingStandIn : public Sharing {
public:
    explicit SharingStandIn(std::filesystem::path documents) : documents_(std::move(documents)) {}

    std::filesystem::path documents() const override;
    bool hasStoragePermission() const override;
    void requestStoragePermission(std::function<void(bool granted)> answer) override;
    void shareImage(const std::filesystem::path& file, const std::string& title,
                    const std::string& text) override;
    void showSheet(const std::string& text, const engine::Bitmap& picture) override;

    bool refusing = false;  ///< the permission request throws, and the sheet ends in an error

private:
    void send(engine::EventType type, std::string activity = {});

    std::filesystem::path documents_;
};

}  // namespace device
