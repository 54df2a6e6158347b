/*
 * Runs the training screen as a sequence of steps driven by Update, with callbacks from the panels
 * and from the server in between. Open shows the party list and starts the steps: wait for the
 * loading view, play unlocks, then stay in Main until something asks to leave. A click on a party
 * stores its index in m_SelectedPartyIndex, and the later callbacks find their slot through it.
 * Orders, completions and cancels go to TrainingManager, whose answers come back in the OnResponse
 * methods. One result view serves both the ready page and the results, so its order callback is
 * set again before each use.
 */
#include "training/ui/TrainingUI.h"

#include "assets/sound/VoiceController.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/TutorialIds.h"
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "net/APIUtility.h"
#include "platform/core/Random.h"
#include "shop/store/gem/GemShopPlayer.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/Unlock.h"
#include "training/TrainingUtility.h"
#include "training/ui/TrainingConfirmWindow.h"
#include "training/ui/TrainingContentList.h"
#include "training/ui/TrainingEditWindow.h"
#include "training/ui/TrainingPartyInfoList.h"
#include "training/ui/TrainingResultUI.h"
#include "training/ui/TrainingSubInfo.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/widgets/pictures/GuidePictures.h"

FIELDS(TrainingUI, m_NaviNpcCharaId, m_imgNavi, m_PartyList, m_SubInfo, m_Edit, m_ContentList, m_Confirm, m_ResultUI,
       m_mainUIGroup, m_BG);
// m_BG is left out here because a screen may lack it; Open tests it before use.
REQUIRED(TrainingUI, m_imgNavi, m_PartyList, m_SubInfo, m_Edit, m_ContentList, m_Confirm, m_ResultUI, m_mainUIGroup);
METHODS(TrainingUI, GotoDefault, GotoGlobalShortcut, GotoADV, GotoCharaQuest, GotoReOpen, OnClickCompleteAll);
ENUM(TrainingUI::eTransit, Default, GlobalShortcut, ADV, CharaQuest, ReOpen);

namespace {

using TrainingDefine::eCancelResult;
using TrainingDefine::eCompleteResult;
using TrainingDefine::eOrderResult;
using eShortCutButton = GlobalUI::eShortCutButton;

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

VoiceController& Voices() {
    return *GameSystem::Inst()->VoiceCtrl();
}

CommonMessageWindow& Window() {
    return *GameSystem::Inst()->CmnMsgWindow();
}

const std::string& Message(eText_MessageDB id) {
    return GameSystem::Inst()->DbMng()->GetTextMessage(id);
}

} // namespace

TrainingManager& TrainingUI::TrainingMng() {
    return *GameSystem::Inst()->TrainingMng();
}

// The running screen is looked up through the manager. When there is none, the panel is still
// opened or closed on its own.
void TrainingUI::ShowWithScreen(UIGroup& panel, bool isShown) {
    const Handle<TrainingUI>& screen = TrainingMng().GetTrainingUI();
    if (isShown) {
        panel.Open();
        if (screen) {
            screen->mainUIGroup()->Open();
        }
        return;
    }
    panel.Close();
    if (screen) {
        screen->mainUIGroup()->Close();
    }
}

// Looked up anew on each call, because the slot can change between a click and the answer to a
// window. The result may be null, also while no party has been picked and the index is -1, so
// callers test it first.
Ref<TrainingManager::SlotData> TrainingUI::SelectedSlot() const {
    return TrainingMng().GetSlotDataAt(m_SelectedPartyIndex);
}

void TrainingUI::Setup() {
    m_ResultUI->Init();
}

