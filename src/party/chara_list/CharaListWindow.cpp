/*
 * Opens the character picker over a grid and turns the grid's taps into calls on the caller's
 * handlers. Every opening goes through ExecuteOpen, which sets the event filter, builds the list
 * and forgets the last choice before the group opens. The openings that take arguments also take
 * over the header's back button, and OnFinishFinalize hands it back. A tap opens the detail,
 * reports to a handler or runs DecideChara, depending on the grid's mode. The filter, sort, bonus
 * and reset actions rebuild the list while the window stays open.
 */
#include "party/chara_list/CharaListWindow.h"

#include "character/detail/CharaDetailPlayer.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "data/player/UserPartyData.h"
#include "data/save/LocalSaveData.h"
#include "net/APIUtility.h"
#include "net/ResultCode.h"
#include "net/convert/Converters.h"
#include "net/endpoints/CharacterEndpoints.h"
#include "party/chara_list/CharaListScroll.h"
#include "platform/ui/Text.h"
#include "quest/model/QuestManager.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/widgets/filter/FilterSortArgs.h"

FIELDS(CharaListWindow, m_Scroll, m_CharaNumText, m_EventFilterButton, m_ViewChangeResetButton);
REQUIRED(CharaListWindow, m_Scroll);
METHODS(CharaListWindow, OpenFilterWindow, OpenSortWindow, OnClickEventFilterButtonCallBack,
        OnClickViewChangeResetButtonCallBack);
ENUM(CharaListWindow::eStep, Idle, CharaDetail);

namespace {

using ScrollMode = CharaListScroll::eMode;

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

const SelectQuest& Selection() {
    return GameSystem::Inst()->QuestMng()->GetSelectQuest();
}

bool IsQuestSelected() {
    return !Selection().IsInvalid();
}

} // namespace

void CharaListWindow::Open() {
    ExecuteOpen();
}

void CharaListWindow::OpenRoom(const MngIDs& liveCharaMngIDs, int memberIdx) {
    TakeOverBackButton();
    ExecuteOpen();
    m_Scroll->SetRoomMemberMode(liveCharaMngIDs, memberIdx);
}

void CharaListWindow::OpenFavoriteChara(const MngIDs& liveCharaMngIDs, int memberIdx) {
    TakeOverBackButton();
    ExecuteOpen();
    m_Scroll->SetFavoriteCharaMode(liveCharaMngIDs, memberIdx);
}

void CharaListWindow::OpenTraining(const std::vector<MngIDs>& slotCharaLists, int editSlotIdx, int editMemberIdx,
                                   int lowerLv) {
    TakeOverBackButton();
    m_Scroll->SetTrainingMemberMode(slotCharaLists, editSlotIdx, editMemberIdx,
                                    CharaListCondition{.m_LvLimitLower = lowerLv});
    ExecuteOpen();
}

void CharaListWindow::OpenContentRoomMember(eTitleType type, const MngIDs& charaMngIDs, int memberIndex) {
    TakeOverBackButton();
    m_Scroll->SetContentRoomCharaMode(type, charaMngIDs, memberIndex);
    ExecuteOpen();
}

// The order matters: the event filter is set before SetupList builds the list, and the count is
// read only after that.
void CharaListWindow::ExecuteOpen() {
    SetEnableViewChangeResetButton(false);
    const bool offersBonus = IsQuestSelected() && Selection().IsExistDropExt();
    SetEnableEventFilterButton(offersBonus);
    if (offersBonus) {
        // SetEnableEventFilterButton has just applied the filter with the button's old state. This
        // applies it again with the saved choice, which the list is then built from.
        SetEventFilterButtonDecided(LocalSaveData::Inst()->EventBonusFilter());
    }
    // The handlers on the grid stay from one opening to the next. Adding them again would run each
    // one twice for a single tap.
    if (!m_IsDonePrepare) {
        m_Scroll->OnClickIcon() += Bind(this, &CharaListWindow::OnClickIcon);
        m_Scroll->OnHoldIcon() += Bind(this, &CharaListWindow::OnHoldIcon);
        m_Scroll->OnClickRemoveIcon() += Bind(this, &CharaListWindow::OnClickRemoveIcon);
        m_Scroll->Setup();
        m_IsDonePrepare = true;
    }
    m_Scroll->SetupList();
    m_Scroll->Refresh();
    // Every opening starts as canceled with no character, so leaving by the back button reads as
    // no choice.
    m_IsCanceled = true;
    m_SelectCharaMngID = -1;
    ShowCharaNum();
    UIGroup::Open();
}

