/*
 * Runs the party screen in two roles, picked by IsQuestStartConfirm: editing the party before a
 * supporter is chosen, or the last check before battle. Button handlers send what they must and
 * then play the screen out; UpdateMain waits for IsMenuEnd, hands the selection on, chooses the
 * next state and unloads the child scene. In the start role the way to battle is a chain of
 * callbacks: the parties are sent, QuestOrder places the order, and OnOrderSuccess closes the
 * screen.
 */
#include "quest/scene/confirm/QuestState_QuestConfirm.h"

#include "assets/sound/SoundUtility.h"
#include "assets/sound/VoiceController.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/TutorialIds.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserPartyData.h"
#include "data/player/UserSupportData.h"
#include "data/save/LocalSaveData.h"
#include "goals/mission/MissionManager.h"
#include "net/APIUtility.h"
#include "net/endpoints/CharacterEndpoints.h"
#include "party/EditManager.h"
#include "party/ui/PartyEditUI.h"
#include "quest/model/QuestManager.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using eButton = PartyEditUIBase::eButton;
using eMode = PartyEditUIBase::eMode;
using QuestDefine::eReturnLogAdd;

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

GameGlobalParameter& HandOver() {
    return *GameSystem::Inst()->GlobalParam();
}

// Gives null for an index outside the list, so callers have to test the result.
Ref<UserBattlePartyData> PartyAt(int index) {
    const auto& parties = UserDataManager::Current().UserBattlePartyDatas();
    return HasIndex(parties, index) ? parties[index] : nullptr;
}

} // namespace

void QuestState_QuestConfirm::OnDispose() {
    m_UI = nullptr;
}

int QuestState_QuestConfirm::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First:
        SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID, true);
        ChangeStep(eStep::LoadWait);
        break;
    case eStep::LoadWait:
        if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID)) {
            SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
            ChangeStep(eStep::PlayIn);
        }
        break;
    case eStep::PlayIn:
        // While the component is not found the step stays PlayIn, so the setup is tried again at
        // the next update.
        if (SetupUI()) {
            GameSystem::Inst()->TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::FIRST_PARTY_EDIT);
            ChangeStep(eStep::Main);
        }
        break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadChildSceneWait:
        if (SceneLoader::Inst()->IsCompleteUnloadChildScene(m_ChildSceneID)) {
            GameSystem::Inst()->MissionMng()->ExecuteReserveGetAll();
            ChangeStep(eStep::None);
            return m_NextState;
        }
        break;
    }
    return STAY;
}

bool QuestState_QuestConfirm::SetupUI() {
    m_UI = UIUtility::GetMenuComponent<PartyEditUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_UI) {
        return false;
    }
    const int partyIndex = LocalSaveData::Inst()->SelectedPartyIndex();
    // The start role gives the screen the chosen support and binds no name change; the edit role
    // gives it no support and lets the party be renamed.
    if (m_Owner.IsQuestStartConfirm()) {
        m_UI->SetupQuest(eMode::QuestStart, partyIndex, HandOver().QuestUserSupportData());
        m_UI->OnClickButton() += Bind(this, &QuestState_QuestConfirm::OnClickButton_Confirm);
    } else {
        m_UI->SetupQuest(eMode::Quest, partyIndex, nullptr);
        m_UI->OnClickButton() += Bind(this, &QuestState_QuestConfirm::OnClickButton_Edit);
        m_UI->OnDecideNameChange() += Bind(this, &QuestState_QuestConfirm::OnDecideNameChange);
    }
    Header()->SetBackButtonCallBack(Bind(this, &QuestState_QuestConfirm::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::Quest);
    m_UI->PlayIn();
    return true;
}

void QuestState_QuestConfirm::UpdateMain() {
    if (!m_UI->IsMenuEnd()) {
        return;
    }
    LocalSaveData& settings = *LocalSaveData::Inst();
    if (settings.SelectedPartyIndex() != m_UI->SelectPartyIndex()) {
        // Another party may be lent other supports.
        m_Owner.SetIsReserveFriendList(true);
        settings.SetSelectedPartyIndex(m_UI->SelectPartyIndex());
        settings.Save();
    }
    // The character picker's state reads the member index to know which slot to fill, so it is set
    // before that state can be entered.
    HandOver().SetSelectedPartyMemberIndex(m_UI->SelectCharaIndex());
    HandOver().SetSelectedCharaMngID(m_UI->SelectCharaMngID());
    // Has to be chosen before the unload below, because the pressed button is read from m_UI.
    m_NextState = ChooseNextState();
    SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
    ChangeStep(eStep::UnloadChildSceneWait);
}

