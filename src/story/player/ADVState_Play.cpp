/*
 * Follows a story from its end to the scene after it, one step per update. Once the player has
 * ended, the voices stop and the screen fades; behind the fade the state chooses between a request
 * for a quest that is only a story, the record of a first read, and the reward of a quest's
 * result. These ways meet in the End step, which may first report the read to the tutorial and
 * then picks the next scene. Steps that wait for a request are left by its callback, so the update
 * does nothing in them.
 */
#include "story/player/ADVState_Play.h"

#include "assets/sound/SoundManager.h"
#include "comic/tables/MoviePlayListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/save/OfflineSaveData.h"
#include "quest/model/QuestManager.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/ADVSoundManager.h"
#include "story/tables/ADVListDB.h"
#include "story/ui/ADVUI.h"
#include "system/FadeManager.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialDefine.h"
#include "system/TutorialManager.h"

namespace {

constexpr const char* OPENING_MOVIE = "mv_op";

GameGlobalParameter& HandOver() {
    return *GameSystem::Inst()->GlobalParam();
}

} // namespace

int ADVState_Play::OnStateUpdate() {
    switch (m_Step) {
    case eStep::Play: WaitForEnd(); break;
    case eStep::FadeOut_Wait: WaitForFadeOut(); break;
    case eStep::OccuredRequest: RecordRead(); break;
    case eStep::Reward: OpenQuestReward(); break;
    case eStep::Reward_Wait:
        if (!RewardPlayer::Inst()->IsOpen()) {
            m_Step = eStep::End;
        }
        break;
    case eStep::ToBattleOnTutorial_0: RequestTutorialQuest(); break;
    // Reached only through the callback of the tutorial quest's request, so the battle is not
    // entered before that has been answered.
    case eStep::ToBattleOnTutorial_2: m_Owner->SetNextTransitSceneID(eSceneID::Battle); return Leave();
    case eStep::End: return End();
    default: break;
    }
    return STAY;
}

void ADVState_Play::WaitForEnd() {
    if (Player().IsEnd()) {
        Player().GetSoundManager()->StopAllVOICE();
        GameSystem::Inst()->FadeMng()->FadeOut(Color::Black());
        m_Step = eStep::FadeOut_Wait;
    }
}

void ADVState_Play::WaitForFadeOut() {
    if (!GameSystem::Inst()->FadeMng()->IsComplete()) {
        return;
    }
    Player().UI()->GetNode()->SetActive(false);
    GameSystem::Inst()->SoundMng()->StopBGM();
    // Must be asked before RecordRead adds this story to the read ones. ChooseNextScene uses the
    // answer later, when the record has already been made.
    m_IsFirstPlay = !UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(HandOver().AdvID());
    if (HandOver().AdvOnlyQuest()) {
        // The step is set before the request goes out; set afterwards, it would overwrite the
        // callback's step if the callback ran at once.
        m_Step = eStep::Request_Wait;
        m_AdvAPI.Request_QuestSuccessAdvOnly(Bind(this, [this] { m_Step = eStep::OccuredRequest; }));
        RewardPlayer::Inst()->SetReserveOpen(true);
    } else if (m_IsFirstPlay) {
        MakeFirstReadReward();
        m_Step = eStep::OccuredRequest;
    } else {
        // A repeated read is not recorded again and earns no gems; only a quest's result can still
        // open a reward.
        m_ADVReward = nullptr;
        m_Step = eStep::Reward;
    }
}

void ADVState_Play::MakeFirstReadReward() {
    const ADVListDB_Param& story =
        ADVListDB_Ext::GetParam(DatabaseManager::Current().GetADVListDB(), HandOver().AdvID());
    // Without gems no reward window is reserved, but the caller still goes on to record the read.
    if (story.m_PresentGemNum <= 0) {
        return;
    }
    m_ADVReward = MakeRef<RewardPlayer::ADVReward>(story.m_NamedType, story.m_PresentGemNum);
    // None entries are taken out of the list, so that None, X, None leaves only X.
    std::erase(m_ADVReward->m_NamedList, eCharaNamedType::None);
    RewardPlayer::Inst()->SetReserveOpen(true);
}

// The new ID has to be in the offline save before the current user data is refreshed from it, or
// the refresh would not carry the read.
void ADVState_Play::RecordRead() {
    OfflineSaveData::Inst()->GetUserAdvData()->AddOccurredAdvID(HandOver().AdvID());
    OfflineSaveData::Inst()->Save();
    UserDataManager::Current().SetDataFromOfflineSaveData();
    m_Step = eStep::End;
}

