#pragma once

#include "data/master/TutorialIds.h"

class CorvelwwwParam;

/// The steps of the opening tutorial; the server calls them step codes.
enum class eTutorialSeq {
    Finish = -1,
    Unplayed,
    SignupComplete_NextIsPresentGet,
    PresentGot_NextIsADVGachaPrevPlay,
    ADVGachaPrevPlayed_NextIsGachaPlay,
    MissingNumber_GachaPlayed_NextIsGachaDecide,
    GachaDecided_NextIsADVGachaAfterPlay,
    ADVGachaAfterPlayed_NextIsADVPrologueIntro1Play,
    ADVPrologueIntro1Played_NextIsADVPrologueIntro2Play,
    ADVPrologueIntro2Played_NextIsQuestLogSet,
    QuestLogSeted_NextIsADVPrologueEnd,
    ADVPrologueEndPlayed
};

enum class eTownTutorialStep {
    None,
    FirstTips,
    BuildContent,
    WaitBuildContent,
    AfterContentTips,
    BuildWeapon,
    WaitBuildWeapon,
    CompleteWeapon,
    BuildMoney,
    WaitBuildMoney,
    CompleteMoney,
    AfterBuffTips,
    EndTips
};

enum class eRoomTutorialStep { None, FirstTips, Buy, MoveTips, EndTips };

/// How far the player has come with the tutorials. The features move the opening's step on themselves.
class TutorialManager : public Tracked {
public:
    /// The pieces of furniture in a new room.
    static constexpr int DEFAULT_ROOMOBJ_NUM = 4;

    /// The tutorial cannot be skipped.
    bool IsSkip() const { return false; }
    void SetIsSkip(bool /*isSkip*/) {}
    /// The rest stays until the next login.
    void ForceResetOnReturnTitle() { ClearRequestTips(); }

    // The opening.

    bool IsFinishedTutorialSeq() const { return m_TutorialSeq == eTutorialSeq::Finish; }
    eTutorialSeq GetTutoarialSeq() const { return m_TutorialSeq; }
    void SetTutoarialSeq(eTutorialSeq seq) { m_TutorialSeq = seq; }
    void SetTutoarialSeq(int seq) { m_TutorialSeq = static_cast<eTutorialSeq>(seq); }
    /// Gives the new step.
    eTutorialSeq ApplyNextTutorialSeq();
    /// Calls back after a refusal too.
    void Request_TutorialFinish(Callback<> onComplete);
    /// Fetches the parties and favourites that the server has made of the first characters.
    void Request_UpdateAfterTutorialGacha(Callback<> onComplete);
    /// Fetches the quests, selects the first one and orders it.
    void Request_TutorialQuest(Callback<> onComplete);

    // Tips.

    const std::vector<eTutorialTipsListDB>& GetOccurredTipsIDs() const { return m_OccurredTipsIDs; }
    void SetTipsIDs(const std::vector<int>& ids);
    void AddOccurredTipsID(eTutorialTipsListDB id);
    bool IsOccurredTips(eTutorialTipsListDB id) const { return Contains(m_OccurredTipsIDs, id); }
    bool GetRequestTipsBonusCraft() const { return m_RequestTipsBonusCraft; }
    void SetRequestTipsBonusCraft(bool isRequested) { m_RequestTipsBonusCraft = isRequested; }
    void ClearRequestTips() { m_RequestTipsBonusCraft = false; }

    /// `onComplete` runs when it has been closed and, if its row asks for that, reported to the server.
    void OpenTipsWindow(eTutorialTipsListDB id, Callback<> onComplete = {}, Callback<> onOpened = {});
    // These two answer whether they opened it; if not, nothing is called.
    bool OpenTipsWindowIfNotOccurred(eTutorialTipsListDB id, Callback<> onComplete = {}, Callback<> onOpened = {});
    bool OpenTipsWindow_OptionMap(bool ifNotOccurred, int eventQuestType, Callback<> onComplete = {},
                                  Callback<> onOpened = {});
    /// Marks a tip as seen without showing it. Calls back on success only.
    void Request_TutorialTipsAdd(int tipsid, Callback<> onResponse);

    // The town and the room. Calc works the step out from the tips seen and what is built, and keeps it.

    eTownTutorialStep CalcTownTutorialStep() { return m_TownTutorialStep = TownStepNow(); }
    eTownTutorialStep GetTownTutorialStep() const { return m_TownTutorialStep; }
    void SetTownTutorialStep(eTownTutorialStep step) { m_TownTutorialStep = step; }
    bool IsTownTutorial() const { return m_TownTutorialStep != eTownTutorialStep::None; }
    eRoomTutorialStep CalcRoomTutorialStep() { return m_RoomTutorialStep = RoomStepNow(); }
    eRoomTutorialStep GetRoomTutorialStep() const { return m_RoomTutorialStep; }
    void SetRoomTutorialStep(eRoomTutorialStep step) { m_RoomTutorialStep = step; }
    bool IsRoomTutorial() const { return m_RoomTutorialStep != eRoomTutorialStep::None; }
    /// Whether some building is unopened and still under construction.
    bool IsBuilding() const;
    bool IsNotAllOpen() const;

private:
    void OnCloseTipsWindow();
    void SendTip(void (TutorialManager::*onResponse)(const Ref<CorvelwwwParam>&));
    void OnResponse_TipClosed(const Ref<CorvelwwwParam>& request);
    void OnResponse_TutorialTipsAdd(const Ref<CorvelwwwParam>& request);
    void OnResponse_TutorialFinish(const Ref<CorvelwwwParam>& request);
    void OnResponse_BattleParties(const Ref<CorvelwwwParam>& request);
    void OnResponse_FieldParty(const Ref<CorvelwwwParam>& request);
    void OnResponse_Favorites(const Ref<CorvelwwwParam>& request);
    void OrderTutorialQuest();
    eTownTutorialStep TownStepNow() const;
    eRoomTutorialStep RoomStepNow() const;

    eTutorialSeq m_TutorialSeq = eTutorialSeq::Finish;
    std::vector<eTutorialTipsListDB> m_OccurredTipsIDs;
    /// Of the latest window or request.
    eTutorialTipsListDB m_CurrentTutorialTipsID{};
    bool m_RequestTipsBonusCraft = false;
    eTownTutorialStep m_TownTutorialStep = eTownTutorialStep::None;
    eRoomTutorialStep m_RoomTutorialStep = eRoomTutorialStep::None;

    Callback<> OnCompleteTutorialTipsWindow;
    Callback<> m_OnResponseTutorialTipsAdd;
    Callback<> m_OnComplete_TutorialFinish;
    Callback<> m_OnComplete_UpdateAfterTutorialGacha;
    Callback<> m_OnComplete_TutorialQuest;
};
