/*
 * Fills the card from the equipped look and then fits it to its text. setUp() sets index_drill
 * before showMemo(), which builds the bonus list from it. showMemo() chooses the font size by the
 * number of lines and hands the text height to fitCard(), which resizes the card.
 */
#include "ui/popup/PopInfo.h"

#include <algorithm>

#include "engine/display/InputEvent.h"
#include "engine/display/TextField.h"
#include "progress/BuffManager.h"
#include "progress/InvenManager.h"
#include "ui/character/CustomCharacter.h"
#include "ui/character/DrillMeter.h"
#include "ui/popup/BonusText.h"

namespace ui {
namespace {

using engine::Shape;
using engine::TextField;
using framework::Localizing;
using progress::BuffManager;
using progress::InvenManager;

constexpr double kMemoRoom = 400;
constexpr double kLineGap = 5;
constexpr double kLargestFont = 20;
constexpr double kSmallestWell = 110;

// Each buff brings its own line break in front, so an empty drill text leaves a blank first line,
// which showMemo() makes up for.
std::string listBonuses(int drillIndex) {
    std::string memo = drillBonusText(drillIndex);
    for (int id = 1; id <= BuffManager::kLastId; ++id) {
        if (id == BuffManager::kDrillShareId || BuffManager::isBuff(id) <= 0) continue;
        memo += '\n' + Localizing::get(fmt::format("buff_{}", id));
    }
    return memo;
}

}  // namespace

std::shared_ptr<PopInfo> PopInfo::create() {
    return showPopup<PopInfo>("Res_pop_info");
}

void PopInfo::setUp() {
    const auto& look = InvenManager::getInstance().customData;
    const int petIndex = InvenManager::noToIndex(look.body(), InvenManager::TYPE_BODY);
    index_drill = InvenManager::noToIndex(look.drill(), InvenManager::TYPE_DRILL);

    child<CustomCharacter>("pet").copyLook(look);
    child<TextField>("tf_name").setKey(fmt::format("pet_name_{}", petIndex));
    child<DrillMeter>("drillMeter").init(index_drill);
    showMemo();
    listen(*this, engine::PointerEvent::CLICK, [this] { remove(); });
}

void PopInfo::showMemo() {
    const std::string memo = listBonuses(index_drill);
    // An empty memo counts as one line, so the division below never meets zero.
    const auto lines = static_cast<double>(std::ranges::count(memo, '\n') + 1);
    auto& field = child<TextField>("tf_memo");
    // Ten lines would allow 400 / 10 - 5 = 35 and are held at 20, while twenty lines get 15.
    field.style.size = std::min(kMemoRoom / lines - kLineGap, kLargestFont);
    field.setText(memo);
    child("tf_empty").visible = memo.empty();

    // A memo that starts with a blank line is moved up by it.
    const double lineHeight = field.style.size * field.style.leading * field.scaleY;
    const double blank = memo.starts_with('\n') ? lineHeight : 0;
    field.y -= blank;
    fitCard(lines * lineHeight - blank);
}

// The symbol is drawn for the longest memo: take up the slack, and keep the card centred.
void PopInfo::fitCard(double memoHeight) {
    auto& field = child<TextField>("tf_memo");
    const double height = std::max(memoHeight, kSmallestWell);
    const double slack = field.height() - height;
    field.y += (height - memoHeight) / 2;
    child<Shape>("well").boxHeight -= slack;
    child<Shape>("panel").boxHeight -= slack;
    child("tf_close").y -= slack;
    field.parent()->y += slack / 2;
}

}  // namespace ui
