/*
 * Drives a page where materials are turned into experience, together with the window that confirms
 * it. Each change of the panel's selection runs through Simulate and ApplyInternal, which redraw
 * the gauge, level and gold and keep the resulting level and experience for GetUpgradeConfirmInfo.
 * To animate a finished upgrade, BackupBeforeLevel must record the old state first; PlayGauge then
 * runs from there to the character's current state, and StopGauge returns to a still picture.
 * Setup has to come before all of these, as they read the stored character.
 */
#include "growth/upgrade/CharaUpgradeGroup.h"

#include "character/CharacterParamCalculator.h"
#include "character/tables/CharacterExpDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "growth/GrowthPanelTexts.h"
#include "growth/upgrade/UpgradeMaterialPanel.h"
#include "platform/ui/Text.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/details/StatusRows.h"
#include "ui/widgets/gauges/ExpGauge.h"
#include "ui/widgets/marks/GrowthMarks.h"

FIELDS(UpgradeConfirmGroup, m_Title, m_UpgradeMessage, m_BeforeLevel, m_AfterLevel, m_GetExp, m_CharaStatus,
       m_DecideButtonText, m_CancelButtonText);
METHODS(UpgradeConfirmGroup, OnClickDecideButton, OnClickCancelButton);
FIELDS(CharaUpgradeGroup, m_LevelInfo, m_ExpGauge, m_MaterialPanel, m_HaveGoldText, m_CostGoldText, m_DecideButton);
// The panel is used without a null check, while the gauge, the level display and the decide button
// may be absent.
REQUIRED(CharaUpgradeGroup, m_MaterialPanel);
METHODS(CharaUpgradeGroup, OnClickDecideButton, OnClickResetButton);

using namespace UIUtility;
using OptionalPart::Write;

namespace {

// Positions in an item's m_TypeArgs, so they must follow the layout of the item table.
constexpr int ELEMENT_ARG = 0;
constexpr int EXP_ARG = 1;

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

int64_t PlayerGold() {
    return UserDataManager::Current().GetUserData()->Gold();
}

using GrowthPanelTexts::Padded;

// Six values worked out from the card and level alone, in the order that the status display takes
// them.
std::array<int, 6> StatsAt(int charaID, int lv) {
    return CharacterParamCalculator::CalcCharaParamLevelOnly(charaID, lv).ToIntsForCharaStatus();
}

} // namespace

// The confirmation.

void UpgradeConfirmGroup::Setup(std::string_view beforeNowLevelStr, std::string_view afterNowLevelStr,
                                std::string_view maxLevelStr, std::string_view expStr, const Values& values,
                                const Values& addValues) {
    Write(m_Title, Db().GetTextMessage(eText_MessageDB::CharacterUpgradeCheckWindowTitle));
    Write(m_UpgradeMessage, Db().GetTextMessage(eText_MessageDB::CharacterUpgradeCheckWindowMessage));
    if (m_BeforeLevel) {
        // Both displays get the same maximum, since an upgrade raises the level but not its cap.
        m_BeforeLevel->SetLevel(beforeNowLevelStr, maxLevelStr);
    }
    if (m_AfterLevel) {
        m_AfterLevel->SetLevel(afterNowLevelStr, maxLevelStr);
    }
    Write(m_GetExp, expStr);
    if (m_CharaStatus) {
        m_CharaStatus->Apply(values, addValues);
    }
    Write(m_DecideButtonText, Db().GetTextCommon(eText_CommonDB::CommonYES));
    Write(m_CancelButtonText, Db().GetTextCommon(eText_CommonDB::CommonNo));
}

void UpgradeConfirmGroup::OnClickDecideButton() {
    // The window does nothing by itself on a yes; without a callback the click has no effect.
    if (OnClickDecideCallback) {
        OnClickDecideCallback();
    }
}

// The panel.