void TrainingUI::Open() {
    Header()->Open();
    Header()->SetSceneInfo(eBackButtonIconType::Home, eSceneInfo::Training);
    m_imgNavi->Apply(m_NaviNpcCharaId);
    m_ContentList->SetTab();
    m_ContentList->SetData();
    m_SubInfo->SetCompleteAllBtnCallback(Bind(this, &TrainingUI::OnClickCompleteAll));
    // The view's end is what brings the player back to the party list, after an order as well as
    // after a result.
    m_ResultUI->OnEnd() += Bind(this, &TrainingUI::OnClosedResultUI);
    // Passing true sets the step to Top_In; until then Update has nothing to do.
    ReturnToPartyInfo(true);
    m_mainUIGroup->Open();
    if (m_BG) {
        m_BG->PlayIn();
    }
}

void TrainingUI::Update() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::Top_In: UpdateTopIn(); break;
    case eStep::Unlock: UpdateUnlock(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::End: break;
    }
}

void TrainingUI::UpdateTopIn() {
    // The result view is part of the condition because OnClosedResultUI also returns to this step.
    // Unlocks wait until that view is hidden and so don't play over it.
    if (!GameSystem::Inst()->GetLoadingUI()->IsComplete() || m_ResultUI->State() != UIGroup::eState::Hide) {
        return;
    }
    GameSystem::Inst()->GetUnlock()->Play(Unlock::eStartPoint::CharaADV, false, false);
    m_Step = eStep::Unlock;
}

// Waits for the unlock playback, then either leaves for the scene it asks for or makes the party
// list ready for use. The back button gets its callback here, after the unlocks are done.
void TrainingUI::UpdateUnlock() {
    const Ref<Unlock>& unlock = GameSystem::Inst()->GetUnlock();
    if (unlock->IsPlaying()) {
        return;
    }
    // The step must move to Main before the Goto calls: they just set m_IsPlayout, and it is
    // UpdateMain that turns this into End.
    m_Step = eStep::Main;
    switch (unlock->GetResult()) {
    case Unlock::eResult::Success_GotoCharaQuest: GotoCharaQuest(); return;
    case Unlock::eResult::Success_GotoADV: GotoADV(); return;
    default: break;
    }
    Header()->SetBackButtonCallBack(Bind(this, &TrainingUI::OnClickBackButton));
    GameSystem::Inst()->TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::FIRST_TRAINING);
    // Runs what OnResponseTrainingStart and OnResponseComplete have reserved, now that the party
    // list is back.
    GameSystem::Inst()->MissionMng()->ExecuteReserveGetAll();
    // Hands the reserved voice over to UpdateMain, which plays it on its next pass.
    m_RequestedTiskeVoiceType = m_ReserveTiskeVoiceType;
}

void TrainingUI::UpdateMain() {
    UserDataManager::Current().SetNoticeTrainingCount(TrainingMng().GetPreCompCount());
    // Tested before the voices, so that a screen about to close doesn't start one.
    if (m_IsPlayout) {
        m_Step = eStep::End;
        return;
    }
    switch (m_RequestedTiskeVoiceType) {
    case eRequestTiskeVoice::First: RequestTrainingVoice_Top(); break;
    case eRequestTiskeVoice::GotItem: RequestTrainingVoice_Complete(false); break;
    case eRequestTiskeVoice::GotRareItem: RequestTrainingVoice_Complete(true); break;
    // Returns without clearing the reserve. While a result is on show nothing is requested but
    // GotItem may already be reserved; clearing it here would lose that voice before UpdateUnlock
    // picks it up.
    case eRequestTiskeVoice::None: return;
    }
    m_ReserveTiskeVoiceType = m_RequestedTiskeVoiceType = eRequestTiskeVoice::None;
}

// Leaving takes two stages: this notes the target and blocks input, and UpdateMain then sets the
// step to End. A call during Top_In or Unlock therefore takes effect once Main is reached. If it
// is called twice, the later target wins.
void TrainingUI::_GotoMenuEnd(eTransit transit) {
    m_Transit = transit;
    // Inactive groups are included, so that a panel shown afterwards doesn't take input either.
    for (const Handle<UIGroup>& group : GetComponentsInChildren<UIGroup>(Inactive::Include)) {
        group->SetEnableInput(false);
    }
    m_IsPlayout = true;
}

// Voices.

