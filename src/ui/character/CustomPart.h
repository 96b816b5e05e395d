#pragma once

#include <string_view>

#include "engine/symbol/Clip.h"
#include "progress/CustomData.h"

namespace ui {

class CustomCharacter;

/// A clip with a frame for each pet or drill, showing the one that its character wears.
class CustomPart : public engine::Clip {
public:
    explicit CustomPart(std::string_view field = {}) : label(field) {}

    const std::string_view label;  ///< CustomData::BODY or DRILL

protected:
    void setUp() override;
    virtual void update();

private:
    CustomCharacter* findCharacter() const;

    std::weak_ptr<CustomCharacter> char_;
};

class CBody : public CustomPart {
public:
    CBody() : CustomPart(progress::CustomData::BODY) {}
};

class CDrill : public CustomPart {
public:
    CDrill() : CustomPart(progress::CustomData::DRILL) {}
};

}  // namespace ui
