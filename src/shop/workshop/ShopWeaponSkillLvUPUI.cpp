/*
 * Raises a weapon's skill level by spending an upgrade item. The item row reports the chosen count
 * to the group, which previews the resulting level; the decide button passes the count to the
 * screen, which asks for confirmation and sends the request. On success the screen starts the
 * group's effect: the item icon flies, then the gauge and the mix scene play, and finally
 * UpdateData reloads the data. Setup must come first, since it creates the row's widgets and
 * connects the callbacks. The group's m_consumeItemNum is shared by preview, request and gauge, so
 * it must keep its value until the effect is over.
 */
#include "shop/workshop/ShopWeaponSkillLvUPUI.h"

#include "assets/sound/SoundManager.h"
#include "assets/sound/VoiceController.h"
#include "battle/SkillLearnData.h"
#include "battle/tables/SkillExpDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "growth/EditUtility.h"
#include "net/APIUtility.h"
#include "platform/ui/Text.h"
#include "shop/ShopDefine.h"
#include "shop/ShopManager.h"
#include "shop/ShopUtility.h"
#include "shop/scene/MixPopUp.h"
#include "shop/workshop/MixWpnUpgradeEffectScene.h"
#include "shop/workshop/WeaponMaterialIcon.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"
#include "ui/widgets/icons/WeaponIconWithFrame.h"
#include "ui/widgets/select/RangeSelector.h"
#include "ui/widgets/skills/SkillInfoGauge.h"
#include "weapon/WeaponListUI.h"
#include "weapon/WeaponParam.h"
#include "weapon/tables/WeaponListDB.h"
#include "weapon/tables/WeaponSkillUpItemsDB.h"

FIELDS(ShopWeaponSkillLvUPItem, m_ItemIconCloner, m_wepMatIcon, m_txtItemName, m_txtItemHaveNum, m_txtItemUseNum,
       m_NumberSelectCloner);
REQUIRED(ShopWeaponSkillLvUPItem, m_ItemIconCloner, m_wepMatIcon, m_txtItemName, m_txtItemHaveNum, m_txtItemUseNum,
         m_NumberSelectCloner);
FIELDS(ShopWeaponSkillLvUPGroup, m_weaponIcon, m_btnWeaponInfo, m_txtWeaponName, m_txtWeaponLv, m_skillInfo,
       m_skillLvUPItem, m_btnDecide, m_MixEffectScene, m_UpgradePopUpCloner);
REQUIRED(ShopWeaponSkillLvUPGroup, m_weaponIcon, m_txtWeaponName, m_txtWeaponLv, m_skillInfo, m_skillLvUPItem,
         m_btnDecide, m_MixEffectScene, m_UpgradePopUpCloner);
ENUM(ShopWeaponSkillLvUPGroup::eStateEffect, Stay, Move, MixEffect);
FIELDS(ShopWeaponSkillLvUPUI, m_ConfirmGroup, m_weaponDetailGroup);
REQUIRED(ShopWeaponSkillLvUPUI, m_ConfirmGroup);
ENUM(ShopWeaponSkillLvUPUI::eStep, Hide, In, Idle, Out, End);

namespace {

constexpr int EFFECT_SORTING_ORDER = 1;
constexpr Vector3 EFFECT_SCALE{0.7f, 0.7f, 1};

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

// Callers test for an item ID of -1 first and take 0 instead, so the table is not searched for a
// missing item.
int AddExpOf(int itemID) {
    return WeaponSkillUpItemsDB_Ext::GetParamFromItemID(Db().GetWeaponSkillUpItemsDB(), itemID).m_AddExp;
}

} // namespace

// The item.