void CharaUpgradeGroup::Setup(Ref<UserCharacterData> userCharacterData) {
    m_UserCharacterData = std::move(userCharacterData);
    if (m_ExpGauge) {
        m_ExpGauge->Setup();
    }
    m_MaterialPanel->Setup(UpgradeMaterialPanel::eMode::Chara, m_UserCharacterData->MngID());
    // The screen may set the panel up again: one handler, however often.
    m_MaterialPanel->OnMaterialsChanged.Remove(Bind(this, &CharaUpgradeGroup::OnMaterialsChanged));
    m_MaterialPanel->OnMaterialsChanged.Add(Bind(this, &CharaUpgradeGroup::OnMaterialsChanged));
    m_MaterialPanel->ReceiveUseItem = Bind(this, &CharaUpgradeGroup::ReceiveUseItem);
    // The gauge needs its real values before Apply lays the simulated ones over them.
    ShowStillGauge();
    Apply();
}

// Shows the character's actual level and experience without movement. StopGauge uses it too, to
// end an animation on the true values.
void CharaUpgradeGroup::ShowStillGauge() {
    if (!m_ExpGauge) {
        return;
    }
    const CharacterParam& chara = *m_UserCharacterData->Param();
    m_ExpGauge->SetExpData(chara.Lv(), EditUtility::GetCharaNowExp(chara.Lv(), chara.Exp()), chara.MaxLv(),
                           EditUtility::GetCharaNextMaxExp(chara.Lv()));
    m_ExpGauge->OnLevelupCallback = Bind(this, &CharaUpgradeGroup::OnGaugeLevelup);
}

void CharaUpgradeGroup::Apply() {
    ApplyInternal(&m_MaterialPanel->GetSelectItem());
}

// Works out the result of a selection without changing anything. The first call turns items into
// experience and gold, the second turns that experience into a level. The price per item is read
// at the present level, even if the selection would raise the character by several.
CharaUpgradeGroup::Simulated CharaUpgradeGroup::Simulate(const EditDefine::ItemCounts& selection) const {
    const CharacterParam& chara = *m_UserCharacterData->Param();
    Simulated result;
    const int perItem = CharacterExpDB_Ext::GetUpgradeAmount(Db().CharaExpDB(), chara.Lv());
    EditUtility::SimulateUpgradeCost(chara.ElementType(), perItem, selection, result.addExp, result.amount);
    EditUtility::SimulateCharaLv(chara.CharaID(), chara.MaxLv(), chara.Exp(), result.addExp, result.afterLv,
                                 result.afterExp, result.getExp);
    return result;
}

void CharaUpgradeGroup::ApplyInternal(const EditDefine::ItemCounts* selection) {
    const CharacterParam& chara = *m_UserCharacterData->Param();
    // Null is treated as an empty selection, which shows the character unchanged and keeps the
    // decide button off.
    const Simulated sim = Simulate(selection ? *selection : EditDefine::ItemCounts{});
    if (m_ExpGauge) {
        m_ExpGauge->SetSimulateGauge(EditUtility::GetCharaNowExp(sim.afterLv, sim.afterExp),
                                     EditUtility::GetCharaNextMaxExp(sim.afterLv), sim.afterLv - chara.Lv());
    }
    ApplyLevel(chara.Lv(), sim.afterLv, chara.MaxLv(), chara.LimitBreak());
    ApplyInfo(PlayerGold(), sim.amount, selection && !selection->empty());
    m_MaterialPanel->SetIsEnableIncrease(sim.afterLv < chara.MaxLv());
    // GetUpgradeConfirmInfo reads these two instead of simulating again, so the window matches
    // what the page last showed.
    m_AfterCharaLevel = sim.afterLv;
    m_TakeExp = sim.getExp;
}

