/*
 * Writes levels, limit break icons and gold into the display parts it is given. Each part may be
 * missing and is then passed over, so pages with different layouts can share these functions.
 */
#include "growth/GrowthPanelTexts.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/marks/GrowthMarks.h"

namespace GrowthPanelTexts {

// Keeps levels aligned: 7 gets two spaces before it, 45 one, and 120 none. A longer number is not
// cut.
std::string Padded(int value) {
    return Format("{0,3}", value);
}

std::string LevelText(int level, bool raised) {
    const std::string text =
        DatabaseManager::Current().GetTextCommon(eText_CommonDB::ProfileParameterLevelFormat, Padded(level));
    return raised ? UIUtility::CharaCurrentLvValueToString(text, UIUtility::eLvColorChange::Increase) : text;
}

void ApplyCapLevels(const Handle<LevelDisplay>& before, const Handle<LevelDisplay>& after, int nowLevel, int maxLevel,
                    int afterMaxLevel, int limitBreakLevel, int afterLimitBreakLevel) {
    if (before) {
        before->SetLevel(Padded(nowLevel), LevelText(maxLevel, false));
        before->SetLimitBreakIconValue(limitBreakLevel);
    }
    if (after) {
        // The level itself stays the same; only the cap can rise. An unchanged cap, such as 60 and
        // 60, keeps the plain colour.
        after->SetLevel(Padded(nowLevel), LevelText(afterMaxLevel, afterMaxLevel > maxLevel));
        after->SetLimitBreakIconValue(afterLimitBreakLevel);
    }
}

void ApplyGold(const Handle<Text>& haveText, const Handle<Text>& costText, const Handle<CustomButton>& decideButton,
               int64_t haveGold, int64_t needGold, bool buttonInteractable) {
    OptionalPart::Write(haveText, UIUtility::GoldValueToString(haveGold, true));
    const std::string cost = UIUtility::GoldValueToString(needGold, true);
    // Judged by the player's own gold; `haveGold` is just the number shown. Having exactly the
    // price is enough.
    const bool enough = UserDataManager::Current().GetUserData()->Gold() >= needGold;
    OptionalPart::Write(costText, enough ? cost : UIUtility::GetNotEnoughString(cost));
    if (decideButton) {
        // Enough gold does not enable the button by itself: the caller's own condition must hold
        // too.
        decideButton->SetInteractable(buttonInteractable && enough);
    }
}

} // namespace GrowthPanelTexts
