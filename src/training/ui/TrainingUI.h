/*
 * Holds the training screen's state and the handles of its panels. The scene that runs it calls
 * Setup and Open, asks IsMenuEnd until it is true, reads GetTransit and finally calls Release. The
 * enums divide the state: how far the screen has come, which list is showing, where to go next and
 * which voice is due. Panels, windows and server answers act on this state through callbacks, with
 * the selected party index linking one to the next.
 */
#pragma once

#include "training/TrainingManager.h"
#include "ui/framework/overlays/GlobalUI.h"

class AnimUIPlayer;
class NpcIllust;
class TrainingConfirmWindow;
class TrainingContentList;
class TrainingEditWindow;
class TrainingPartyInfoList;
class TrainingResultUI;
class TrainingSubInfo;
class UIGroup;
enum class eNpc;

/// The training screen: the party list, a party's list of trainings, the ready and result views and the windows over
/// them. It sends the orders, completions and cancels, and ends with where the scene goes next.
class TrainingUI : public Component {
    COMPONENT(TrainingUI, Component);

public:
    // Runs from Top_In to End, but goes back to Top_In whenever a closed result view returns to
    // the party list.
    enum class eStep { None = -1, Top_In, Unlock, Main, End };
    // Also the key under which header entries are kept in m_dicSceneInfoStack.
    enum class eLocalState { None = -1, TOP, TrainingList };
    enum class eTransit { Default, GlobalShortcut, ADV, CharaQuest, ReOpen };
    enum class eRequestTiskeVoice { None = -1, First, GotItem, GotRareItem };
    using RequestList = std::vector<TrainingManager::TrainingRequestData>;

    static TrainingManager& TrainingMng();
    /// Opens or closes a panel together with the running screen's main panel, as the character picker comes and goes.
    static void ShowWithScreen(UIGroup& panel, bool isShown);

    void Setup();
    void Open();
    // Turns true an Update after a Goto call at the earliest, and not before the unlocks are over.
    bool IsMenuEnd() const { return m_Step == eStep::End; }
    // Means something only once IsMenuEnd is true; before that it may just be the default.
    eTransit GetTransit() const { return m_Transit; }
    void Release() { StopTrainingVoice(); }
    const Handle<UIGroup>& mainUIGroup() const { return m_mainUIGroup; }
    eLocalState LocalState() const { return m_LocalState; }
    int SelectedPartyIndex() const { return m_SelectedPartyIndex; }

    void GotoDefault() { _GotoMenuEnd(eTransit::Default); }
    void GotoGlobalShortcut() { _GotoMenuEnd(eTransit::GlobalShortcut); }
    void GotoADV() { _GotoMenuEnd(eTransit::ADV); }
    void GotoCharaQuest() { _GotoMenuEnd(eTransit::CharaQuest); }
    void GotoReOpen() { _GotoMenuEnd(eTransit::ReOpen); }
    void OnClickBackButton(bool isCallFromShortCut);

    // The panels' callbacks.
    void PartySelect(int index);
    void PartySelectInOrder(int index);
    void OnClickComplete(int index);
    void TrainingSelect(int trainingID);
    void CB_Edit();
    void CB_Retire();
    void CB_Skip();
    void OnClickCompleteAll();
    void CB_PartyEditDecide(const std::vector<int64_t>& partyList);
    void OnConfirmRetire(int answer);
    void OnConfirmSkip(int answer);
    void OnConfirmReStart(int answer, const RequestList& requestList);
    void OnClickOrder(const RequestList& requestList);
    void OnClickReStart(const RequestList& requestList);
    void OnClosedResultUI();

private:
    void Update() override;
    void UpdateTopIn();
    void UpdateUnlock();
    void UpdateMain();
    // The common end of the Goto methods; it blocks input and leaves the change of step to
    // UpdateMain.
    void _GotoMenuEnd(eTransit transit);

    void RequestTrainingVoice_Top();
    void RequestTrainingVoice_Complete(bool isRareItem);
    void RequestTrainingVoice_Order(const RequestList& requestList);
    void StopTrainingVoice();

    void ActivatePartyInfo();
    void ActivateContentsList();
    void ReturnToPartyInfo(bool isUnlockStart);
    void ActivateTrainingReadyInfo(int trainingID);
    void ActivateTrainingResultInfo();
    void ShowAlreadyComplete();
    void ShowCommunicationError(const std::string& errMsg, Callback<int> onClosed = {});
    // May return null.
    Ref<TrainingManager::SlotData> SelectedSlot() const;

    void OnResponseTrainingStart(TrainingDefine::eOrderResult result, const std::string& errMsg);
    void OnResponseComplete(TrainingDefine::eCompleteResult result, const std::string& errMsg);
    void OnResponseSkip(TrainingDefine::eCompleteResult result, const std::string& errMsg);
    void OnResponseRetire(TrainingDefine::eCancelResult result, const std::string& errMsg);

    eNpc m_NaviNpcCharaId{};
    Handle<NpcIllust> m_imgNavi;
    Handle<TrainingPartyInfoList> m_PartyList;
    Handle<TrainingSubInfo> m_SubInfo;
    Handle<TrainingEditWindow> m_Edit;
    Handle<TrainingContentList> m_ContentList;
    Handle<TrainingConfirmWindow> m_Confirm;
    Handle<TrainingResultUI> m_ResultUI;
    Handle<UIGroup> m_mainUIGroup;
    // Optional, unlike the other handles.
    Handle<AnimUIPlayer> m_BG;
    // Windows and server answers read this when they come back, not when they were started, so it
    // must keep pointing at the party they are about.
    int m_SelectedPartyIndex = -1;
    int m_SelectedTrainingID = -1;
    eStep m_Step = eStep::None;
    eLocalState m_LocalState = eLocalState::None;
    // Has an entry under TOP while the training list is open; ReturnToPartyInfo removes it.
    OrderedMap<eLocalState, Ref<GlobalUI::SceneInfoStack>> m_dicSceneInfoStack;
    eTransit m_Transit = eTransit::Default;
    // A request to leave, which UpdateMain turns into the End step.
    bool m_IsPlayout = false;
    /// For the next return to the party list.
    eRequestTiskeVoice m_ReserveTiskeVoiceType = eRequestTiskeVoice::First;
    // The voice UpdateMain is to play next, taken over from the reserve once the unlocks are done.
    eRequestTiskeVoice m_RequestedTiskeVoiceType = eRequestTiskeVoice::None;
    // -1 means that there is nothing to stop. Order voices are tracked apart, so that Release
    // leaves them playing.
    int m_VoiceReqID = -1;
    int m_OrderVoiceReqID = -1;
    /// The completion in flight came from the button for all.
    bool m_flgCompleteAll = false;
};