void CharaUpgradeGroup::Refresh(Ref<UserCharacterData> userCharacterData) {
    m_UserCharacterData = std::move(userCharacterData);
    ApplyInternal(nullptr);
    // ApplyInternal has just switched the simulated gauge on, so this must follow it to leave only
    // the real one.
    StopGauge();
    const EditDefine::ItemCounts& selection = m_MaterialPanel->GetSelectItem();
    // This has to be checked before the reset, while the panel still knows which items were
    // chosen. An empty selection gives false.
    const bool usedUp = std::ranges::any_of(
        selection, [](const auto& pair) { return UserDataManager::Current().GetItemNum(pair.first) == 0; });
    m_MaterialPanel->ResetUseItem(usedUp);
}

// Fills a member and returns a reference to it, so the next call overwrites what an earlier caller
// still holds. ApplyInternal must have run for the current selection.
const CharaUpgradeGroup::UpgradeConfirmInfo& CharaUpgradeGroup::GetUpgradeConfirmInfo() {
    const CharacterParam& chara = *m_UserCharacterData->Param();
    UpgradeConfirmInfo& info = m_UpgradeConfirmInfo;
    // The present level is compared with itself, so it is never marked as raised.
    info.m_BeforeNowLevelStr = GetNowLevelString(chara.Lv(), chara.Lv());
    info.m_AfterNowLevelStr = GetNowLevelString(chara.Lv(), m_AfterCharaLevel);
    info.m_MaxLevelStr = Padded(chara.MaxLv());
    info.m_GetExp = ExpValueToString(m_TakeExp, true);
    info.m_BeforeParam = StatsAt(chara.CharaID(), chara.Lv());
    const std::array<int, 6> after = StatsAt(chara.CharaID(), m_AfterCharaLevel);
    for (size_t i = 0; i < after.size(); ++i) {
        // m_AfterParam holds the gain, not the new total: a value going from 120 to 150 is stored
        // as 30.
        info.m_AfterParam[i] = after[i] - info.m_BeforeParam[i];
    }
    return info;
}

// Call this while the character still has its old level and experience. Afterwards they can no
// longer be read from the record, and PlayGauge would have no starting point.
void CharaUpgradeGroup::BackupBeforeLevel() {
    m_BeforeExp = m_UserCharacterData->Param()->Exp();
    m_BeforeLevel = m_UserCharacterData->Param()->Lv();
}

void CharaUpgradeGroup::PlayGauge() {
    if (!m_ExpGauge) {
        return;
    }
    const CharacterParam& chara = *m_UserCharacterData->Param();
    // The gauge may fill up several times, so it gets the experience needed for the levels between
    // the old and the new one.
    std::vector<int64_t> needs = CharacterExpDB_Ext::GetNextMaxExps(Db().CharaExpDB(), m_BeforeLevel, chara.Lv());
    m_ExpGauge->SetSimulateOff();
    m_ExpGauge->SetExpData(0, m_BeforeLevel, EditUtility::GetCharaNowExp(m_BeforeLevel, m_BeforeExp), chara.Lv(),
                           EditUtility::GetCharaNowExp(chara.Lv(), chara.Exp()), chara.MaxLv(), std::move(needs));
    m_ExpGauge->OnLevelupCallback = Bind(this, &CharaUpgradeGroup::OnGaugeLevelup);
    // Puts the level text back to the old level before the gauge starts; OnGaugeLevelup then
    // raises it as the gauge passes each level.
    ApplyLevel(m_BeforeLevel, m_BeforeLevel, chara.MaxLv(), chara.LimitBreak());
    m_ExpGauge->Play(true);
}

void CharaUpgradeGroup::StopGauge() {
    if (m_ExpGauge) {
        m_ExpGauge->SetSimulateOff();
    }
    ShowStillGauge();
}

std::string CharaUpgradeGroup::GetNowLevelString(int nowLevel, int afterLevel) {
    // The second argument marks a raise: from 10 to 12 it is true, from 10 to 10 false.
    return GrowthPanelTexts::LevelText(afterLevel, nowLevel < afterLevel);
}

