#pragma once

#include <vector>

#include "framework/SaveObject.h"
#include "progress/Catalogue.h"
#include "progress/CustomData.h"

namespace progress {

/// What the player owns and has equipped. Sends CHANGE after every save.
class InvenManager : public engine::EventDispatcher, public Catalogue {
public:
    static InvenManager& getInstance();

    /// Loads, equips the saved pair and rebuilds the buffs.
    void init();
    void load();
    void save();

    /// In the order gained. It lives in the save object.
    std::vector<framework::InvenEntry>& list() const;
    /// Gains one of an item.
    framework::InvenEntry getItem(int index);
    int getCount(int index) const;
    /// Owned pets, the hidden ones aside.
    int getPetCount() const;

    /// Does not check that the item is owned.
    void equip(int index);
    /// The row of the equipped pet or drill, by type; null if it has none.
    const CatalogueRow* equipped(int type) const;
    /// Copies the equipped drill's power and speed into the run's data.
    void initDrillAbility() const;

    CustomData customData;
};

}  // namespace progress
