#include "battle/scene/BattleState.h"

#include "assets/sprites/SpriteManager.h"
#include "battle/BattleResult.h"
#include "battle/BattleSystem.h"
#include "battle/scene/BattleMain.h"
#include "data/player/UserAdvData.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "quest/model/QuestManager.h"
#include "quest/tables/QuestListDB.h"
#include "system/FadeManager.h"
#include "system/GameGlobalParameter.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"

int BattleState::GetAfterADV() const {
    const BattleSystem& system = *m_Owner->System();
    const QuestListDB_Param& quest = *system.QuestParam();
    int adv = quest.m_AdvID_After;
    if (quest.m_AdvID_AfterBranch != -1 && system.QuestResult() && system.QuestResult()->m_IsLoserClear) {
        adv = quest.m_AdvID_AfterBranch;
    }
    const Ref<UserAdvData>& seen = GameSystem::Inst()->UserDataMng()->GetUserAdvData();
    if (adv != -1 && LocalSaveData::Inst()->ADVSkipOnBattle() && seen && seen->IsOccurredAdv(adv)) {
        return -1;
    }
    return adv;
}

int BattleState_Main::GetStateID() const {
    return BattleMain::STATE_MAIN;
}

int BattleState_Main::OnStateUpdate() {
    using eSprite = SpriteManager::eSpriteType;
    switch (m_Step) {
    case eStep::First:
        for (const eSprite kind : {eSprite::ItemIcon, eSprite::WeaponIcon, eSprite::TownObjectIcon,
                                   eSprite::RoomObjectIcon, eSprite::AchievementImage}) {
            GameSystem::Inst()->SpriteMng()->ForceSetCacheClearFlg(kind);
        }
        m_Step = eStep::CacheClearWait;
        break;
    case eStep::CacheClearWait: m_Step = eStep::Prepare; break;
    case eStep::Prepare:
        if (GameSystem::Inst() && GameSystem::Inst()->IsAvailable()) {
            m_Owner->System()->SystemAwake();
            m_Step = eStep::Main;
        }
        break;
    case eStep::Main:
        if (m_Owner->System()->IsBattleFinished()) {
            m_Step = eStep::None;
            return BattleMain::STATE_RESULT;
        }
        break;
    default: break;
    }
    return STAY;
}

int BattleState_Final::GetStateID() const {
    return BattleMain::STATE_FINAL;
}

int BattleState_Final::OnStateUpdate() {
    GameSystem& game = *GameSystem::Inst();
    BattleSystem& system = *m_Owner->System();
    switch (m_Step) {
    case eStep::First:
        // Coming from the result, the screen has faded already.
        m_Step = m_Owner->PrevStateID() == BattleMain::STATE_RESULT ? eStep::Destory : eStep::FadeOut;
        break;
    case eStep::FadeOut:
        game.FadeMng()->FadeOut();
        m_Step = eStep::FadeOut_Wait;
        break;
    case eStep::FadeOut_Wait:
        if (game.FadeMng()->IsComplete()) {
            m_Step = eStep::Destory;
        }
        break;
    case eStep::Destory:
        system.SystemDestory();
        m_Step = eStep::Destory_Wait;
        break;
    case eStep::Destory_Wait:
        if (system.Mode() == BattleSystem::eMode::Destroy && system.DestroyStep() == BattleSystem::eDestroyStep::End) {
            m_Step = eStep::End;
        }
        break;
    case eStep::End: HandOver(); break;
    default: break;
    }
    return STAY;
}

void BattleState_Final::HandOver() {
    GameSystem& game = *GameSystem::Inst();
    GameGlobalParameter& global = *game.GlobalParam();
    const Ref<BattleResult>& result = game.QuestMng()->GetResult();
    global.SetIsRequestAPIWhenEnterQuestScene(true);
    global.SetIsNextQuestStart(global.IsNextQuestStart() || (result && result->m_IsFirstClear));
    global.SetQuestStartMode(GameGlobalParameter::eQuestStartMode::NotTop);
    eSceneID next = eSceneID::Quest;
    if (m_Owner->IsReorder()) {
        next = eSceneID::Battle;
    } else if (result && result->m_Status == BattleResult::eStatus::Clear) {
        if (const int adv = GetAfterADV(); adv != -1) {
            global.SetAdvParam(adv, eSceneID::Quest, false);
            next = GameStateUtility::GetSceneFromADVID(adv);
        }
    }
    game.GetSceneLoader()->TransitSceneAsync(next);
    m_Step = eStep::None;
}
