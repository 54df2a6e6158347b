/*
 * Shows the player's weapons in a scroll list and reports what the player picks. A setup method
 * chooses the mode and connects the scroll's clicks; Choose or the sale button then stores the
 * result and fires `m_OnClickButton`, so the owner reads the choice inside that callback. For
 * equipping, the detail window stands between click and choice, while in a sale the clicks gather
 * up to SELECT_MAX weapons. PlayIn and PlayOut start the animations, Update notices their end, and
 * ChangeStep allows input in Idle alone.
 */
#include "weapon/WeaponListUI.h"

#include <algorithm>

#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserPartyData.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/details/WeaponInfo.h"
#include "weapon/tables/WeaponListDB.h"

FIELDS(WeaponDetailGroup, m_Info, m_CloseButton, m_EquipButton, m_CancelButton);
REQUIRED(WeaponDetailGroup, m_Info);
METHODS(WeaponDetailGroup, OnClickEquipButton, OnClickCloseButton);
FIELDS(WeaponDetailDisplay);
FIELDS(WeaponListUI, m_Scroll, m_AnimUIPlayerArray, m_MainGroup, m_DetailGroup, m_SaleObj, m_SelectNumText, m_SalePrice,
       m_ResetButton, m_ExecSaleButton);
REQUIRED(WeaponListUI, m_Scroll, m_MainGroup, m_DetailGroup);
METHODS(WeaponListUI, OnClickResetButton, OnClickExecSaleButton);

namespace {

// The buttons are not among the REQUIRED fields, so a layout may leave them out.
void ShowButton(const Handle<CustomButton>& button, bool show) {
    if (button) {
        button->GetNode()->SetActive(show);
    }
}

void Interactable(const Handle<CustomButton>& button, bool flag) {
    if (button) {
        button->SetInteractable(flag);
    }
}

/// The weapons that a party's slots hold.
void CollectWeapons(const UserPartyData& party, std::vector<int64_t>& out) {
    for (const int64_t weaponMngID : party.WeaponMngIDs()) {
        if (weaponMngID != -1) {
            out.push_back(weaponMngID);
        }
    }
}

} // namespace

void WeaponDetailGroup::Open(const Ref<UserWeaponData>& wpnData, bool equipMode, int charaCost) {
    // Kept for OnClickEquipButton, which hands it to the listeners.
    m_WpnMngID = wpnData ? wpnData->MngID() : -1;
    ShowButton(m_EquipButton, equipMode);
    ShowButton(m_CancelButton, equipMode);
    ShowButton(m_CloseButton, !equipMode);
    m_Info->SetCharaCost(charaCost);
    if (wpnData) {
        m_Info->Apply(wpnData);
    } else {
        m_Info->ApplyEmpty();
    }
    Open();
}

void WeaponDetailGroup::OnClickEquipButton() {
    // Closes first, because the listeners may play out the whole list in answer, and PlayOut
    // should find this window already closing.
    Close();
    m_OnEquip(m_WpnMngID);
}

void WeaponListUI::SetupMode(WeaponScroll::eMode mode, float height) {
    Node& grid = *m_Scroll->GetNode();
    grid.SetSize({grid.Size().x, height});
    m_Scroll->SetMode(mode);
    m_Scroll->Setup();
    // The setup can run more than once on the same scroll. Without clearing, each click would
    // reach its handler once for every setup.
    m_Scroll->OnClickWeapon().Clear();
    m_Scroll->OnHoldWeapon().Clear();
    m_Scroll->OnClickRemove().Clear();
    // A click opens the details when equipping, so holding needs no handler. In the other modes a
    // click chooses at once, and holding is the way to the details.
    if (mode == WeaponScroll::eMode::Equip) {
        m_Scroll->OnClickWeapon() += Bind(this, &Self::OnClickEquipWeapon);
    } else {
        m_Scroll->OnClickWeapon() += Bind(this, &Self::OnClickChooseWeapon);
        m_Scroll->OnHoldWeapon() += Bind(this, &Self::OnHoldWeapon);
    }
    m_Scroll->OnClickRemove() += Bind(this, &Self::OnClickRemove);
    if (m_SaleObj) {
        m_SaleObj->SetActive(mode == WeaponScroll::eMode::Sale);
    }
}

void WeaponListUI::SetupEquipSlot(const std::vector<int64_t>& charaMngIDs, const std::vector<int64_t>& weaponMngIDs,
                                  int slotIdx) {
    m_SlotIdx = slotIdx;
    // A slot outside the list counts as one without a character.
    m_CharaMngID = HasIndex(charaMngIDs, slotIdx) ? charaMngIDs[slotIdx] : -1;
    std::vector<int64_t> equipped;
    for (const int64_t weaponMngID : weaponMngIDs) {
        if (weaponMngID != -1) {
            equipped.push_back(weaponMngID);
        }
    }
    // The equip data goes in before SetupMode runs the scroll's Setup; SetupSale keeps the same
    // order.
    m_Scroll->SetEquipData(m_CharaMngID, std::move(equipped));
    SetupMode(WeaponScroll::eMode::Equip, NORMALHEIGHT);
    // Drops the handler of an earlier setup, so one press does not equip twice.
    m_DetailGroup->OnEquip().Clear();
    m_DetailGroup->OnEquip() += Bind(this, &Self::OnEquip);
}