// Without a quest result nothing is opened here, and Reward_Wait goes on to End as soon as it
// finds no reward window open.
void ADVState_Play::OpenQuestReward() {
    if (const Ref<BattleResult>& result = GameSystem::Inst()->QuestMng()->GetResult()) {
        RewardPlayer::Inst()->OpenQuest(result, nullptr, true);
    }
    m_Step = eStep::Reward_Wait;
}

void ADVState_Play::RequestTutorialQuest() {
    m_Step = eStep::ToBattleOnTutorial_1;
    GameSystem::Inst()->TutorialMng()->Request_TutorialQuest(
        Bind(this, [this] { m_Step = eStep::ToBattleOnTutorial_2; }));
}

int ADVState_Play::End() {
    // The tutorial's steps after a story move on only with the story's read reported, as the step it reaches: without
    // the report the step would stay and the story would be chosen again and again. The read is reported once, read
    // before or not, and the scene goes on once the server has it; a refusal stays in its window.
    if (!m_IsTutorialReported && ADVAPI::IsTutorialWaitingForStory()) {
        // Set before the request, because its callback enters End again, and that second pass must
        // skip this block and choose the scene.
        m_IsTutorialReported = true;
        m_Step = eStep::OccuredRequest_Wait;
        m_AdvAPI.Request_AdvAdd(HandOver().AdvID(), Bind(this, [this] { m_Step = eStep::End; }), true);
        return STAY;
    }
    // The tutorial is followed second so that its scene replaces the one chosen from the
    // hand-over.
    ChooseNextScene();
    if (FollowTutorial()) {
        return Leave();
    }
    m_Step = eStep::ToBattleOnTutorial_0;
    return STAY;
}

void ADVState_Play::ChooseNextScene() {
    const eSceneID next = HandOver().AdvToNextSceneID();
    if (next == eSceneID::None) {
        return;
    }
    const auto* movie =
        MoviePlayListDB_Ext::GetParam(DatabaseManager::Current().GetMoviePlayListDB(), HandOver().AdvID());
    // The movie is put in front of the next scene. If that is Town, a first read goes to MoviePlay
    // with Town passed along as the scene to follow, while a repeated read goes straight to Town.
    const bool showsMovie = movie && m_IsFirstPlay;
    if (showsMovie) {
        HandOver().SetMoviePlayParam(movie->m_FileName, next);
    }
    m_Owner->SetNextTransitSceneID(showsMovie ? eSceneID::MoviePlay : next);
}

bool ADVState_Play::FollowTutorial() {
    using enum eTutorialSeq;
    // Both the tutorial's position and the story must match, so reading one of these stories at
    // another time leaves the chosen scene alone.
    const auto isAt = [](eTutorialSeq sequence, int advID) {
        return GameSystem::Inst()->TutorialMng()->GetTutoarialSeq() == sequence && HandOver().AdvID() == advID;
    };
    if (isAt(ADVGachaPrevPlayed_NextIsGachaPlay, TutorialDefine::ADV_ID_GACHA_PREV)) {
        m_Owner->SetNextTransitSceneID(eSceneID::Gacha);
    } else if (isAt(ADVGachaAfterPlayed_NextIsADVPrologueIntro1Play, TutorialDefine::ADV_ID_GACHA_AFTER)) {
        m_Owner->SetNextTransitSceneID(eSceneID::Download);
    } else if (isAt(ADVPrologueIntro1Played_NextIsADVPrologueIntro2Play, TutorialDefine::ADV_ID_PROLOGUE_INTRO_1)) {
        // Prepares the hand-over for the second intro but leaves the transit scene alone.
        // ChooseNextScene has to have read the hand-over before it is rewritten here.
        HandOver().SetAdvParam(TutorialDefine::ADV_ID_PROLOGUE_INTRO_2, eSceneID::Battle, false);
    } else if (isAt(ADVPrologueIntro2Played_NextIsQuestLogSet, TutorialDefine::ADV_ID_PROLOGUE_INTRO_2)) {
        return false;
    } else if (isAt(ADVPrologueEndPlayed, TutorialDefine::ADV_ID_PROLOGUE_END)) {
        HandOver().SetMoviePlayParam(OPENING_MOVIE, eSceneID::Town);
        m_Owner->SetNextTransitSceneID(eSceneID::MoviePlay);
    }
    return true;
}

int ADVState_Play::Leave() {
    m_Step = eStep::None;
    return GameStateMain::COMMON_STATE_FINAL;
}
