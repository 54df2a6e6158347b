/*
 * Runs the weapon list as a chain of steps that Update advances. Open stores the party and takes
 * over the header, then the scene is loaded, the background awaited and the list set up, until
 * Main waits for a choice. A choice goes through ChangeWeapon into the party and then to Close,
 * which starts the play-out and tells the listeners. Once the list has ended, its scene is
 * unloaded and the old back button restored. Of the two party fields one is set at a time, and it
 * decides between the battle and the support calls.
 */
#include "weapon/WeaponListPlayer.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserPartyData.h"
#include "party/EditManager.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "weapon/WeaponListUI.h"

FIELDS(WeaponListPlayer);

namespace {

constexpr eChildSceneID SCENE_ID = eChildSceneID::WeaponListUI;
constexpr auto BG_ORDER = UIBackGroundManager::eBackGroundOrderID::OverlayUI2;

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

// Empty when the character or its row is not found, so the exchange message can be built all the
// same.
std::string CharaName(int64_t charaMngID) {
    const auto chara = UserDataManager::Current().GetUserCharaData(charaMngID);
    if (!chara) {
        return {};
    }
    const auto* row =
        CharacterListDB_Ext::GetParamNullable(DatabaseManager::Current().CharaListDB(), chara->Param()->CharaID());
    return row ? row->m_Name : std::string();
}

} // namespace

void WeaponListPlayer::Open(const Ref<UserBattlePartyData>& partyData, int slotIdx) {
    if (m_Step != eStep::Hide || !partyData) {
        return;
    }
    m_PartyData = partyData;
    // The other kind has to be cleared, because Party, ChangeWeapon and the setup choose by
    // whether `m_PartyData` is set.
    m_SupportPartyData = nullptr;
    m_SlotIdx = slotIdx;
    BeginOpen();
}

void WeaponListPlayer::Open(const Ref<UserSupportPartyData>& supportPartyData, int slotIdx) {
    if (m_Step != eStep::Hide || !supportPartyData) {
        return;
    }
    m_PartyData = nullptr;
    m_SupportPartyData = supportPartyData;
    m_SlotIdx = slotIdx;
    BeginOpen();
}

void WeaponListPlayer::BeginOpen() {
    m_OnClose.Clear();
    // Must be read before the next line replaces it, or the screen beneath would not get its own
    // callback back.
    m_SavedBackButtonCallBack = Header()->GetBackButtonCallBack();
    Header()->SetBackButtonCallBack(Bind(this, &WeaponListPlayer::OnClickBackButton));
    m_SceneInfoStack = Header()->AddSceneInfoStack(eBackButtonIconType::Back, eSceneInfo::WeaponEquip);
    GameSystem::Inst()->BackGroundManager()->Open(BG_ORDER, UIBackGroundManager::eBackGroundID::Common, true);
    // Input stays blocked through the loading steps; UpdateSetupAndPlayIn lifts the block once the
    // list is ready.
    GameSystem::Inst()->InputBlock()->SetBlockObj(GetNode(), true);
    m_Step = eStep::LoadUI;
}

void WeaponListPlayer::Update() {
    switch (m_Step) {
    case eStep::LoadUI:
        // The request has a step to itself, so it is made once while LoadWait asks again at each
        // update.
        SceneLoader::Inst()->AdditiveChildSceneAsync(SCENE_ID, true);
        m_Step = eStep::LoadWait;
        break;
    case eStep::LoadWait:
        if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(SCENE_ID)) {
            SceneLoader::Inst()->ActivationChildScene(SCENE_ID);
            m_Step = eStep::WaitBG;
        }
        break;
    case eStep::WaitBG:
        // Waits for any background that is loading, not just the one opened here, before the list
        // comes in.
        if (!GameSystem::Inst()->BackGroundManager()->IsLoadingAny()) {
            m_Step = eStep::SetupAndPlayIn;
        }
        break;
    case eStep::SetupAndPlayIn: UpdateSetupAndPlayIn(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadWait: UpdateUnloadWait(); break;
    case eStep::Hide: break;
    }
}

void WeaponListPlayer::UpdateSetupAndPlayIn() {
    m_UI = UIUtility::GetMenuComponent<WeaponListUI>(SceneDefine::GetSceneInfo(SCENE_ID).m_SceneName);
    // The step does not advance, so the search is repeated at the next update, with input still
    // blocked.
    if (!m_UI) {
        return;
    }
    if (m_PartyData) {
        m_UI->SetupEquip(m_PartyData, m_SlotIdx);
    } else {
        m_UI->SetupEquip(m_SupportPartyData, m_SlotIdx);
    }
    m_UI->OnClickButton() += Bind(this, &WeaponListPlayer::OnClickButton);
    m_UI->PlayIn();
    GameSystem::Inst()->InputBlock()->SetBlockObj(GetNode(), false);
    m_Step = eStep::Main;
}

void WeaponListPlayer::UpdateMain() {
    if (!m_UI || !m_UI->IsMenuEnd()) {
        return;
    }
    // The component goes away with its scene, so the handle is dropped before the unload. Waiting
    // for the menu's end lets the play-out finish first.
    m_UI = nullptr;
    SceneLoader::Inst()->UnloadChildSceneAsync(SCENE_ID);
    m_Step = eStep::UnloadWait;
}