void TrainingUI::RequestTrainingVoice_Top() {
    m_VoiceReqID = Voices().Request(eSoundVoiceControllListDB::Tesk_in, -1, -1, -1, false).m_UniqueID;
}

void TrainingUI::RequestTrainingVoice_Complete(bool isRareItem) {
    static const std::array<std::string, 2> COMMON_CUES = {"voice_208", "voice_214"};
    // The conditional makes a string of its own in both cases, and the const reference keeps it
    // alive to the end of the method. The index relies on Random::Range leaving out its upper
    // bound: 0 or 1 for the two cues.
    const std::string& cue = isRareItem ? std::string("voice_216") : COMMON_CUES[Random::Range(0, 2)];
    m_VoiceReqID = Voices().Request(eSoundCueSheetDB::Voice_Original_004, cue, true);
}

// Lets one random member of the ordered parties speak. Empty places (-1) and characters that the
// user data doesn't know are passed over, so a request with members 5, -1 and 7 gives at most two
// candidates. With no candidate an earlier voice plays on.
void TrainingUI::RequestTrainingVoice_Order(const RequestList& requestList) {
    std::vector<eCharaNamedType> persons;
    for (const auto& request : requestList) {
        for (const int64_t member : request.managedCharacterIds) {
            const Ref<UserCharacterData> chara =
                member == -1 ? nullptr : UserDataManager::Current().GetUserCharaData(member);
            if (chara) {
                persons.push_back(chara->Param()->NamedType());
            }
        }
    }
    if (persons.empty()) {
        return;
    }
    // An order voice that is still playing is cut off, so that two quick orders don't talk over
    // each other.
    if (m_OrderVoiceReqID != -1 && Voices().IsPlaying(m_OrderVoiceReqID)) {
        Voices().StopRequest(m_OrderVoiceReqID);
    }
    m_OrderVoiceReqID =
        Voices().Request(persons[Random::Range(0, Count(persons))], eSoundVoiceListDB::voice_009, {}, {}, false);
}

void TrainingUI::StopTrainingVoice() {
    // The ID is reset as it is used, so a second call does nothing. The order voice has its own ID
    // and is not stopped here.
    if (m_VoiceReqID != -1) {
        Voices().StopRequest(std::exchange(m_VoiceReqID, -1));
    }
}

// Views and the back button.

void TrainingUI::ActivatePartyInfo() {
    // The two lists share the screen, so one is emptied and switched off before the other is
    // switched on. Opening the party list again also hands it its three callbacks anew.
    m_ContentList->ListClear();
    m_ContentList->GetNode()->SetActive(false);
    m_PartyList->GetNode()->SetActive(true);
    m_PartyList->Open(Bind(this, &TrainingUI::OnClickComplete), Bind(this, &TrainingUI::PartySelectInOrder),
                      Bind(this, &TrainingUI::PartySelect));
    m_SubInfo->SetCharaTalkMode();
    m_LocalState = eLocalState::TOP;
}

void TrainingUI::ActivateContentsList() {
    // The header entry is filed under the state being left, which is TOP when a party is picked
    // from the party list. ReturnToPartyInfo looks for it under that key, so m_LocalState may
    // change only after this line.
    m_dicSceneInfoStack[m_LocalState] = Header()->AddSceneInfoStack(eBackButtonIconType::Back, eSceneInfo::Training);
    m_PartyList->GetNode()->SetActive(false);
    m_ContentList->GetNode()->SetActive(true);
    m_ContentList->Open(m_SelectedPartyIndex, Bind(this, &TrainingUI::TrainingSelect));
    // Puts the list back where the slot remembers it. With a remembered training, say 12, the list
    // scrolls to 12 and the memory is set to -1; the next time -1 is below 1, so the remembered
    // tab is opened instead.
    if (const auto slot = SelectedSlot()) {
        auto& memory = slot->m_scrlPosBuf;
        if (memory.m_oldTrainingID < 1) {
            m_ContentList->ChangeTab(memory.m_buffTab);
        } else {
            m_ContentList->SetScrollPosFromTrainingID(memory.m_oldTrainingID);
            memory.m_oldTrainingID = -1;
        }
    }
    m_SubInfo->SetPartyInfoMode(m_SelectedPartyIndex, Bind(this, &TrainingUI::CB_Edit));
    m_LocalState = eLocalState::TrainingList;
}

