#pragma once

#include "story/ADVAPI.h"
#include "story/player/ADVState.h"
#include "ui/framework/overlays/reward/RewardPlayer.h"

/// Waits for the story's end, fades out, records a first read and chooses the next scene.
class ADVState_Play : public ADVState {
public:
    using ADVState::ADVState;

    int GetStateID() const override { return ADVMain::STATE_PLAY; }
    void OnStateEnter() override {
        m_Step = eStep::Play;
        m_IsTutorialReported = false;
    }
    int OnStateUpdate() override;

private:
    enum class eStep {
        None = -1,
        Play,
        FadeOut_Wait,
        Request_Wait,
        OccuredRequest,
        OccuredRequest_Wait,
        Reward,
        Reward_Wait,
        ToBattleOnTutorial_0,
        ToBattleOnTutorial_1,
        ToBattleOnTutorial_2,
        End,
    };

    void WaitForEnd();
    void WaitForFadeOut();
    void MakeFirstReadReward();
    void RecordRead();
    void OpenQuestReward();
    void RequestTutorialQuest();
    int End();
    void ChooseNextScene();
    /// False when the tutorial's quest must be ordered before the scene is left.
    bool FollowTutorial();
    int Leave();

    eStep m_Step = eStep::None;
    ADVAPI m_AdvAPI;
    Ref<RewardPlayer::ADVReward> m_ADVReward;
    bool m_IsFirstPlay = false;
    /// Whether this story's read has been reported to the tutorial.
    bool m_IsTutorialReported = false;
};
