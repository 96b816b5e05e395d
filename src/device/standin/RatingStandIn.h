#pragma once

#include "device/Links.h"
#include "device/Rating.h"

namespace device {

/// Asks once all four conditions are met, and never again after a rating or a refusal.
class RatingStandIn : public Rating {
public:
    /// Nothing is rated for real, so `store` should be a browser that opens nothing.
    explicit RatingStandIn(std::shared_ptr<device::Links> store) : store_(std::move(store)) {}

    void create(const std::string& storeId, const Texts& texts,
                const Conditions& conditions) override;
    void countLaunch() override;
    void countEvent() override;
    bool hasRated() const override;
    void reset() override;
    void prompt(const Texts& texts) override;
    void openStorePage() override;

    bool offline = false;

private:
    void count(const std::string& what);
    bool isDue() const;
    void onAnswer(std::string_view button);

    std::shared_ptr<device::Links> store_;
    std::string storeId_;
    Texts texts_;
    Conditions conditions_;
    bool prompting_ = false;
};

}  // namespace device