int QuestState_QuestConfirm::ChooseNextState() {
    const bool isStart = m_Owner.IsQuestStartConfirm();
    // A shortcut wins over the button, which OnClickBackButton has set to Back in that case too.
    if (Header()->IsSelectedShortCut()) {
        return GameStateMain::COMMON_STATE_FINAL;
    }
    switch (m_UI->SelectButton()) {
    case eButton::Decide:
        // Set when the order was refused. The screen then closes by the same path as after a
        // success, so this has to be tested before the way to battle.
        if (m_IsOutOfPeriod) {
            return QuestMain::STATE_INIT;
        }
        if (isStart) {
            RequestQuestStartVoice();
            m_Owner.SetNextTransitSceneID(eSceneID::Battle);
            return GameStateMain::COMMON_STATE_FINAL;
        }
        return QuestMain::STATE_QUEST_FRIEND_SELECT;
    case eButton::Chara: return QuestMain::STATE_QUEST_CHARALIST_PARTY_EDIT;
    case eButton::Back:
    case eButton::None: break;
    }
    // Back follows the role: the start check returns to the supporters, the edit to the quest
    // list.
    return isStart ? QuestMain::STATE_QUEST_FRIEND_SELECT : QuestMain::STATE_QUEST_SELECT;
}

void QuestState_QuestConfirm::RequestPartySet(Callback<> callback) {
    EditManager& edits = *GameSystem::Inst()->EditMng();
    // An edited party may be lent other supports, just as a newly selected one may, so the same
    // flag is set. It is tested before the request, while the edits are still unsent.
    if (edits.IsDirtyBattleParty()) {
        m_Owner.SetIsReserveFriendList(true);
    }
    edits.Request_BattlePartySetAll(std::move(callback), Bind(this, &QuestState_QuestConfirm::OnCanceledPartyEditSave));
}

// The shortcut argument is not needed, because GoToMenuEnd and ChooseNextState ask the header
// themselves. Back sends the parties in either case.
void QuestState_QuestConfirm::OnClickBackButton(bool) {
    m_UI->SetSelectButton(eButton::Back);
    RequestPartySet(Bind(this, &QuestState_QuestConfirm::GoToMenuEnd));
}

void QuestState_QuestConfirm::OnClickButton_Edit() {
    // Only Decide sends the parties here; another button, such as a slot's, closes the screen at
    // once.
    if (m_UI->SelectButton() == eButton::Decide) {
        RequestPartySet(Bind(this, &QuestState_QuestConfirm::GoToMenuEnd));
        return;
    }
    GoToMenuEnd();
}

void QuestState_QuestConfirm::OnClickButton_Confirm() {
    // The order is left to the callback, since it names the party only by its ID and the members
    // have to be sent first.
    RequestPartySet(Bind(this, &QuestState_QuestConfirm::QuestOrder));
}

void QuestState_QuestConfirm::GoToMenuEnd() {
    // Also runs as a request's callback without arguments, so the header is asked whether a
    // shortcut was selected.
    if (Header()->IsSelectedShortCut()) {
        Header()->CloseSceneInfo();
    }
    m_UI->PlayOut();
}

void QuestState_QuestConfirm::QuestOrder() {
    const Ref<UserBattlePartyData> party = PartyAt(m_UI->SelectPartyIndex());
    const Ref<FriendData>& friendData = HandOver().QuestFriendData();
    const Ref<UserSupportData>& support = HandOver().QuestUserSupportData();
    // A friend's support counts only when both the friend and the support data are present. Its ID
    // is then sent with -1 for the NPC; otherwise the support ID is -1 and QuestNpcID is sent.
    // Support 52 with its friend gives 52 and -1, while NPC 7 without a friend gives -1 and 7.
    const bool isFriend = friendData && support;
    m_QuestOrderProcess.Order(GameSystem::Inst()->QuestMng()->GetSelectQuest().QuestID(), party ? party->MngID() : -1,
                              isFriend ? support->MngID() : -1, isFriend ? -1 : HandOver().QuestNpcID(), true,
                              Bind(this, &QuestState_QuestConfirm::OnOrderSuccess),
                              Bind(this, &QuestState_QuestConfirm::OnOrderFailed));
}