void ShopWeaponSkillLvUPItem::Setup(int itemID) {
    m_itemID = itemID;
    m_wepMatIcon->Apply(itemID);
    m_txtItemName->SetText(ItemListDB_Ext::GetParam(Db().GetItemListDB(), itemID).m_Name);
    m_ItemIconCloner->Setup(true);
    m_ItemIconWithFrame = m_ItemIconCloner->GetInst<ItemIconWithFrame>();
    m_ItemIconWithFrame->Apply(itemID, false, true);
    m_NumberSelectCloner->Setup(true);
    m_NumberSelect = m_NumberSelectCloner->GetInst<RangeSelector>();
    m_NumberSelect->OnValueChanged().Add(Bind(this, &ShopWeaponSkillLvUPItem::OnSliderValueChanged));
    m_NumberSelect->Setup();
}

// Sets the selector's range for the items owned now and puts it back to its lowest value. With 5
// owned and at most 3 usable, the range is 1 to 3 and starts at 1. With none usable, it is 0 to 0.
void ShopWeaponSkillLvUPItem::UpdateData(int maxUseNum) {
    m_itemNum = UserDataManager::Current().GetItemNum(m_itemID);
    // Undoes the swap made by PlayEffect: the framed icon returns and the flying one is hidden, so
    // the row looks right again after an effect.
    m_ItemIconWithFrame->GetNode()->SetActive(true);
    m_wepMatIcon->SetEnableRender(false);
    const int most = std::min(maxUseNum, m_itemNum);
    m_NumberSelect->SetMinimumValue(most > 0 ? 1 : 0);
    m_NumberSelect->SetMaximumValue(static_cast<float>(std::max(most, 0)));
    m_NumberSelect->SetValue(most > 0 ? 1 : 0);
    // Written directly, so the texts also follow a changed m_itemNum when the selector's value
    // stays the same and no change is reported.
    UpdateValueText(most > 0 ? 1 : 0);
}

void ShopWeaponSkillLvUPItem::UpdateValueText(int value) {
    m_txtItemUseNum->SetText(UIUtility::ItemHaveNumToString(value, true));
    // Shows what would be left: with 10 owned and 3 chosen, 7 in the decrease style. With 0
    // chosen, the count is plain.
    const std::string left = UIUtility::ItemHaveNumToString(m_itemNum - value, true);
    m_txtItemHaveNum->SetText(value > 0 ? UIUtility::GetDecreaseString(left) : left);
}

void ShopWeaponSkillLvUPItem::OnSliderValueChanged() {
    // The selector works in floats; rounding to the nearest keeps 2.9999 at 3, where a plain cast
    // would give 2.
    const int value = static_cast<int>(std::lround(m_NumberSelect->GetValue()));
    UpdateValueText(value);
    // A value of 0 updates the texts but is not passed on. The group sets its own count to 0 in
    // UpdateData when no upgrade is possible.
    if (value > 0) {
        m_OnValueChange(value);
    }
}

void ShopWeaponSkillLvUPItem::SetEnableInput(bool flag) {
    m_NumberSelect->SetInteractable(flag);
}

// Swaps the framed icon for the one that flies, so the item is not seen twice. The group polls
// isPlayingEffect to learn when it has arrived.
void ShopWeaponSkillLvUPItem::PlayEffect() {
    m_ItemIconWithFrame->GetNode()->SetActive(false);
    m_wepMatIcon->SetEnableRender(true);
    m_wepMatIcon->SetStartPosition();
    m_wepMatIcon->MoveTo(0);
}

bool ShopWeaponSkillLvUPItem::isPlayingEffect() const {
    return m_wepMatIcon->IsPlaying();
}

// The group.

int ShopWeaponSkillLvUPGroup::MaxUseNum(int64_t missingUses, int addExp, int owned) {
    // Counting the missing uses as items would offer more items than the skill can take when each is worth more
    // than one use: offer the items that cover them, rounded up.
    const int64_t perItem = std::max(addExp, 1);
    // With 25 uses missing and 10 per item this gives (25 + 9) / 10 = 3 items; with none missing,
    // (0 + 9) / 10 = 0. perItem is at least 1, so an item worth 0 does not divide by zero.
    const int64_t needed = (std::max<int64_t>(missingUses, 0) + perItem - 1) / perItem;
    // The smaller value is picked in 64 bits before the cast. As owned is an int, a very large
    // need cannot overflow the result.
    return static_cast<int>(std::min<int64_t>(needed, owned));
}

