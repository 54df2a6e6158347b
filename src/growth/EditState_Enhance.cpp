/*
 * Runs the two screens of character growth: the list for one kind of growth, and the detail of the
 * character picked there. The list leaves the management id in the global parameters and the
 * starting tab in the owner's enhance type, and the detail reads both when it opens. On closing,
 * the detail writes the last growth tab back as the owner's list type, so the list returns on that
 * kind. A shortcut or a character quest leaves this loop through the final state.
 */
#include "growth/EditState_Enhance.h"

#include "character/detail/CharaDetailPlayer.h"
#include "data/master/SceneInfo.h"
#include "data/master/TutorialIds.h"
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "party/chara_list/CharaListUI.h"
#include "system/GameGlobalParameter.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/overlays/GlobalUI.h"

using eCharaListType = EditMain::eCharaListType;
using eEnhanceType = EditMain::eEnhanceType;
using eCategory = CharaDetailPlayer::eCategory;

namespace {

GameSystem& Game() {
    return *GameSystem::Inst();
}

const Handle<GlobalUI>& Header() {
    return Game().GetGlobalUI();
}

} // namespace

// The list.

void EditState_CharaListEnhance::SetupScreen() {
    // Indexed by the list type below, as SCENE_INFO is, so both arrays must keep the order of
    // eCharaListType.
    static constexpr std::array TIPS{eTutorialTipsListDB::FIRST_CHARA_UPGRADE,
                                     eTutorialTipsListDB::FIRST_CHARA_LIMITBREAK,
                                     eTutorialTipsListDB::FIRST_CHARA_EVOLUTION};
    switch (m_Owner.CharaListType()) {
    case eCharaListType::Evolution: UI()->SetEvolutionMode(); break;
    case eCharaListType::LimitBreak: UI()->SetLimitBreakMode(); break;
    default: UI()->SetUpgradeMode(); break;
    }
    UI()->Setup(true);
    // The header is opened over the list and names its kind of growth, as the party lists name theirs; the caption
    // goes again as the list leaves.
    static constexpr std::array SCENE_INFO{eSceneInfo::Upgrade, eSceneInfo::LimitBreak, eSceneInfo::Evolution};
    Header()->Open();
    Header()->SetSceneInfo(eBackButtonIconType::Back, SCENE_INFO.at(ToInt(m_Owner.CharaListType())));
    RegisterBackButton();
    UI()->PlayIn();
    Game().TutorialMng()->OpenTipsWindowIfNotOccurred(TIPS.at(ToInt(m_Owner.CharaListType())));
}

int EditState_CharaListEnhance::OnStateUpdate() {
    if (m_Step == eStep::First) {
        // Stands before the base update, so the reserved request goes out ahead of the list's own
        // work in that frame.
        Game().MissionMng()->ExecuteReserveGetAll();
    }
    return EditState_CharaListBase::OnStateUpdate();
}

int EditState_CharaListEnhance::DecideNextState() {
    m_Step = eStep::None;
    // A shortcut outranks the button, and leaves the selected character and the enhance type
    // untouched.
    if (IsShortCutSelected()) {
        return GameStateMain::COMMON_STATE_FINAL;
    }
    const CharaListUI::eButton button = UI()->SelectButton();
    // Whatever is neither a tap nor a hold on a character leads back to the top menu.
    if (button != CharaListUI::eButton::Chara && button != CharaListUI::eButton::CharaHold) {
        return EditMain::STATE_EDIT_TOP;
    }
    // EditState_Enhance::Open fetches its character by this id, so it has to be set before the
    // state changes.
    Game().GlobalParam()->SetSelectedCharaMngID(UI()->SelectCharaMngID());
    // A hold opens the status tab from any of the lists; a tap opens the tab that fits the list.
    if (button == CharaListUI::eButton::CharaHold) {
        m_Owner.SetEnhanceType(eEnhanceType::Status);
    } else {
        switch (m_Owner.CharaListType()) {
        case eCharaListType::Evolution: m_Owner.SetEnhanceType(eEnhanceType::Evolution); break;
        case eCharaListType::LimitBreak: m_Owner.SetEnhanceType(eEnhanceType::LimitBreak); break;
        default: m_Owner.SetEnhanceType(eEnhanceType::Upgrade); break;
        }
    }
    return EditMain::STATE_ENHANCE;
}

