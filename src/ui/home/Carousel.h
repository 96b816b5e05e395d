#pragma once

#include <memory>
#include <vector>

#include "engine/symbol/Clip.h"

namespace ui {

/// A row of catalogue items that follows a finger, glides, and snaps one item to its origin.
/// Sends CHANGE when another item comes into focus, and on its first enabled frame.
class Carousel : public engine::Clip {
public:
    /// It takes touches and moves only while this is set.
    bool enable = false;

    /// Equips the item in focus, if it is owned.
    void clickSelect() const;
    /// The catalogue index of the item in focus.
    int getIndex() const { return items_[static_cast<std::size_t>(select_)].index; }
    int getSelect() const { return select_; }
    bool isHave() const { return isOwned(getIndex()); }

protected:
    struct Item {
        std::shared_ptr<Clip> clip;
        int index;
    };

    explicit Carousel(double pitch) : pitch_(pitch) {}

    static bool isOwned(int index);

    void setUp() override;
    /// Comes just before the CHANGE event.
    virtual void onFocusChange() {}
    /// The last thing in each enabled frame.
    virtual void onMove() {}
    /// The coordinates in which the finger is measured.
    virtual const DisplayObject& dragSpace() const { return *this; }

    void addItem(std::shared_ptr<Clip> clip, int index);
    void jumpTo(int position);
    const std::vector<Item>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    double listX() const { return list_->x; }

private:
    double pointerX() const;
    int nearestPosition() const;
    void grab();
    void step();
    void move();
    void focus();

    const double pitch_;
    std::shared_ptr<Sprite> list_;
    std::vector<Item> items_;
    bool isDown_ = false;
    double x_start_ = 0;
    double pressedAt_ = 0;
    double dx_ = 0;
    int select_ = 0;
    int select_prev_ = -1;
};

}  // namespace ui