void WeaponListPlayer::UpdateUnloadWait() {
    if (!SceneLoader::Inst()->IsCompleteUnloadChildScene(SCENE_ID)) {
        return;
    }
    // A local copy, since the callback may open this list again, and BeginOpen would then
    // overwrite the member while it is being called.
    const Event<bool> saved = m_SavedBackButtonCallBack;
    Header()->SetBackButtonCallBack(saved);
    // Set before the callback runs, so that IsOpen is false by then and Open is accepted.
    m_Step = eStep::Hide;
    if (Header()->IsSelectedShortCut()) {
        // The screen beneath follows the shortcut too.
        saved(true);
    }
}

// Leaves the step at Main, and UpdateMain moves on when the play-out is over. Listeners of OnClose
// are thus called while IsOpen is still true and the scene still loaded.
void WeaponListPlayer::Close() {
    if (m_Step != eStep::Main) {
        return;
    }
    if (m_UI) {
        m_UI->PlayOut();
    }
    Header()->RemoveSceneInfoStack(m_SceneInfoStack);
    m_SceneInfoStack = nullptr;
    GameSystem::Inst()->BackGroundManager()->Close(BG_ORDER);
    // Copied and cleared before the call, so a listener hears of one closing only, and one that
    // subscribes during the call is not wiped out.
    const Event<> onClose = m_OnClose;
    m_OnClose.Clear();
    onClose();
}

void WeaponListPlayer::OnClickBackButton(bool /*isCallFromShortCut*/) {
    Close();
}

// Needs an Open before it, which sets one of the two parties.
const UserPartyData& WeaponListPlayer::Party() const {
    if (m_PartyData) {
        return *m_PartyData;
    }
    return *m_SupportPartyData;
}

int WeaponListPlayer::OtherSlotOf(int64_t weaponMngID) const {
    const UserPartyData& party = Party();
    // A choice of -1 ends the loop at once; otherwise it would match the first other slot without
    // a weapon.
    for (int slot = 0; weaponMngID != -1 && slot < party.GetSlotNum(); ++slot) {
        if (slot != m_SlotIdx && party.GetWeaponAt(slot) == weaponMngID) {
            return slot;
        }
    }
    return -1;
}

void WeaponListPlayer::OnClickButton() {
    if (!m_UI || m_UI->SelectButton() != WeaponListUI::eButton::Weapon) {
        return;
    }
    const int64_t weaponMngID = m_UI->SelectedWeaponMngID();
    const int otherSlot = OtherSlotOf(weaponMngID);
    // Nobody else carries the weapon, or the choice is to take it off, so no question is needed.
    // The party is changed before Close, so the listeners of OnClose find the new state.
    if (otherSlot == -1) {
        ChangeWeapon();
        Close();
        return;
    }
    const DatabaseManager& db = DatabaseManager::Current();
    const std::string title = m_PartyData ? "装備の変更" : "ぶき装備";
    const std::string text =
        db.GetTextMessage(eText_MessageDB::WeaponExchange, std::string(), CharaName(Party().GetMemberAt(m_SlotIdx)),
                          CharaName(Party().GetMemberAt(otherSlot)));
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, title, text, std::string(),
                                             Bind(this, [this](int answer) {
                                                 // Any other answer leaves the party as it is and the
                                                 // list open for another choice.
                                                 if (answer == 0) {
                                                     ChangeWeapon();
                                                     Close();
                                                 }
                                             }));
}

void WeaponListPlayer::ChangeWeapon() {
    EditManager& edit = *GameSystem::Inst()->EditMng();
    const int64_t weaponMngID = m_UI->SelectedWeaponMngID();
    if (m_PartyData) {
        if (weaponMngID == -1) {
            edit.RemovePartyWeapon(m_PartyData, m_SlotIdx);
            return;
        }
        // Takes the weapon out of each slot that holds it before assigning it, so that it does not
        // sit in two places. If slot 2 holds the weapon chosen for slot 0, slot 2 gives it up
        // first.
        for (int slot = 0; slot < m_PartyData->GetSlotNum(); ++slot) {
            if (m_PartyData->GetWeaponAt(slot) == weaponMngID) {
                edit.RemovePartyWeapon(m_PartyData, slot);
            }
        }
        edit.AssignPartyWeapon(m_PartyData, m_SlotIdx, weaponMngID);
        return;
    }
    // The same order of steps for a support party, through its own calls; a change to one half
    // belongs in the other too.
    if (weaponMngID == -1) {
        edit.RemoveSupportPartyWeapon(m_SupportPartyData, m_SlotIdx);
        return;
    }
    for (int slot = 0; slot < m_SupportPartyData->GetSlotNum(); ++slot) {
        if (m_SupportPartyData->GetWeaponAt(slot) == weaponMngID) {
            edit.RemoveSupportPartyWeapon(m_SupportPartyData, slot);
        }
    }
    edit.AssignSupportPartyWeapon(m_SupportPartyData, m_SlotIdx, weaponMngID);
}