// Goes back to the party list and takes the header entry of the training list away, if there is
// one. On the first Open there is none. With isUnlockStart the steps run again from Top_In, which
// plays unlocks, reserved missions and the reserved voice; a plain step back leaves them out.
void TrainingUI::ReturnToPartyInfo(bool isUnlockStart) {
    if (const auto* entry = m_dicSceneInfoStack.Find(eLocalState::TOP); entry && *entry) {
        Header()->RemoveSceneInfoStack(*entry);
        m_dicSceneInfoStack.Remove(eLocalState::TOP);
    }
    ActivatePartyInfo();
    if (isUnlockStart) {
        m_Step = eStep::Top_In;
    }
}

// Handles both the back button and the header's shortcuts. A shortcut to training while the party
// list is showing leads nowhere new, so its selection is just reset; from the training list the
// same shortcut leaves the scene.
void TrainingUI::OnClickBackButton(bool isCallFromShortCut) {
    if (isCallFromShortCut) {
        if (Header()->SelectedShortCutButton() == eShortCutButton::Training && m_LocalState == eLocalState::TOP) {
            Header()->ResetSelectedShortCut();
            return;
        }
        GotoGlobalShortcut();
        return;
    }
    // Back from the training list goes one level up; from the party list it leaves the screen.
    if (m_LocalState == eLocalState::TrainingList) {
        ReturnToPartyInfo(false);
        return;
    }
    GotoDefault();
}

// Choosing and ordering.

void TrainingUI::PartySelect(int index) {
    m_SelectedPartyIndex = index;
    ActivateContentsList();
}

void TrainingUI::PartySelectInOrder(int index) {
    // For a party that is already training: the party list stays, and the side panel offers to
    // cancel or to complete at once. The index is stored first because both callbacks read it
    // later.
    m_SelectedPartyIndex = index;
    m_PartyList->ResetSelectedParty();
    m_SubInfo->SelectPartyInOrderMode(index, Bind(this, &TrainingUI::CB_Retire), Bind(this, &TrainingUI::CB_Skip));
    // A training without a gem price cannot be completed at once.
    const auto slot = SelectedSlot();
    m_SubInfo->SetSkipInteractable(slot && slot->m_TrainingData.IsAvailableSkipGem());
}

void TrainingUI::TrainingSelect(int trainingID) {
    ActivateTrainingReadyInfo(trainingID);
}

// Opens the result view as the page shown before an order. The callback is set each time, since
// ActivateTrainingResultInfo binds the same view to OnClickReStart.
void TrainingUI::ActivateTrainingReadyInfo(int trainingID) {
    m_SelectedTrainingID = trainingID;
    m_ResultUI->SetOrderCallback(Bind(this, &TrainingUI::OnClickOrder));
    m_ResultUI->ClearResultUIData();
    m_ResultUI->SetupReady(m_SelectedPartyIndex, trainingID);
    m_ResultUI->PlayIn();
}

void TrainingUI::CB_Edit() {
    m_Edit->SetData(m_SelectedPartyIndex, Bind(this, &TrainingUI::CB_PartyEditDecide));
    m_Edit->Open();
}

// Writes the new members into the slot; nothing is sent to the server from here. The side panel is
// redrawn even if the slot was not found.
void TrainingUI::CB_PartyEditDecide(const std::vector<int64_t>& partyList) {
    if (const auto slot = SelectedSlot()) {
        slot->m_CharaMngIDs = partyList;
    }
    m_SubInfo->SetPartyInfo(m_SelectedPartyIndex, true);
}