void QuestState_QuestConfirm::OnOrderSuccess() {
    // Clears what an earlier refused order may have left, or ChooseNextState would return
    // STATE_INIT instead of going on to battle.
    m_IsOutOfPeriod = false;
    GoToMenuEnd();
}

void QuestState_QuestConfirm::OnOrderFailed(eReturnLogAdd result) {
    switch (result) {
    case eReturnLogAdd::QuestOutOfPerod:
    case eReturnLogAdd::QuestOrderLimit:
        // Both refusals share this flag, whether the period or the order limit was the cause, and
        // closing the screen then leads to STATE_INIT.
        m_IsOutOfPeriod = true;
        GoToMenuEnd();
        break;
    // The screen is not closed, so the player can order again or go back.
    case eReturnLogAdd::MoreStaminaNeededThanExpected: m_UI->UpdateUseStamina(); break;
    default: break;
    }
}

void QuestState_QuestConfirm::RequestQuestStartVoice() {
    // The saved index already matches the screen, since UpdateMain stores it before it asks for
    // the next state.
    const Ref<UserBattlePartyData> party = PartyAt(LocalSaveData::Inst()->SelectedPartyIndex());
    if (!party) {
        return;
    }
    // Collects the filled ones of the first three slots, where -1 marks an empty slot, so that the
    // draw cannot hit a gap. Members 11, -1 and 13 give the list 11, 13, and the draw is made with
    // the bounds 0 and 2.
    std::vector<int64_t> front;
    for (int slot = 0; slot < 3; ++slot) {
        if (const int64_t mngID = party->GetMemberAt(slot); mngID != -1) {
            front.push_back(mngID);
        }
    }
    // With nobody in front there is nothing to draw from, and the battle starts without this
    // voice.
    if (front.empty()) {
        return;
    }
    const Ref<UserCharacterData> chara =
        UserDataManager::Current().GetUserCharaData(front[Random::Range(0, Count(front))]);
    if (!chara) {
        return;
    }
    const int charaID = chara->Param()->CharaID();
    const auto& row = CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaID);
    const SoundDefine::Selector selector = SoundUtility::GetCharaSelector(charaID);
    GameSystem::Inst()->VoiceCtrl()->Request(row.m_NamedType, eSoundVoiceListDB::voice_400, selector.m_Selector,
                                             selector.m_Label, false);
}

void QuestState_QuestConfirm::OnDecideNameChange(const std::string& partyName) {
    Request_BattlePartySetName(m_UI->SelectPartyIndex(), partyName, {});
}

void QuestState_QuestConfirm::Request_BattlePartySetName(int partyIndex, const std::string& partyName, Callback<>) {
    const Ref<UserBattlePartyData> party = PartyAt(partyIndex);
    if (!party) {
        return;
    }
    // Kept until the response, so that the local party is renamed only after the server has
    // accepted the name.
    m_RequestPartyName = partyName;
    APIUtility::RequestWithIndicator(
        PlayerRequest::Battlepartysetname({.managedBattlePartyId = party->MngID(), .name = partyName},
                                          Bind(this, &QuestState_QuestConfirm::OnResponse_BattlePartySetName)));
}

void QuestState_QuestConfirm::OnResponse_BattlePartySetName(const Ref<CorvelwwwParam>& param) {
    const auto response = PlayerResponse::Battlepartysetname(param);
    if (!response) {
        return;
    }
    const WWWTypes::ResultCode result = response->GetResult();
    // A forbidden word gets a message of its own, so it is tested ahead of the general failure.
    // Both return before the name window is closed, which leaves it open for another try.
    if (result == WWWTypes::ResultCode::NG_WORD) {
        APIUtility::ShowErrorWindowOk(DatabaseManager::Current().GetTextMessage(eText_MessageDB::NgWordError),
                                      ResultExtension::ToMessageString(result));
        return;
    }
    if (!response->IsSuccess()) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(result));
        return;
    }
    if (const Ref<UserBattlePartyData> party = PartyAt(m_UI->SelectPartyIndex())) {
        party->SetPartyName(m_RequestPartyName);
    }
    m_UI->CloseNameChangeWindow();
}