void WeaponListUI::SetupEquip(const Ref<UserBattlePartyData>& partyData, int slotIdx) {
    m_PartyData = partyData;
    m_SupportPartyData = nullptr;
    SetupEquipSlot(partyData->CharaMngIDs(), partyData->WeaponMngIDs(), slotIdx);
}

void WeaponListUI::SetupEquip(const Ref<UserSupportPartyData>& supportPartyData, int slotIdx) {
    m_PartyData = nullptr;
    m_SupportPartyData = supportPartyData;
    SetupEquipSlot(supportPartyData->CharaMngIDs(), supportPartyData->WeaponMngIDs(), slotIdx);
}

void WeaponListUI::SetupUpgrade() {
    if (!GameSystem::Inst()) {
        return;
    }
    SetupMode(WeaponScroll::eMode::Upgrade, NORMALHEIGHT);
}

void WeaponListUI::SetupEvolution() {
    SetupMode(WeaponScroll::eMode::Evolution, NORMALHEIGHT);
}

void WeaponListUI::SetUpSkillLvUP() {
    SetupMode(WeaponScroll::eMode::SkillLvUP, NORMALHEIGHT);
}

void WeaponListUI::SetupSale() {
    if (!GameSystem::Inst()) {
        return;
    }
    // Weapons in any party, battle or support, cannot be sold.
    const UserDataManager& player = UserDataManager::Current();
    std::vector<int64_t> equipped;
    for (const auto& party : player.UserBattlePartyDatas()) {
        CollectWeapons(*party, equipped);
    }
    for (const auto& party : player.UserSupportPartyDatas()) {
        CollectWeapons(*party, equipped);
    }
    // A sale belongs to no character, hence -1.
    m_Scroll->SetEquipData(-1, std::move(equipped));
    SetupMode(WeaponScroll::eMode::Sale, FOOTERHEIGHT);
    // Comes after the setup, because it walks the scroll's entries to decide which can be picked.
    UpdateDisp();
}

// Chooses nothing yet: the window's equip button does that through OnEquip. The cost stays -1 when
// the slot has no character or the character is not found.
void WeaponListUI::OnClickEquipWeapon(const Entry& entry) {
    int charaCost = -1;
    if (m_CharaMngID != -1) {
        if (const auto chara = UserDataManager::Current().GetUserCharaData(m_CharaMngID)) {
            charaCost = chara->Param()->Cost();
        }
    }
    m_DetailGroup->Open(entry->m_WeaponData, true, charaCost);
}

void WeaponListUI::OnClickChooseWeapon(const Entry& entry) {
    // The selection changes before Choose fires, so the owner finds SelectedWeaponList up to date.
    // The owner is called even when a full selection ignored the click.
    if (m_Scroll->Mode() == WeaponScroll::eMode::Sale) {
        ToggleSale(entry);
    }
    m_Scroll->RefreshCells();
    Choose(entry->m_WeaponMngID);
}

void WeaponListUI::OnHoldWeapon(const Entry& entry) {
    m_DetailGroup->Open(entry->m_WeaponData, false, -1);
}

// The id -1 asks the owner to take the weapon off.
void WeaponListUI::OnClickRemove() {
    Choose(-1);
}

void WeaponListUI::OnEquip(int64_t weaponMngID) {
    Choose(weaponMngID);
}

void WeaponListUI::Choose(int64_t weaponMngID) {
    // Both values are set before the event, since its listeners read them.
    m_SelectedWeaponMngID = weaponMngID;
    m_SelectButton = eButton::Weapon;
    m_OnClickButton();
}

// Each entry carries its place in `m_SelectedList`, and the two must agree. When A, B and C hold
// 0, 1 and 2 and A is taken out, B and C are renumbered to 0 and 1.
void WeaponListUI::ToggleSale(const Entry& entry) {
    const auto selected = std::ranges::find(m_SelectedList, entry);
    if (selected != m_SelectedList.end()) {
        entry->m_SaleSelectIdx = -1;
        m_SelectedList.erase(selected);
        for (int idx = 0; idx < Count(m_SelectedList); ++idx) {
            m_SelectedList[idx]->m_SaleSelectIdx = idx;
        }
    } else if (Count(m_SelectedList) < SELECT_MAX) {
        // Read before the entry is added, so the count equals its new index.
        entry->m_SaleSelectIdx = Count(m_SelectedList);
        m_SelectedList.push_back(entry);
    } else {
        return;
    }
    UpdateDisp();
}

