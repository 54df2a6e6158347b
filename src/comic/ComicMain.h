#pragma once

#include "story/ADVAPI.h"
#include "system/scene/GameStateMain.h"

class ComicPlayer;

/// The comic scene: plays the story handed over, completes a quest that consists of it, and moves on.
class ComicMain : public GameStateMain {
    COMPONENT(ComicMain, GameStateMain);

public:
    enum class eStep { None, Init, Play, RequestQuestClear, RequestQuestClearWait, Reward, RewardWait, End };

    void Play();
    eStep GetStep() const { return m_Step; }
    const Handle<ComicPlayer>& Player() const { return m_Player; }

private:
    void OnStart() override;
    void Update() override;
    Ref<GameStateBase> ChangeState(int stateId) override;
    void RequestQuestClear();
    void OpenReward();

    Handle<ComicPlayer> m_Player;
    eStep m_Step = eStep::Init;
    ADVAPI m_AdvAPI;
};