void TrainingUI::OnClickOrder(const RequestList& requestList) {
    // The voice starts with the click and doesn't wait for the server's answer.
    RequestTrainingVoice_Order(requestList);
    TrainingMng().Request_Order(requestList, Bind(this, &TrainingUI::OnResponseTrainingStart), true);
}

void TrainingUI::ShowCommunicationError(const std::string& errMsg, Callback<int> onClosed) {
    Window().Open(CommonMessageWindow::eType::OK, APIUtility::ERROR_TITLE, errMsg, "", std::move(onClosed));
}

// An order outside the training's period restarts the scene once the message is closed. Otherwise
// the view plays out, and OnClosedResultUI takes care of the way back to the party list.
void TrainingUI::OnResponseTrainingStart(eOrderResult result, const std::string& errMsg) {
    if (result == eOrderResult::OutOfPeriod) {
        ShowCommunicationError(errMsg, Bind(this, [this](int) { GotoReOpen(); }));
        return;
    }
    m_ResultUI->PlayOut();
    // Only reserved here; UpdateUnlock carries it out when the party list has returned.
    GameSystem::Inst()->MissionMng()->ReserveGetAll(false);
}

// Completing.

void TrainingUI::OnClickComplete(int index) {
    // Stored before the slot is looked up, since SelectedSlot reads it. The slot is tested because
    // this also runs when the box of ShowAlreadyComplete closes, by which time the order may be
    // gone.
    m_SelectedPartyIndex = index;
    const auto slot = SelectedSlot();
    if (!slot || !slot->IsOrder()) {
        return;
    }
    m_flgCompleteAll = false;
    // The false marks an ordinary completion; OnConfirmSkip sends true to complete with gems.
    TrainingMng().Request_Complete({{slot->m_OrderMngID, false}}, Bind(this, &TrainingUI::OnResponseComplete), true);
}

// Sends all finished orders in one request. A slot counts when it has an order and that order's
// time is up: with orders in slots 0 and 2 and just slot 2 finished, one entry is sent. With none
// finished there is no request.
void TrainingUI::OnClickCompleteAll() {
    std::vector<TrainingManager::TrainingCompleteData> finished;
    for (const auto& slot : TrainingMng().GetSlotList()) {
        if (slot->IsOrder() && slot->IsPreComplete()) {
            finished.emplace_back(slot->m_OrderMngID, false);
        }
    }
    if (finished.empty()) {
        return;
    }
    m_flgCompleteAll = true;
    TrainingMng().Request_Complete(finished, Bind(this, &TrainingUI::OnResponseComplete), true);
}

// Shared by single completions, the button for all and, through OnResponseSkip, completion by gem.
// After a failure m_flgCompleteAll may still be set, which does no harm because each sender sets
// it again before its request.
void TrainingUI::OnResponseComplete(eCompleteResult result, const std::string& errMsg) {
    switch (result) {
    case eCompleteResult::Success:
        ActivateTrainingResultInfo();
        GameSystem::Inst()->MissionMng()->ReserveGetAll(false);
        break;
    case eCompleteResult::AlreadyCompleted:
        // A completion that the server has already made cannot be made again: asking anew would loop, and after
        // the button for all no single party is meant. The scene starts again with the server's slots.
        Window().Open(CommonMessageWindow::eType::OK, eText_MessageDB::TrainingAlreadyFinishTitle,
                      eText_MessageDB::TrainingAlreadyFinish, Bind(this, [this](int) { GotoReOpen(); }));
        break;
    default: ShowCommunicationError(errMsg); break;
    }
}

// For a skip or a cancel that comes too late. Closing the box completes the order in the ordinary
// way, without gems, for the party selected at that moment.
void TrainingUI::ShowAlreadyComplete() {
    Window().Open(CommonMessageWindow::eType::OK, Message(eText_MessageDB::TrainingAlreadyFinishTitle),
                  Message(eText_MessageDB::TrainingAlreadyFinish), "",
                  Bind(this, [this](int) { OnClickComplete(m_SelectedPartyIndex); }));
}

