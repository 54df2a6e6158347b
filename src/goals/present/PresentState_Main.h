#pragma once

#include "goals/PresentManager.h"
#include "goals/present/PresentState.h"

class ArousalLvUp;
class PresentUI;

/// The present screen: receipts of one or many with what they could not take, their results and arousal, the
/// history and reloads of the box.
class PresentState_Main : public PresentState {
public:
    using PresentState::PresentState;

    int GetStateID() const override { return PresentMain::STATE_MAIN; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    int OnStateUpdate() override;
    void OnDispose() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    /// One entry for each present held back: of the same kind, and but for points the same id, the first is kept,
    /// unless a later one passes a single object's limit where the kept one passed the store's.
    static std::vector<PresentManager::ReceiveError>
    ReduceReceiveErrors(const std::vector<PresentManager::ReceiveError>& errors);

private:
    enum class eStep { None = -1, First, LoadWait, PlayIn, Main, Arousal, UnloadChildSceneWait };

    void ChangeStep(eStep step) { m_Step = step; }
    void UpdateFirst();
    void UpdateLoadWait();
    void UpdatePlayIn();
    void UpdateMain();
    void UpdateArousal();
    int UpdateUnloadChildSceneWait();
    void OpenHeader();

    void ExecuteGet(int64_t mngID);
    void ExecuteGetMulti(std::vector<int64_t> mngIDs);
    void OnResponse_Get(PresentManager::eGetResult result);
    void ShowReceiveError();
    void ShowResult();
    void OnEndResultWindow();
    void StartArousalIfPending();
    void ExecteGetHistory();
    void OnResponse_GetHistory(bool isError);
    void ExcuteGetPresentList();
    void OnResponse_GetPresentList(bool isError);

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::PresentUI;
    Handle<PresentUI> m_UI;
    std::vector<int64_t> m_RequestMngIDList;
    bool m_Restart = false;
    Ref<ArousalLvUp> m_ArousalLvUp;
    float m_ReloadTimer = 0;
};