void EditState_CharaListEnhance::GoToMenuEnd() {
    Header()->CloseSceneInfo();
    UI()->PlayOut();
}

void EditState_CharaListEnhance::OnClickBackButton(bool /*isCallFromShortCut*/) {
    GoToMenuEnd();
}

// The detail.

int EditState_Enhance::OnStateUpdate() {
    // Open moves the step to Wait itself, so it runs once for each entry. From then on the overlay
    // is polled, and DecideNextState sets None, which makes further updates idle.
    switch (m_Step) {
    case eStep::None: break;
    case eStep::Open: Open(); break;
    case eStep::Wait:
        if (!CharaDetailPlayer::Inst()->IsOpen()) {
            return DecideNextState();
        }
        break;
    }
    return STAY;
}

void EditState_Enhance::Open() {
    static constexpr std::array SCENE_INFO{eSceneInfo::CharaDetail, eSceneInfo::Upgrade, eSceneInfo::LimitBreak,
                                           eSceneInfo::Evolution};
    // One number serves as the index into SCENE_INFO and, by cast, as the overlay's category, so
    // eEnhanceType, eCategory and the array must keep the same order. A 3 picks the Evolution
    // caption and category 3; a -1 or a 4 falls back to Upgrade.
    int first = ToInt(m_Owner.EnhanceType());
    if (first < 0 || first >= Count(SCENE_INFO)) {
        first = ToInt(eEnhanceType::Upgrade);
    }
    Header()->SetBackButtonCallBack(Bind(this, &EditState_Enhance::OnClickBackButton));
    const int64_t mngID = Game().GlobalParam()->SelectedCharaMngID();
    const UserDataManager& records = *Game().UserDataMng();
    const Handle<CharaDetailPlayer> detail = CharaDetailPlayer::Inst();
    detail->SetCategoryPermission(true, true, true);
    detail->Open(static_cast<eCategory>(first), records.GetUserCharaData(mngID), nullptr, nullptr,
                 records.GetUserAbilityDataFromCharaMngID(mngID), CharaDetailPlayer::eMode::Normal,
                 CharaDetailPlayer::eStatusCategoryType::Status, false);
    detail->SetSceneInfo(SCENE_INFO[first]);
    // Open clears the close event, so the handler goes on after it.
    detail->OnClose.Add(Bind(this, &EditState_Enhance::OnCloseCharaDrtailPlayer));
    m_Step = eStep::Wait;
}

int EditState_Enhance::DecideNextState() {
    const Handle<CharaDetailPlayer> detail = CharaDetailPlayer::Inst();
    // Undoes the Add in Open, so that the shared overlay does not keep a handler into a state that
    // is being left.
    detail->OnClose.Remove(Bind(this, &EditState_Enhance::OnCloseCharaDrtailPlayer));
    m_Step = eStep::None;
    // Tested first, so a shortcut wins over a quest transition when both are set.
    if (Header()->IsSelectedShortCut()) {
        return GameStateMain::COMMON_STATE_FINAL;
    }
    if (detail->IsTransitTrigger()) {
        // The owner needs the scene id before the final state is returned, since that state ends
        // the loop between list and detail.
        m_Owner.SetNextTransitSceneID(GameStateUtility::SetupCharaQuestTransit());
        return GameStateMain::COMMON_STATE_FINAL;
    }
    // The player may have changed tabs: entering from the Upgrade list and closing on Evolution
    // returns to the Evolution list. The status tab keeps the list type as it was.
    switch (detail->LastCategory()) {
    case eCategory::Evolution: m_Owner.SetCharaListType(eCharaListType::Evolution); break;
    case eCategory::LimitBreak: m_Owner.SetCharaListType(eCharaListType::LimitBreak); break;
    case eCategory::Upgrade: m_Owner.SetCharaListType(eCharaListType::Upgrade); break;
    default: break;
    }
    return EditMain::STATE_CHARALIST_ENHANCE;
}

// Clears the caption on the close event itself; the next state is chosen separately, when
// OnStateUpdate finds the overlay closed.
void EditState_Enhance::OnCloseCharaDrtailPlayer() {
    Header()->CloseSceneInfo();
}