// Saves the caller's handler before replacing it. Call it once per opening: a second call before
// OnFinishFinalize would save the window's own handler and lose the caller's.
void CharaListWindow::TakeOverBackButton() {
    m_SavedBackButtonCallBack = Header()->GetBackButtonCallBack();
    Header()->SetBackButtonCallBack(Bind(this, &CharaListWindow::OnClickBackButton));
    m_SceneInfo = Header()->AddSceneInfoStack(eBackButtonIconType::Back, eSceneInfo::CharaList);
}

void CharaListWindow::OnClickBackButton(bool /*isCallFromShortCut*/) {
    Close();
}

void CharaListWindow::Close() {
    // A decision closes it twice: through the caller's handler, and then itself.
    if (!IsHideOrOut()) {
        UIGroup::Close();
    }
    Header()->CloseSceneInfo();
    // A hidden button is skipped, so a quest without a bonus cannot overwrite the saved choice.
    // With true saved and the button switched off, the two differ and false is stored.
    if (GetEnableEventFilterButton() && m_EventFilterButton->IsDecided() != LocalSaveData::Inst()->EventBonusFilter()) {
        LocalSaveData::Inst()->SetEventBonusFilter(m_EventFilterButton->IsDecided());
        LocalSaveData::Inst()->Save();
    }
}

// The header goes back to the caller only after the group has finished closing, and only if this
// opening took it over.
void CharaListWindow::OnFinishFinalize() {
    UIGroup::OnFinishFinalize();
    if (!m_SceneInfo) {
        return;
    }
    Header()->RemoveSceneInfoStack(std::exchange(m_SceneInfo, nullptr));
    Header()->SetBackButtonCallBack(m_SavedBackButtonCallBack);
    // The shortcut asked the picker to leave; now the screen below is asked.
    if (Header()->IsSelectedShortCut()) {
        // The handler is moved out before it runs, so the member is already empty if the call
        // opens this window again.
        std::exchange(m_SavedBackButtonCallBack, {})(true);
    }
}

// Reads the choice from m_SelectCharaMngID: -1 calls m_OnClickRemove, and another id, such as
// 5001, goes to m_OnClickChara. The handler runs before the flag changes, so after a plain tap it
// still reads IsCanceled as true.
void CharaListWindow::DecideChara() {
    if (m_SelectCharaMngID == -1) {
        m_OnClickRemove();
    } else {
        m_OnClickChara(m_SelectCharaMngID);
    }
    m_IsCanceled = false;
    Close();
}

void CharaListWindow::OnConfirmRoomCharaChange(int btn) {
    if (btn != CommonMessageWindow::ANSWER_YES) {
        return;
    }
    m_IsCanceled = false;
    DecideChara();
}

// Drops only the callers' handlers. The window's own handlers on the grid must stay, since
// m_IsDonePrepare keeps ExecuteOpen from adding them again.
void CharaListWindow::ClearCallback() {
    m_OnClickChara.Clear();
    m_OnHoldChara.Clear();
    m_OnClickRemove.Clear();
    m_OnSelect.Clear();
}

void CharaListWindow::Destory() {
    m_Scroll->Destroy();
}