// Copies the manager's results into the result view, one stack entry per result, and shows them.
// It also picks the voice for the return to the party list: one rare item in any of the results is
// enough for the rare one.
void TrainingUI::ActivateTrainingResultInfo() {
    m_ResultUI->SetOrderCallback(Bind(this, &TrainingUI::OnClickReStart));
    m_ResultUI->ClearResultUIData();
    bool isRare = false;
    const TrainingManager& manager = TrainingMng();
    for (int index = 0; index < manager.GetResultCount(); ++index) {
        const TrainingManager::OrderResult& result = *manager.GetResult(index);
        std::vector<TrainingResultCharaArg> charaArgs;
        for (const auto& member : result.m_CharaDatas) {
            if (member.m_IsAvailable && member.m_MngID != -1) {
                charaArgs.emplace_back(member.m_MngID, member.m_BeforeLv, member.m_BeforeExp, member.m_AfterLv,
                                       member.m_AfterExp, member.m_BeforeFriendship, member.m_BeforeFriendshipExp,
                                       member.m_AfterFriendship, member.m_AfterFriendshipExp);
            } else {
                // An empty argument keeps the place of a missing member, so that the others stay
                // in position: three places with the middle one empty still give three arguments.
                // Items without an ID are dropped instead.
                charaArgs.emplace_back();
            }
        }
        std::vector<TrainingResultItemArg> itemArgs;
        for (const auto& item : result.m_RewardItemDatas) {
            if (item.m_ItemID != -1) {
                itemArgs.push_back({item.m_ItemID, item.m_Num});
            }
        }
        m_ResultUI->StackResultData(result.m_slotID, result.m_trainingID, std::move(charaArgs), std::move(itemArgs),
                                    result.m_RewardCharaExp, result.m_RewardFriendship, result.m_RewardGold,
                                    result.m_RewardMRLPoint, manager.GetResultOverMRLPoint(), result.m_RewardFirstGem);
        isRare = isRare || result.IsExistRareDispItem();
    }
    m_ResultUI->PlayInResult(m_flgCompleteAll);
    // Reset after PlayInResult has received it, so the flag covers one answer only.
    m_flgCompleteAll = false;
    m_ReserveTiskeVoiceType = isRare ? eRequestTiskeVoice::GotRareItem : eRequestTiskeVoice::GotItem;
}

void TrainingUI::OnClosedResultUI() {
    using eBtn = TrainingResultUI::eBtn;
    const eBtn decided = m_ResultUI->DecidedBtn();
    // Cancelling the ready page changes nothing: the training list behind it stays as it was.
    if (decided == eBtn::None || decided == eBtn::Ready_Cancel) {
        return;
    }
    ReturnToPartyInfo(true);
    if (decided == eBtn::Result_ReStart) {
        // The order voice has just played.
        m_ReserveTiskeVoiceType = eRequestTiskeVoice::None;
    }
}

// Repeats the trainings just completed, as far as they can be paid for. If all can, they are
// ordered at once; if some can, the player is asked first; if none can, a message closes the
// result view.
void TrainingUI::OnClickReStart(const RequestList& requestList) {
    int64_t gold = 0;
    int64_t points = 0;
    const RequestList unpayable = TrainingUtility::CheckTrainingRestart(requestList, gold, points);
    RequestList payable;
    // Payable is what remains after taking out the refused requests, matched by slot and training
    // together. With requests for slots 0, 1 and 2 and slot 1 refused, 0 and 2 remain in their
    // order.
    std::ranges::copy_if(requestList, std::back_inserter(payable), [&](const auto& request) {
        return std::ranges::none_of(unpayable, [&](const auto& out) {
            return out.slotId == request.slotId && out.trainingId == request.trainingId;
        });
    });
    if (unpayable.empty()) {
        OnClickOrder(payable);
        return;
    }
    if (!payable.empty()) {
        m_Confirm->SetDataReStart(unpayable, payable, Bind(this, &TrainingUI::OnConfirmReStart), gold, points);
        m_Confirm->Open();
        return;
    }
    Window().Open(CommonMessageWindow::eType::OK, eText_MessageDB::TrainingFailedReStartTitle,
                  eText_MessageDB::TraininingAllFailedReStartMessage,
                  Bind(this, [this](int) { m_ResultUI->PlayOut(); }));
}

