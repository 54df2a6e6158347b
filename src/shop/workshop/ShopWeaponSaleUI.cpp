/*
 * Lets the player confirm a weapon sale and then reports which weapons to sell; the sale itself is
 * left to the listeners. PlayIn hands the managed IDs to the confirmation, which shows their icons
 * and the summed gold. An accepted sale leaves through the group's event, which Setup relays to
 * the overlay's own, so Setup has to run before the buttons are used. Cancelling just closes the
 * confirmation; Update notices that, plays the overlay out and moves it to End.
 */
#include "shop/workshop/ShopWeaponSaleUI.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "platform/ui/Text.h"
#include "shop/scene/ShopScreenAnims.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/widgets/icons/WeaponIconWithFrame.h"
#include "weapon/WeaponParam.h"
#include "weapon/tables/WeaponListDB.h"

FIELDS(ShopWeaponSaleConfirmGroup, m_IconParent, m_IconTemplate, m_GetAmountText);
REQUIRED(ShopWeaponSaleConfirmGroup, m_IconParent, m_IconTemplate, m_GetAmountText);
METHODS(ShopWeaponSaleConfirmGroup, OnClickExecuteButtonCallBack, OnCancelButtonCallBack);
FIELDS(ShopWeaponSaleUI, m_AnimUIPlayerArray, m_ConfirmGroup, m_SaleAmountText, m_HaveNumText);
REQUIRED(ShopWeaponSaleUI, m_ConfirmGroup);
ENUM(ShopWeaponSaleUI::eStep, Hide, In, Idle, Out, End);

namespace {

/// Rarities count from 0 for one star: above this is five stars.
constexpr eRare RARE_SALE_ABOVE = eRare::Star4;

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

} // namespace

// The confirmation.

void ShopWeaponSaleConfirmGroup::Open(const std::vector<int64_t>& weaponMngIDs) {
    m_WeaponMngIDs = weaponMngIDs;
    // The pool grows but does not shrink. After a sale of five weapons, a sale of three makes no
    // new icon, and the loop below hides the last two.
    while (Count(m_IconList) < Count(m_WeaponMngIDs)) {
        const Handle<Node> icon = m_IconTemplate->GetNode()->Clone(m_IconParent);
        icon->SetActive(true);
        m_IconList.push_back(icon->GetComponent<WeaponIconWithFrame>());
    }
    int64_t total = 0;
    const UserDataManager& player = UserDataManager::Current();
    for (int i = 0; i < Count(m_IconList); ++i) {
        const Handle<WeaponIconWithFrame>& icon = m_IconList[i];
        // Null stands for two cases: an icon beyond the IDs, and an ID for which the player data
        // gives no weapon. Both hide the icon and add nothing to the total, but an ID of the
        // second kind stays in m_WeaponMngIDs and goes out with the event.
        const Ref<UserWeaponData> weapon =
            i < Count(m_WeaponMngIDs) ? player.GetUserWpnData(m_WeaponMngIDs[i]) : nullptr;
        icon->GetNode()->SetActive(weapon != nullptr);
        if (weapon) {
            icon->Apply(weapon);
            total += WeaponListDB_Ext::GetParam(Db().GetWeaponListDB(), weapon->Param()->WeaponID()).m_SaleAmount;
        }
    }
    m_GetAmountText->SetText(UIUtility::GoldValueToString(total, true));
    UIGroup::Open();
}

std::optional<eText_MessageDB> ShopWeaponSaleConfirmGroup::WarningOf(bool isRare, bool isRaised) {
    // The combined case has to come first: after either single test it could not be reached, and
    // the player would be told half of the reason.
    if (isRare && isRaised) {
        return eText_MessageDB::WeaponSaleHighRarityLv;
    }
    if (isRaised) {
        return eText_MessageDB::WeaponSaleHighLv;
    }
    if (isRare) {
        return eText_MessageDB::WeaponSaleHighRarity;
    }
    return std::nullopt;
}

