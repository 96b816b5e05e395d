#pragma once

#include <string>

#include "progress/CouponManager.h"
#include "ui/popup/Popup.h"

namespace ui {

/// Sends a typed code to the coupon service, and pays the gems it is worth.
class PopCoupon : public Popup {
public:
    static std::shared_ptr<PopCoupon> create();

    /// The code of a tapped notification, which waits for checkResumed(); empty for none.
    static std::string& ready_coupon();
    /// Opens the popup with the waiting code filled in, if there is one.
    static void checkResumed();

protected:
    void setUp() override;

private:
    enum class Refusal { alreadyUsed = 1, notAccepted };  // the frames of `msg`

    void submit();
    void pay();
    void refuse(Refusal reason);

    progress::CouponManager manager;
    engine::Handle hideMessage_;
};

}  // namespace ui
