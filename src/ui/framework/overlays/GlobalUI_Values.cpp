/*
 * Writes the player's stamina, level, experience, gold and gems into the header.
 * UpdatePlayerValues passes the current values to the setters, and remembered copies of what was
 * last shown keep texts from being built again when nothing changed.
 */
#include "ui/framework/overlays/GlobalUI.h"

#include "data/master/DatabaseManager.h"
#include "data/master/tables/MasterRankDB.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/gauges/ImageNumbers.h"

namespace {

constexpr int SECONDS_PER_MINUTE = 60;

// A maximum below 1 gives 0 instead of a division by zero. The share is not limited to 1: 30 of
// 120 gives 0.25, and 150 of 120 gives 1.25.
float ShareOf(int64_t value, int64_t max) {
    return max < 1 ? 0 : static_cast<float>(value) / static_cast<float>(max);
}

} // namespace

void GlobalUI::UpdatePlayerValues(const UserData& player) {
    SetUserStamina(player.Stamina().GetValue(), player.Stamina().GetValueMax());
    SetUserRemainSec(player.Stamina().GetRemainSec());

    // The level comes before the experience because m_MaxExp belongs to it. A new level also
    // forces the experience to be drawn again: going from one level to the next with 0 experience
    // both times still changes what remains.
    const bool isNewLevel = player.Lv() != m_CurrentUserLevel;
    if (isNewLevel) {
        m_CurrentUserLevel = player.Lv();
        SetUserLevel(m_CurrentUserLevel);
        m_MaxExp = MasterRankDB_Ext::GetNextExp(GameSystem::Inst()->DbMng()->GetMasterRankDB(), m_CurrentUserLevel);
    }
    if (isNewLevel || player.LvExp() != m_CurrentExp) {
        m_CurrentExp = player.LvExp();
        SetUserExp(m_CurrentUserLevel, m_CurrentExp, m_MaxExp);
    }
    SetUserGold(player.Gold());
    SetUserGem(player.Gem());
}

void GlobalUI::SetUserStamina(int64_t stamina, int64_t max) {
    // Set every frame: the text is made again only when what it is made from changed (the stamina is shown as stopped
    // from the player's own maximum), or when something else wrote over it.
    const std::array shown{stamina, max, UserDataManager::Current().GetUserData()->Stamina().GetValueMax()};
    if (m_StaminaShown != shown || m_StaminaText->GetText() != m_StaminaWritten) {
        // Kept as a member so that the next call can compare it with the text on screen.
        m_StaminaWritten = UIUtility::StaminaValueToString(stamina, true, true) + "/" +
                           UIUtility::StaminaValueToString(max, false, true);
        m_StaminaText->SetText(m_StaminaWritten);
        m_StaminaShown = shown;
    }
    m_StaminaGauge->SetFillAmount(ShareOf(stamina, max));
}

void GlobalUI::SetUserRemainSec(float sec) {
    m_StaminaRemainObj->SetActive(sec > 0);
    m_StaminaRemainBaseObj->SetActive(sec > 0);
    if (sec > 0) {
        // Both parts come from the same rounded-down value: 125.7 seconds show as 2 and 5. Less
        // than one second still shows, as 0 and 0; at zero or below, the display is hidden and the
        // numbers are left alone.
        m_StaminaRemainTimeMin->SetValue(FloorToInt(sec) / SECONDS_PER_MINUTE);
        m_StaminaRemainTimeSec->SetValue(FloorToInt(sec) % SECONDS_PER_MINUTE);
    }
}

void GlobalUI::SetUserLevel(int level) {
    m_LvImageNumbers->SetValue(level);
}

void GlobalUI::SetUserExp(int level, int64_t exp, int maxExp) {
    // At the top level the gauge is full and a fixed text replaces the remainder, so maxExp is not
    // used. Below it, 300 of 1000 fills 0.3 and leaves 700.
    const bool isTopLevel = level >= UIUtility::GetMasterMaxLv();
    m_ExpGauge->SetFillAmount(isTopLevel ? 1 : ShareOf(exp, maxExp));
    m_ExpRemainText->SetText(isTopLevel ? UIUtility::GetMasterMaxLvRemainString()
                                        : UIUtility::ExpValueToString(maxExp - exp, false));
}

void GlobalUI::SetUserGold(int64_t gold) {
    // The exchange stores the new amount and compares the old one in a single step, so the text is
    // set only on a change.
    if (std::exchange(m_GoldOld, gold) != gold) {
        m_GoldTextObj->SetText(UIUtility::GoldValueToString(gold));
    }
}

void GlobalUI::SetUserGem(int64_t gem) {
    if (std::exchange(m_GemOld, gem) != gem) {
        m_GemTextObj->SetText(UIUtility::GemValueToString(gem));
    }
}

void GlobalUI::SetActiveGemAddButton(bool active) {
    m_GemAddButton->GetNode()->SetActive(active);
}

void GlobalUI::SetVipEventLight(bool flag) {
    for (const auto& light : m_VipLight) {
        light->SetActive(flag);
    }
}
