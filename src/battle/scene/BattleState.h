#pragma once

// The BattleState family: BattleState, BattleState_Main, BattleState_Result and BattleState_Final, the states of the
// battle scene.

#include "system/scene/GameStateMain.h"

class CorvelwwwParam;
namespace PlayerResponseTypes {
struct Questlogcomplete;
}

class BattleMain;
class BattleResultUI;
class QuestOrderProcess;
namespace QuestDefine {
enum class eReturnLogAdd;
}

/// A state of the battle scene.
class BattleState : public GameStateBase {
public:
    explicit BattleState(BattleMain* owner) : m_Owner(owner) {}

    int GetStateID() const override { return -1; }
    int OnStateUpdate() override { return STAY; }
    /// The story to play after a cleared battle; -1 for none.
    int GetAfterADV() const;

protected:
    /// The scene owns its states.
    BattleMain* m_Owner;
};

/// Starts the battle once the game is ready, and waits until it has finished.
class BattleState_Main : public BattleState {
public:
    enum class eStep { None = -1, First, CacheClearWait, Prepare, Main };

    using BattleState::BattleState;
    int GetStateID() const override;
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;
    eStep Step() const { return m_Step; }

private:
    eStep m_Step = eStep::None;
};

/// Sends the quest's completion, takes the battle down to its characters and shows how it ended.
class BattleState_Result : public BattleState {
public:
    enum class eStep {
        None = -1,
        First,
        Request_Wait,
        RequestPostProcess,
        RequestPostProcess_Wait,
        ResultLoad,
        ResultLoad_Wait,
        ResultPlayIn,
        Result_Wait,
        FriendPropose,
        FriendProposeWait,
        StoreReview,
        StoreReview_AppOpenWait,
        StoreReview_NativeOpenWait,
        LoadOpen,
        LoadOpenWait,
        ResultUnload,
        ResultUnload_Wait,
        FailedTips,
        FailedTipsWait,
        Failed,
        Failed_Wait,
        Transit
    };

    explicit BattleState_Result(BattleMain* owner);
    ~BattleState_Result() override;
    int GetStateID() const override;
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;
    eStep Step() const { return m_Step; }
    /// The completion's answer; true keeps waiting for a retried request.
    void OnResponse_QuestSuccess(const Ref<CorvelwwwParam>& request,
                                 const Ref<PlayerResponseTypes::Questlogcomplete>& response, bool& keepsWaiting);
    void OnResponse_QuestFailed(const Ref<CorvelwwwParam>& request,
                                const Ref<PlayerResponseTypes::Questlogcomplete>& response, bool& keepsWaiting);
    void OnDispose() override;
    /// Puts the party above the result camera's view, in their win poses, each behind its slot's mask.
    void HideCharactersForResult();
    /// Brings the party into the result camera's view, in their slots.
    void ShowCharactersForResult();
    /// Empty until the result screen has been loaded.
    const Handle<BattleResultUI>& ResultUI() const { return m_ResultUI; }

private:
    static constexpr std::array<Vector3, 5> CHARA_POS_IN_RESULT{
        Vector3{-7, -4, 0}, Vector3{-3.5f, -4, 0}, Vector3{0, -4, 0}, Vector3{3.5f, -4, 0}, Vector3{7, -4, 0}};
    static constexpr std::array<float, 5> CHARA_POS_OFFSET_EACH_WIN{-0.3f, -0.25f, 0.0f, 0.45f, -0.7f};
    static constexpr float CHARA_SCALE_IN_RESULT = 6.5f;

    void SendCompletion();
    bool SetupAndPlay_Result();
    void SetResultUIReorderParam();
    void OnClickButton_Reorder();
    void OnOrderSuccess();
    void OnOrderFailed(QuestDefine::eReturnLogAdd result);
    void OpenFriendPropose();
    void OpenStoreReview();
    void PrepareCharactersForResult();
    bool AreCharactersReadyForResult() const;
    void OpenFailedTips();

    eStep m_Step = eStep::None;
    bool m_IsTipsClosed = false;
    Handle<BattleResultUI> m_ResultUI;
    bool m_IsContinuousOnStart = false;
    bool m_IsFirstClearOnStart = false;
    std::unique_ptr<QuestOrderProcess> m_QuestOrderProcess;
};

/// Fades out, has the driver take everything down and goes on to the next scene.
class BattleState_Final : public BattleState {
public:
    enum class eStep { None = -1, First, FadeOut, FadeOut_Wait, Destory, Destory_Wait, End };

    using BattleState::BattleState;
    int GetStateID() const override;
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;
    eStep Step() const { return m_Step; }

private:
    void HandOver();

    eStep m_Step = eStep::None;
};