void ShopWeaponSkillLvUPGroup::Setup(int64_t wepMngID, int itemID) {
    m_MngWeaponID = wepMngID;
    m_skillLvUPItemID = itemID;
    // This button is left out of the REQUIRED list, so a layout may lack it.
    if (m_btnWeaponInfo) {
        m_btnWeaponInfo->OnClick().Add(Bind(this, &ShopWeaponSkillLvUPGroup::OnClickWpnDetailBtn));
    }
    m_btnDecide->OnClick().Add(Bind(this, &ShopWeaponSkillLvUPGroup::OnClickDecideBtn));
    m_btnDecide->SetEnableInputOnNotInteractable(false);
    m_MixEffectScene->Prepare(EFFECT_SORTING_ORDER);
    m_MixEffectScene->SetScale(EFFECT_SCALE);
    // Paired with the unload in Destroy.
    GameSystem::Inst()->SoundMng()->LoadCueSheet(eSoundCueSheetDB::Mix);
    // Must come before UpdateData, which uses the number selector and icon that this call creates.
    m_skillLvUPItem->Setup(itemID);
    m_skillLvUPItem->m_OnValueChange = Bind(this, &ShopWeaponSkillLvUPGroup::OnUseItemNumChange);
    UpdateData();
}

// Reloads the weapon and rebuilds the view from it. It runs at setup and again after an effect,
// when level, uses and item count have changed.
void ShopWeaponSkillLvUPGroup::UpdateData() {
    m_userWeaponData = UserDataManager::Current().GetUserWpnData(m_MngWeaponID);
    if (!m_userWeaponData) {
        return;
    }
    const Ref<SkillLearnData>& skill = m_userWeaponData->Param()->GetSkillLearnData();
    // The uses still missing up to the skill's highest level, which bound the items on offer. A
    // weapon without a skill misses none, so the selector is held at 0.
    const int64_t missing = skill ? SkillExpDB_Ext::GetTotalNeedRemainExp(Db().GetSkillExpDB(), skill->SkillMaxLv(),
                                                                          skill->TotalUseNum(), skill->ExpTableID())
                                  : 0;
    const int owned = UserDataManager::Current().GetItemNum(m_skillLvUPItemID);
    m_skillLvUPItem->UpdateData(m_skillLvUPItemID == -1 ? 0 : MaxUseNum(missing, AddExpOf(m_skillLvUPItemID), owned));
    const bool isEnable = IsEnableSkillLvUp();
    m_btnDecide->SetInteractable(isEnable);
    // Matches the selector's fresh start at 1, so an earlier choice of 4 does not carry over. It
    // is set after the row's update, which may report a value of its own, and before the preview
    // below reads it.
    m_consumeItemNum = isEnable ? 1 : 0;
    UpdateWeaponData();
    UpdateWeaponSkillData();
}

// The weapon is tested first because the last condition dereferences it.
bool ShopWeaponSkillLvUPGroup::IsEnableSkillLvUp() const {
    return m_userWeaponData && m_skillLvUPItemID != -1 &&
           UserDataManager::Current().GetItemNum(m_skillLvUPItemID) > 0 &&
           !EditUtility::IsMaxSkillLevelWeapon(*m_userWeaponData->Param());
}

// Dereferences m_userWeaponData unchecked; UpdateData has already returned if there is none.
void ShopWeaponSkillLvUPGroup::UpdateWeaponData() {
    const WeaponParam& weapon = *m_userWeaponData->Param();
    m_weaponIcon->Apply(weapon.WeaponID(), true);
    m_txtWeaponName->SetText(WeaponListDB_Ext::GetParam(Db().GetWeaponListDB(), weapon.WeaponID()).m_WeaponName);
    m_txtWeaponLv->SetText(UIUtility::WeaponLvValueToString(weapon.Lv(), weapon.MaxLv()));
}