// The request list here is what the window hands back. Declining closes the result view, which
// leads to the party list without a new order.
void TrainingUI::OnConfirmReStart(int answer, const RequestList& requestList) {
    if (answer == CommonMessageWindow::ANSWER_YES) {
        OnClickOrder(requestList);
    } else {
        m_ResultUI->PlayOut();
    }
}

// Completing at once, and cancelling.

void TrainingUI::CB_Skip() {
    m_Confirm->SetDataSkip(m_SelectedPartyIndex, Bind(this, &TrainingUI::OnConfirmSkip));
    m_Confirm->Open();
}

void TrainingUI::OnConfirmSkip(int answer) {
    // All conditions are tested again on the answer, since the order may have ended or changed
    // while the window was open.
    const auto slot = SelectedSlot();
    if (answer != CommonMessageWindow::ANSWER_YES || !slot || !slot->IsOrder() ||
        !slot->m_TrainingData.IsAvailableSkipGem()) {
        return;
    }
    // Comes before the gem check, so that a training whose time has run out is completed without
    // paying.
    if (slot->IsPreComplete()) {
        ShowAlreadyComplete();
        return;
    }
    if (UserDataManager::Current().GetUserData()->IsShortOfGem(slot->m_TrainingData.m_SkipGem)) {
        Window().Open(CommonMessageWindow::eType::YES_NO, eText_MessageDB::TrainingIsShortOfGemTitle,
                      eText_MessageDB::TrainingIsShortOfGem, Bind(this, [](int button) {
                          // Yes just opens the shop. The skip is not resumed afterwards; the
                          // player has to choose it again.
                          if (button == CommonMessageWindow::ANSWER_YES) {
                              GemShopPlayer::Inst()->Open();
                          }
                      }));
        return;
    }
    m_flgCompleteAll = false;
    TrainingMng().Request_Complete({{slot->m_OrderMngID, true}}, Bind(this, &TrainingUI::OnResponseSkip), true);
}

// Differs from OnResponseComplete in one case: an order that finished in the meantime is completed
// normally here, where the other restarts the scene.
void TrainingUI::OnResponseSkip(eCompleteResult result, const std::string& errMsg) {
    if (result == eCompleteResult::AlreadyCompleted) {
        // The time ran out meanwhile: the order is completed as any other.
        ShowAlreadyComplete();
        return;
    }
    OnResponseComplete(result, errMsg);
}

void TrainingUI::CB_Retire() {
    m_Confirm->SetDataRetire(m_SelectedPartyIndex, Bind(this, &TrainingUI::OnConfirmRetire));
    m_Confirm->Open();
}

void TrainingUI::OnConfirmRetire(int answer) {
    const auto slot = SelectedSlot();
    if (answer != CommonMessageWindow::ANSWER_YES || !slot || !slot->IsOrder()) {
        return;
    }
    // A finished training is not cancelled, which would give up its reward; it is completed
    // instead.
    if (slot->IsPreComplete()) {
        ShowAlreadyComplete();
        return;
    }
    TrainingMng().Request_Cancel(slot->m_OrderMngID, Bind(this, &TrainingUI::OnResponseRetire), true);
}

void TrainingUI::OnResponseRetire(eCancelResult result, const std::string& errMsg) {
    switch (result) {
    // The party list is just opened again in place. The cancel started from that list, so there is
    // no header entry to remove and no reason to play unlocks.
    case eCancelResult::Success: ActivatePartyInfo(); break;
    case eCancelResult::AlreadyCompleted: ShowAlreadyComplete(); break;
    default: ShowCommunicationError(errMsg); break;
    }
}