// The id is stored first because DecideChara takes it from the member. Only the default case
// closes the window here; in room and ability mode the caller hears the tap and the picker stays
// open.
void CharaListWindow::OnClickIcon(int64_t charaMngID) {
    m_SelectCharaMngID = charaMngID;
    switch (m_Scroll->Mode()) {
    case ScrollMode::View: OpenCharaDetail(charaMngID); break;
    case ScrollMode::Room: m_OnSelect(charaMngID); break;
    case ScrollMode::Ability: m_OnClickChara(charaMngID); break;
    default: DecideChara();
    }
}

void CharaListWindow::OnClickRemoveIcon() {
    m_SelectCharaMngID = -1;
    if (m_Scroll->Mode() == ScrollMode::Room) {
        m_OnSelect(-1);
        return;
    }
    DecideChara();
}

void CharaListWindow::OnHoldIcon(int64_t charaMngID) {
    m_SelectCharaMngID = charaMngID;
    if (!m_OnHoldChara.IsEmpty()) {
        m_OnHoldChara(charaMngID);
        return;
    }
    OpenCharaDetail(charaMngID);
}

void CharaListWindow::OpenCharaDetail(int64_t charaMngID) {
    const UserDataManager& user = *GameSystem::Inst()->UserDataMng();
    Ref<UserCharacterData> character = user.GetUserCharaData(charaMngID);
    CharaDetailPlayer& detail = *CharaDetailPlayer::Inst();
    if (!character || detail.IsOpen()) {
        return;
    }
    Ref<UserMasterOrbData> orb;
    // The orb belongs to the party being edited. Other modes, and an index without a party, pass
    // an empty one.
    if (m_Scroll->Mode() == ScrollMode::PartyEdit) {
        const auto& parties = user.UserBattlePartyDatas();
        const int partyIdx = m_Scroll->PartyIndex();
        if (HasIndex(parties, partyIdx) && parties[partyIdx]) {
            orb = user.GetUserMasterOrbData(parties[partyIdx]->OrbID());
        }
    }
    // Growth is reached through its own lists, never from a picker.
    detail.SetCategoryPermission(false, false, false);
    detail.Open(CharaDetailPlayer::eCategory::Status, std::move(character), nullptr, std::move(orb),
                user.GetUserAbilityDataFromCharaMngID(charaMngID), CharaDetailPlayer::eMode::Normal,
                CharaDetailPlayer::eStatusCategoryType::Status, false);
    detail.OnClose += Bind(this, &CharaListWindow::OnCloseCharaDetail);
    // Update undoes both settings once the detail reaches Hide. It checks m_Step first, so without
    // the step the input would stay off.
    SetEnableInput(false);
    m_Step = eStep::CharaDetail;
}

void CharaListWindow::OnCloseCharaDetail() {
    // The detail may have cleared a new mark; the cells show the records as they are now.
    m_Scroll->Refresh();
}

void CharaListWindow::Update() {
    UIGroup::Update();
    if (m_Step == eStep::CharaDetail && CharaDetailPlayer::Inst()->Step() == CharaDetailPlayer::eStep::Hide) {
        SetEnableInput(true);
        m_Step = eStep::Idle;
    }
}

void CharaListWindow::OpenFilterWindow() {
    using enum UISettings::eUsingType_Filter;
    const ScrollMode mode = m_Scroll->Mode();
    // Content room and ability lists have filter settings of their own, and the other modes share
    // CharaListView. Sorting uses CharaListView in every mode.
    const auto kind = mode == ScrollMode::ContentRoom ? ContentRoomMember
                      : mode == ScrollMode::Ability   ? Ability
                                                      : CharaListView;
    GameSystem::Inst()->OverlayUIMng()->Open(eOverlaySceneID::Filter,
                                             MakeRef<FilterUIArg>(kind, Bind(this, &CharaListWindow::OnExecuteFilter)));
}

void CharaListWindow::OpenSortWindow() {
    GameSystem::Inst()->OverlayUIMng()->Open(
        eOverlaySceneID::Sort,
        MakeRef<SortUIArg>(UISettings::eUsingType_Sort::CharaListView, Bind(this, &CharaListWindow::OnExecuteSort)));
}