void ShopWeaponSkillLvUPGroup::UpdateWeaponSkillData() {
    const Ref<SkillLearnData>& skill = m_userWeaponData->Param()->GetSkillLearnData();
    if (!skill) {
        return;
    }
    const int64_t nowExp = EditUtility::GetSkillNowExp(skill->SkillLv(), skill->TotalUseNum(), skill->ExpTableID());
    const int64_t nextExp = SkillExpDB_Ext::GetNextExp(Db().GetSkillExpDB(), skill->SkillLv(), skill->ExpTableID());
    // Passing the present level as both start and end draws the gauge without a gain;
    // UpdateSimulateInfo then lays the preview for the chosen count over it.
    m_skillInfo->ApplyGaugeSimulate(skill->SkillLv(), skill->SkillLv(), skill->SkillMaxLv(), nowExp, nextExp);
    UpdateSimulateInfo();
}

// Previews the skill after spending the chosen items. The selector's callback leads here as well
// as UpdateData, so weapon and skill are checked again.
void ShopWeaponSkillLvUPGroup::UpdateSimulateInfo() {
    if (!m_userWeaponData) {
        return;
    }
    const Ref<SkillLearnData>& skill = m_userWeaponData->Param()->GetSkillLearnData();
    if (!skill) {
        return;
    }
    // Three items worth 10 uses apiece give a gain of 30.
    const int gain = m_skillLvUPItemID == -1 ? 0 : m_consumeItemNum * AddExpOf(m_skillLvUPItemID);
    // The present skill is still needed below as the starting level, so the simulation has to give
    // its outcome in a separate object.
    const Ref<SkillLearnData> simulated = EditUtility::SimulateWeaponSkillLv(*skill, gain);
    // The preview stops at the skill's most, however many uses the items hold.
    const int afterLv = std::min(simulated->SkillLv(), simulated->SkillMaxLv());
    const SkillExpDB& table = Db().GetSkillExpDB();
    m_skillInfo->Apply(SkillIcon::eSkillDBType::Weapon, simulated->SkillID(), eElementType::None, skill->SkillLv(),
                       simulated->SkillMaxLv(), afterLv,
                       SkillExpDB_Ext::GetNeedRemainExp(table, afterLv, simulated->SkillMaxLv(),
                                                        simulated->TotalUseNum(), simulated->ExpTableID()),
                       m_consumeItemNum > 0);
    // Progress and next threshold are both taken at afterLv, the capped level, so the gauge agrees
    // with the level shown.
    m_skillInfo->ApplyGaugeSimulate(
        skill->SkillLv(), afterLv, simulated->SkillMaxLv(),
        EditUtility::GetSkillNowExp(afterLv, simulated->TotalUseNum(), simulated->ExpTableID()),
        SkillExpDB_Ext::GetNextExp(table, afterLv, simulated->ExpTableID()));
}

void ShopWeaponSkillLvUPGroup::OnUseItemNumChange(int value) {
    if (m_userWeaponData) {
        m_consumeItemNum = value;
    }
    UpdateSimulateInfo();
}

void ShopWeaponSkillLvUPGroup::OnClickWpnDetailBtn() {
    m_OnClickWpnDetailBtn(m_MngWeaponID);
}

void ShopWeaponSkillLvUPGroup::OnClickDecideBtn() {
    if (!m_OnClickDecideBtn || !m_userWeaponData) {
        return;
    }
    const Ref<SkillLearnData>& skill = m_userWeaponData->Param()->GetSkillLearnData();
    // Level and progress are noted before the request goes out. By the time StartGaugeAnim runs,
    // the player data holds the new values, and the gauge would have no starting point.
    m_stackNowLv = skill ? skill->SkillLv() : 1;
    m_stackNowExp =
        skill ? EditUtility::GetSkillNowExp(skill->SkillLv(), skill->TotalUseNum(), skill->ExpTableID()) : 0;
    // The second value is the number owned, not the number left; the screen works out the rest for
    // its question.
    m_OnClickDecideBtn(m_MngWeaponID, UserDataManager::Current().GetItemNum(m_skillLvUPItemID), m_consumeItemNum);
}