void ShopWeaponSaleConfirmGroup::OnClickExecuteButtonCallBack() {
    // The flags are gathered over the whole sale, not per weapon. A five-star weapon at level 1
    // sold with a two-star one at level 30 sets both, and so gets the combined question.
    bool isRare = false;
    bool isRaised = false;
    const UserDataManager& player = UserDataManager::Current();
    for (const int64_t mngID : m_WeaponMngIDs) {
        if (const Ref<UserWeaponData> weapon = player.GetUserWpnData(mngID)) {
            isRare |= WeaponListDB_Ext::GetParam(Db().GetWeaponListDB(), weapon->Param()->WeaponID()).m_Rare >
                      RARE_SALE_ABOVE;
            isRaised |= weapon->Param()->Lv() > 1;
        }
    }
    const std::optional<eText_MessageDB> warning = WarningOf(isRare, isRaised);
    if (!warning) {
        m_OnExecute(m_WeaponMngIDs);
        return;
    }
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, eText_MessageDB::WeaponSaleTitle,
                                             *warning, Bind(this, &ShopWeaponSaleConfirmGroup::OnConfirmRareWeapon));
}

void ShopWeaponSaleConfirmGroup::OnConfirmRareWeapon(int answer) {
    // Another answer changes nothing here: the IDs are kept, so the execute button can be pressed
    // again for the same sale.
    if (answer == CommonMessageWindow::ANSWER_YES) {
        m_OnExecute(m_WeaponMngIDs);
    }
}

// The overlay.

void ShopWeaponSaleUI::Setup() {
    m_ConfirmGroup->OnExecute().Add(
        Bind(this, [this](const std::vector<int64_t>& weaponMngIDs) { m_OnClickExecuteButton(weaponMngIDs); }));
    m_ConfirmGroup->OnCancel().Add(Bind(this, &ShopWeaponSaleUI::CloseConfirm));
}

void ShopWeaponSaleUI::PlayIn(const std::vector<int64_t>& weaponMngIDs) {
    ChangeStep(eStep::In);
    ShopScreenAnims::PlayIn(m_AnimUIPlayerArray);
    // Opened in the same call that sets In, so Update cannot reach Idle, where a closed
    // confirmation starts the play-out, before the confirmation was opened.
    m_ConfirmGroup->Open(weaponMngIDs);
}

// An overlay that is not shown, before its first sale or after one, has nothing to play out: its parts are hidden
// with the closed confirmation, so a play-out of them would never end, and the overlay would be left leaving.
void ShopWeaponSaleUI::PlayOut() {
    if (m_Step == eStep::Hide || m_Step == eStep::End) {
        return;
    }
    ChangeStep(eStep::Out);
    ShopScreenAnims::PlayOut(m_AnimUIPlayerArray);
}

void ShopWeaponSaleUI::CloseConfirm() {
    m_ConfirmGroup->Close();
}

void ShopWeaponSaleUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::In:
        ApplyShowing(eShowing::Moving);
        GameSystem::Inst()->BackGroundManager()->Change(UIBackGroundManager::eBackGroundOrderID::Low,
                                                        UIBackGroundManager::eBackGroundID::Weapon, true);
        break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::Out:
        ApplyShowing(eShowing::Moving);
        // The play-out often starts because the confirmation has already closed; the test avoids
        // closing it a second time.
        if (m_ConfirmGroup->IsOpenOrIn()) {
            m_ConfirmGroup->Close();
        }
        break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}

void ShopWeaponSaleUI::Update() {
    switch (m_Step) {
    case eStep::In:
        // Waits for the background too, which ChangeStep requested on entering In, so the overlay
        // does not turn Idle while one is still loading.
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_IN) &&
            !GameSystem::Inst()->BackGroundManager()->IsLoadingAny()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Idle:
        // Polling the group covers a cancel and an outside call of CloseConfirm alike. The step is
        // still Idle here, so the early return in PlayOut does not apply.
        if (m_ConfirmGroup->IsHideOrOut()) {
            PlayOut();
        }
        break;
    case eStep::Out:
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_OUT)) {
            ChangeStep(eStep::End);
        }
        break;
    default: break;
    }
}
