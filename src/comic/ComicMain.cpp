/*
 * Runs the comic scene as a chain of steps, one step per Update. It waits for the game system,
 * plays the handed-over story until the player stops and, when the story is a quest of its own,
 * requests the quest's completion and shows the reward. End then sets the next scene and asks for
 * the final state.
 */
#include "comic/ComicMain.h"

#include "comic/player/ComicPlayer.h"
#include "quest/model/QuestManager.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/scene/CommonState_Final.h"
#include "ui/framework/overlays/reward/RewardPlayer.h"

FIELDS(ComicMain, m_Player);
REQUIRED(ComicMain, m_Player);

namespace {

GameGlobalParameter& HandOver() {
    return *GameSystem::Inst()->GlobalParam();
}

} // namespace

void ComicMain::OnStart() {
    m_Step = eStep::Init;
}

void ComicMain::Play() {
    m_Player->Play(HandOver().AdvID());
}

Ref<GameStateBase> ComicMain::ChangeState(int stateId) {
    return stateId == COMMON_STATE_FINAL ? MakeRef<CommonState_Final>(this) : nullptr;
}

void ComicMain::Update() {
    Super::Update();
    switch (m_Step) {
    case eStep::Init:
        if (GameSystem::Inst() && GameSystem::Inst()->IsAvailable()) {
            Play();
            m_Step = eStep::Play;
        }
        break;
    case eStep::Play:
        if (!m_Player->IsPlaying())
            m_Step = eStep::RequestQuestClear;
        break;
    case eStep::RequestQuestClear: RequestQuestClear(); break;
    case eStep::Reward: OpenReward(); break;
    case eStep::RewardWait:
        if (!RewardPlayer::Inst()->IsOpen())
            m_Step = eStep::End;
        break;
    case eStep::End:
        SetNextTransitSceneID(HandOver().AdvToNextSceneID());
        SetNextState(COMMON_STATE_FINAL);
        // None has no case of its own in Update, so the change of scene is asked for once.
        m_Step = eStep::None;
        break;
    default: break;
    }
}

void ComicMain::RequestQuestClear() {
    if (!HandOver().AdvOnlyQuest()) {
        m_Step = eStep::End;
        return;
    }
    // Set before the request, so that a callback that runs at once is not overwritten. Update does
    // nothing in this step; only the callback moves on to Reward.
    m_Step = eStep::RequestQuestClearWait;
    m_AdvAPI.Request_QuestSuccessAdvOnly(Bind(this, [this] { m_Step = eStep::Reward; }));
    RewardPlayer::Inst()->SetReserveOpen(true);
}

void ComicMain::OpenReward() {
    const Ref<BattleResult>& result = GameSystem::Inst()->QuestMng()->GetResult();
    if (!result) {
        m_Step = eStep::End;
        return;
    }
    RewardPlayer::Inst()->OpenQuest(result, nullptr, false);
    m_Step = eStep::RewardWait;
}