// Starts the effect after a successful request. Header, group and selector are locked so that
// nothing can change the count or leave midway; Update lifts the locks at the end.
void ShopWeaponSkillLvUPGroup::StartEffect() {
    Header()->SetEnableInput(false);
    // The preview has to go before the gauge animates the real gain.
    m_skillInfo->SetSimulateOff();
    SetEnableInput(false);
    m_skillLvUPItem->SetEnableInput(false);
    m_skillLvUPItem->PlayEffect();
    m_effState = eStateEffect::Move;
}

void ShopWeaponSkillLvUPGroup::StartGaugeAnim() {
    // Fetched again, because the result of the upgrade is what the gauge has to end on.
    m_userWeaponData = UserDataManager::Current().GetUserWpnData(m_MngWeaponID);
    const Ref<SkillLearnData>& skill = m_userWeaponData ? m_userWeaponData->Param()->GetSkillLearnData() : nullptr;
    if (!skill) {
        // Without a skill just the gauge is skipped; Update still plays the sound, scene and
        // pop-up, so the effect reaches its end and input returns.
        return;
    }
    // Runs from the noted level and progress to the present ones. From level 3 to 5, the
    // thresholds of the levels in between are needed as well, hence the list of them. The count
    // must still be the one that was spent.
    m_skillInfo->StartGaugeAnim(
        m_consumeItemNum, m_stackNowLv, m_stackNowExp, skill->SkillLv(),
        EditUtility::GetSkillNowExp(skill->SkillLv(), skill->TotalUseNum(), skill->ExpTableID()), skill->SkillMaxLv(),
        SkillExpDB_Ext::GetNextMaxExps(Db().GetSkillExpDB(), m_stackNowLv, skill->SkillLv(), skill->ExpTableID()));
}

void ShopWeaponSkillLvUPGroup::Update() {
    // A scene that failed to load counts as ready, and below as over. Otherwise the effect would
    // wait for it for good with the input locked.
    if (m_MixEffectScene->IsReadyOrFailed()) {
        switch (m_effState) {
        case eStateEffect::Stay: break;
        case eStateEffect::Move:
            // The gauge, sound, scene and pop-up start together once the item icon has landed.
            // Moving on to MixEffect in the same pass keeps them from starting again on the next
            // frame.
            if (!m_skillLvUPItem->isPlayingEffect()) {
                GameSystem::Inst()->VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_005, "voice_241", true);
                StartGaugeAnim();
                GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::MIX_WEAPON, {}, 1, 0, -1, -1);
                m_MixEffectScene->Play();
                const Handle<MixPopUp> pop = m_UpgradePopUpCloner->GetInst<MixPopUp>();
                pop->GetNode()->SetLocalScale(EFFECT_SCALE);
                pop->PlayIn(0);
                m_effState = eStateEffect::MixEffect;
            }
            break;
        case eStateEffect::MixEffect:
            if (m_MixEffectScene->IsOverOrFailed()) {
                m_UpgradePopUpCloner->GetInst<MixPopUp>()->PlayOut();
                Header()->SetEnableInput(true);
                SetEnableInput(true);
                // The count selector, locked for the flight, needs no unlocking here: the new bounds that
                // UpdateData gives it make its buttons and slider usable again as far as the bounds allow.
                UpdateData();
                m_effState = eStateEffect::Stay;
            }
            break;
        }
    }
    // Outside the scene test, so the group's own animation goes on while the mix scene is still
    // loading.
    UIGroup::Update();
}

void ShopWeaponSkillLvUPGroup::Destroy() {
    m_MixEffectScene->Destroy();
    GameSystem::Inst()->SoundMng()->UnloadCueSheet(eSoundCueSheetDB::Mix);
}

// The screen.

void ShopWeaponSkillLvUPUI::Setup(int64_t wepMngID) {
    m_WeaponMngID = wepMngID;
    m_skillLvUPItemID = ShopUtility::GetSkillLvUPItemID(wepMngID);
    m_ConfirmGroup->Setup(wepMngID, m_skillLvUPItemID);
    m_ConfirmGroup->m_OnClickDecideBtn = Bind(this, &ShopWeaponSkillLvUPUI::OnClickDecideButton);
    m_ConfirmGroup->m_OnClickWpnDetailBtn = Bind(this, &ShopWeaponSkillLvUPUI::OnClickWeaponDetailButton);
}