void CharaListWindow::OnExecuteFilter() {
    Relist();
    ShowCharaNum();
}

// The count is not shown again, because sorting changes only the order.
void CharaListWindow::OnExecuteSort() {
    Relist();
}

void CharaListWindow::Relist() {
    m_Scroll->SetupList();
    m_Scroll->Refresh();
    m_Scroll->SetScrollNormalizedPosition(1);
}

void CharaListWindow::ShowCharaNum() {
    if (m_CharaNumText) {
        m_CharaNumText->SetText(UIUtility::ItemHaveNumToString(m_Scroll->CharaNum(), true));
    }
}

void CharaListWindow::OnClickEventFilterButtonCallBack() {
    SetEventFilterButtonDecided(!m_EventFilterButton->IsDecided());
    Relist();
    ShowCharaNum();
}

// Passes the quest's event type to the grid if the button is visible and switched on and a quest
// is selected; otherwise -1 turns the filter off. For event type 7 the grid gets 7 with the button
// on and -1 with it off. ExecuteOpen and the button's handler build the list afterwards.
void CharaListWindow::ApplyEventFilter() {
    const bool filters = GetEnableEventFilterButton() && m_EventFilterButton->IsDecided() && IsQuestSelected();
    m_Scroll->SetEventFilterEventType(filters ? Selection().EventType() : -1);
}

void CharaListWindow::SetEnableEventFilterButton(bool flag) {
    if (m_EventFilterButton) {
        m_EventFilterButton->GetNode()->SetActive(flag);
    }
    ApplyEventFilter();
}

void CharaListWindow::SetEventFilterButtonDecided(bool flag) {
    if (m_EventFilterButton) {
        m_EventFilterButton->SetIsDecided(flag);
    }
    ApplyEventFilter();
}

// A true answer also means that the button exists, so callers use it without another null check.
bool CharaListWindow::GetEnableEventFilterButton() const {
    return m_EventFilterButton && m_EventFilterButton->GetNode()->IsActiveSelf();
}

void CharaListWindow::SetEnableViewChangeResetButton(bool flag) {
    if (m_ViewChangeResetButton) {
        m_ViewChangeResetButton->GetNode()->SetActive(flag);
    }
}

void CharaListWindow::SetInteractableResetButton(bool flag) {
    if (m_ViewChangeResetButton) {
        m_ViewChangeResetButton->SetInteractable(flag);
    }
}

void CharaListWindow::OnClickViewChangeResetButtonCallBack() {
    GameSystem::Inst()->CmnMsgWindow()->Open(
        CommonMessageWindow::eType::YES_NO, eText_MessageDB::CharacterViewChangeResetAllTitle,
        eText_MessageDB::CharacterViewChangeResetAllMessage, Bind(this, &CharaListWindow::OnConfirmViewChangeReset));
}

void CharaListWindow::OnConfirmViewChangeReset(int btn) {
    if (btn != CommonMessageWindow::ANSWER_YES) {
        return;
    }
    APIUtility::RequestWithIndicator(
        PlayerRequest::Characterresetallview({}, Bind(this, &CharaListWindow::OnResponse_ResetAllView)));
}

// A null response ends quietly and a refused one shows its message. Both leave the records, the
// list and the reset button as they were.
void CharaListWindow::OnResponse_ResetAllView(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Characterresetallview(wwwParam);
    if (!response) {
        return;
    }
    if (!response->IsSuccess()) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(response->GetResult()));
        return;
    }
    // The records must be updated before SetupList builds the list from them. Relist is not used,
    // so this code does not send the player back to the top.
    APIUtility::wwwToUserData(response->managedCharacters, UserDataManager::Current().UserCharaDatas());
    SetInteractableResetButton(false);
    m_Scroll->SetupList();
    m_Scroll->Refresh();
}