void WeaponListUI::UpdateDisp() {
    const bool isFull = Count(m_SelectedList) >= SELECT_MAX;
    for (const Entry& entry : m_Scroll->GetRawDataList()) {
        // With a full selection only the picked entries stay enabled, so that they can be taken
        // out again. Below the limit, everything that is not equipped can be picked.
        entry->m_Enable = isFull ? entry->m_SaleSelectIdx != -1 : !entry->m_IsEquieped;
    }
    m_Scroll->RefreshCells();
    if (m_SelectNumText) {
        m_SelectNumText->SetText(std::to_string(Count(m_SelectedList)) + "/" + std::to_string(SELECT_MAX));
    }
    if (m_SalePrice) {
        // Summed in 64 bits, as the prices of many weapons together may pass the range of an int.
        int64_t price = 0;
        const auto& db = DatabaseManager::Current().GetWeaponListDB();
        for (const Entry& entry : m_SelectedList) {
            price += WeaponListDB_Ext::GetParam(db, entry->m_WeaponData->Param()->WeaponID()).m_SaleAmount;
        }
        m_SalePrice->SetText(UIUtility::GoldValueToString(price, false));
    }
    // Both buttons act on the selection and are of no use while it is empty.
    Interactable(m_ResetButton, !m_SelectedList.empty());
    Interactable(m_ExecSaleButton, !m_SelectedList.empty());
}

// The marks on the entries and the list are two records of one selection and have to be cleared
// together.
void WeaponListUI::ClearSale() {
    for (const Entry& entry : m_Scroll->GetRawDataList()) {
        entry->m_SaleSelectIdx = -1;
    }
    m_SelectedList.clear();
}

void WeaponListUI::OnClickResetButton() {
    ClearSale();
    m_Scroll->RefreshCells();
    UpdateDisp();
}

// Leaves the selected weapon id alone; a sale is read from SelectedWeaponList.
void WeaponListUI::OnClickExecSaleButton() {
    m_SelectButton = eButton::Sale;
    m_OnClickButton();
}

void WeaponListUI::Refresh() {
    // Cleared before the scroll loads its list anew, so the selection does not hold on to entries
    // of weapons that may be gone.
    ClearSale();
    m_Scroll->OpenUserWeaponList();
    UpdateDisp();
}

// In the order in which the weapons were picked.
std::vector<int64_t> WeaponListUI::SelectedWeaponList() const {
    std::vector<int64_t> list;
    for (const Entry& entry : m_SelectedList) {
        list.push_back(entry->m_WeaponMngID);
    }
    return list;
}

void WeaponListUI::PlayIn() {
    // The step comes first, because it activates the node before the animations start.
    ChangeStep(eStep::In);
    for (const Handle<AnimUIPlayer>& anim : m_AnimUIPlayerArray) {
        anim->PlayIn();
    }
    m_MainGroup->Open();
}

void WeaponListUI::PlayOut() {
    ChangeStep(eStep::Out);
    for (const Handle<AnimUIPlayer>& anim : m_AnimUIPlayerArray) {
        anim->PlayOut();
    }
    m_MainGroup->Close();
    // The detail window may still be up when the list is closed from outside, for instance by the
    // back button.
    if (m_DetailGroup->IsOpen()) {
        m_DetailGroup->Close();
    }
}

void WeaponListUI::Update() {
    // A step ends only when both the animations and the main group are done, so the slower of them
    // decides.
    if (m_Step == eStep::In && !IsAnyAnimIn(AnimUIPlayer::STATE_IN) && m_MainGroup->IsIdle()) {
        ChangeStep(eStep::Idle);
    } else if (m_Step == eStep::Out && !IsAnyAnimIn(AnimUIPlayer::STATE_OUT) && m_MainGroup->IsDonePlayOut()) {
        ChangeStep(eStep::End);
    }
}

// False without any animations, so an empty array does not hold up the steps.
bool WeaponListUI::IsAnyAnimIn(int state) const {
    return std::ranges::any_of(m_AnimUIPlayerArray,
                               [state](const Handle<AnimUIPlayer>& anim) { return anim->State() == state; });
}

void WeaponListUI::ChangeStep(eStep step) {
    m_Step = step;
    // End and Window leave the node as active as it was; of the other steps, only Hide switches it
    // off.
    if (step != eStep::End && step != eStep::Window) {
        GetNode()->SetActive(step != eStep::Hide);
    }
    SetEnableInput(step == eStep::Idle);
    if (step == eStep::End) {
        // The scroll is given up at End, so the list must not be used after that step.
        m_Scroll->Destroy();
    }
}