void ShopWeaponSkillLvUPUI::OnClickWeaponDetailButton(int64_t wpnMngID) {
    // The detail group is not in the REQUIRED list; without it the button does nothing.
    if (m_weaponDetailGroup) {
        m_weaponDetailGroup->Open(UserDataManager::Current().GetUserWpnData(wpnMngID), false, -1);
    }
}

void ShopWeaponSkillLvUPUI::OnClickDecideButton(int64_t /*wpnMngID*/, int itemNum, int consumeNum) {
    // Kept because the answer arrives later, through a callback that carries nothing but the
    // answer.
    m_consumeItemNum = consumeNum;
    const std::string name = ItemListDB_Ext::GetParam(Db().GetItemListDB(), m_skillLvUPItemID).m_Name;
    // Shows the count before and after: 12 owned and 3 spent gives 12 and 9.
    GameSystem::Inst()->CmnMsgWindow()->Open(
        CommonMessageWindow::eType::YES_NO, Db().GetTextMessage(eText_MessageDB::WeaponSkillLvUPTitle),
        Db().GetTextMessage(eText_MessageDB::WeaponSkillLvUPExtend, name),
        Db().GetTextMessage(eText_MessageDB::WeaponSkillLvUPExtendSub, UIUtility::ItemHaveNumToString(itemNum, true),
                            UIUtility::ItemHaveNumToString(itemNum - consumeNum, true)),
        Bind(this, &ShopWeaponSkillLvUPUI::OnCloseWindowFunc));
}

void ShopWeaponSkillLvUPUI::OnCloseWindowFunc(int answer) {
    if (answer != CommonMessageWindow::ANSWER_YES) {
        return;
    }
    // Items and counts go as two lists, here with one entry apiece. The effect waits for the
    // reply, so a refused upgrade does not animate.
    GameSystem::Inst()->ShopMng()->Request_WeaponSkillLvUP(
        m_WeaponMngID, {m_skillLvUPItemID}, {m_consumeItemNum},
        Bind(this, [this](ShopDefine::eWeaponSkillLvUPResult result, const std::string& message) {
            OnResponceSkillLVUP(static_cast<int>(result), message);
        }));
}

// Success starts the effect and a shortage of items shows the message received; other results
// leave the screen as it is.
void ShopWeaponSkillLvUPUI::OnResponceSkillLVUP(int result, const std::string& errMsg) {
    if (result == static_cast<int>(ShopDefine::eWeaponSkillLvUPResult::Success)) {
        m_ConfirmGroup->StartEffect();
    } else if (result == static_cast<int>(ShopDefine::eWeaponSkillLvUPResult::ItemIsShort)) {
        APIUtility::ShowErrorWindowOk(errMsg);
    }
}

void ShopWeaponSkillLvUPUI::Destroy() {
    m_ConfirmGroup->Destroy();
}

void ShopWeaponSkillLvUPUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::In:
        ApplyShowing(eShowing::Moving);
        m_ConfirmGroup->Open();
        break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::Out:
        ApplyShowing(eShowing::Moving);
        // A group still moving in is closed too. Without that, Update would wait in Out for a
        // play-out that had not been started.
        if (m_ConfirmGroup->IsOpenOrIn() || m_ConfirmGroup->IsPlayingInOut()) {
            m_ConfirmGroup->Close();
        }
        break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}

// In and Out end when the group's animation does. Idle has no exit here, as leaving is asked for
// from outside through a change to Out.
void ShopWeaponSkillLvUPUI::Update() {
    if (m_Step == eStep::In && m_ConfirmGroup->IsDonePlayIn()) {
        ChangeStep(eStep::Idle);
    } else if (m_Step == eStep::Out && m_ConfirmGroup->IsDonePlayOut()) {
        ChangeStep(eStep::End);
    }
}