void CharaUpgradeGroup::ApplyLevel(int nowLevel, int workingLevel, int maxLevel, int limitBreak) {
    if (!m_LevelInfo) {
        return;
    }
    m_LevelInfo->SetLevel(GetNowLevelString(nowLevel, workingLevel), Padded(maxLevel));
    m_LevelInfo->SetLimitBreakIconValue(limitBreak);
}

void CharaUpgradeGroup::ApplyInfo(int64_t haveGold, int64_t needGold, bool buttonInteractable) {
    GrowthPanelTexts::ApplyGold(m_HaveGoldText, m_CostGoldText, m_DecideButton, haveGold, needGold, buttonInteractable);
}

bool CharaUpgradeGroup::IsDecideInteractable() const {
    return m_DecideButton && m_DecideButton->Interactable();
}

void CharaUpgradeGroup::OnMaterialsChanged() {
    Apply();
    m_MaterialPanel->UpdateEnableIncrease();
}

// Cuts the requested count to what is owned and to the panel's limit, then removes items whose
// experience would be entirely wasted.
void CharaUpgradeGroup::ReceiveUseItem(int itemID, int itemNum) {
    itemNum = std::min(itemNum, UserDataManager::Current().GetItemNum(itemID));
    const int num = std::min(itemNum, UpgradeMaterialPanel::USE_MATERIAL_MAX);
    m_MaterialPanel->SetSelectedItemNum(itemID, num);
    const CharacterParam& chara = *m_UserCharacterData->Param();
    const Simulated sim = Simulate(m_MaterialPanel->GetSelectItem());
    m_MaterialPanel->SetIsEnableIncrease(sim.afterLv < chara.MaxLv());
    // The experience that the items offer beyond what the character can take up.
    const int64_t excess = sim.addExp - sim.getExp;
    if (itemNum < 1 || excess < 1) {
        return;
    }
    const ItemListDB_Param& item = ItemListDB_Ext::GetParam(Db().GetItemListDB(), itemID);
    // The index checks let an item with a short argument list count as another element, or as
    // worth no experience.
    const bool sameElement =
        HasIndex(item.m_TypeArgs, ELEMENT_ARG) && item.m_TypeArgs[ELEMENT_ARG] == ToInt(chara.ElementType());
    const float rate =
        sameElement ? VelkaDefineDB_Ext::GetValue(Db().GetVelkaDefineDB(), eVelkaDefineDB::UpgradeSameElementBonus)
                    : 1.0f;
    const float base = HasIndex(item.m_TypeArgs, EXP_ARG) ? static_cast<float>(item.m_TypeArgs[EXP_ARG]) : 0.0f;
    const int64_t expOfOne = static_cast<int64_t>(rate * base);
    // An item worth nothing cannot be the cause of the excess, and dividing by it would fail.
    if (expOfOne == 0) {
        return;
    }
    // The division rounds down, so the item that crosses the cap is kept. If one gives 150 and 10
    // are chosen with 400 to spare, 2 come off and 8 stay, wasting only 100.
    m_MaterialPanel->SetSelectedItemNum(itemID, num - static_cast<int>(excess / expOfOne));
}

void CharaUpgradeGroup::OnGaugeLevelup(int workingLevel) {
    const CharacterParam& chara = *m_UserCharacterData->Param();
    // The level is compared with the one saved before the upgrade, as the character itself may
    // already stand at the final level.
    ApplyLevel(m_BeforeLevel, workingLevel, chara.MaxLv(), chara.LimitBreak());
}

void CharaUpgradeGroup::OnClickDecideButton() {
    if (OnClickDecideButtonCallback) {
        OnClickDecideButtonCallback();
    }
}

void CharaUpgradeGroup::OnClickResetButton() {
    // Only the preview is redrawn here; the chosen counts themselves are cleared by the panel on
    // the next line.
    ApplyInternal(nullptr);
    m_MaterialPanel->ResetUseItem(false);
}

void CharaUpgradeGroup::Destroy() {
    m_DecideButton = nullptr;
    m_UserCharacterData = nullptr;
}
