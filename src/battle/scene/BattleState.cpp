/*
 * Takes a battle scene through three states: playing, showing the result and leaving. Each
 * OnStateUpdate does the work of its current step and returns STAY, or the id of the state to go
 * to next. Long jobs are split into a step that starts them and one that waits, ended by polling
 * or by a callback that changes the step or a flag. The result state reports the outcome first,
 * then shows the result scene or the tips for a lost quest. The reorder flag on BattleMain carries
 * the player's choice over to the final state, which picks the next scene.
 */
#include "battle/scene/BattleState.h"

#include "assets/sprites/SpriteManager.h"
#include "battle/BattleResult.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/action/BattleCamera.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/party/BattlePartyData.h"
#include "battle/result/BattleResultUI.h"
#include "battle/scene/BattleMain.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/RetireTipsListDB.h"
#include "data/player/UserAdvData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserSupportData.h"
#include "data/save/LocalSaveData.h"
#include "net/APIUtility.h"
#include "net/endpoints/QuestLogEndpoints.h"
#include "party/friends/FriendData.h"
#include "platform/scene/Layers.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestOrderProcess.h"
#include "quest/model/QuestUtility.h"
#include "quest/tables/QuestListDB.h"
#include "system/FadeManager.h"
#include "system/GameGlobalParameter.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "system/tutorial/TutorialTipsUI.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/reward/RewardPlayer.h"

// Returns -1 when nothing is to be played. The branch id replaces the normal one only if it is set
// and the result is marked as a loser clear. The skip test comes last, so it judges the id really
// chosen: with 10 as normal and 20 as branch, a loser clear gives 20, and if skipping is on and 20
// was seen the answer is -1, even when 10 was not.
int BattleState::GetAfterADV() const {
    const BattleSystem& system = *m_Owner->System();
    const QuestListDB_Param& quest = *system.QuestParam();
    int adv = quest.m_AdvID_After;
    if (quest.m_AdvID_AfterBranch != -1 && system.QuestResult() && system.QuestResult()->m_IsLoserClear) {
        adv = quest.m_AdvID_AfterBranch;
    }
    const Ref<UserAdvData>& seen = GameSystem::Inst()->UserDataMng()->GetUserAdvData();
    // Without the player's record nothing can be proved seen, so a missing one leads to playing
    // the scene.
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
    // Does nothing but let one update pass between setting the cache flags and waking the battle
    // system.
    case eStep::CacheClearWait: m_Step = eStep::Prepare; break;
    case eStep::Prepare:
        // Polled in each update until the game system is available. The step moves on together
        // with SystemAwake, so the call is made once.
        if (GameSystem::Inst() && GameSystem::Inst()->IsAvailable()) {
            m_Owner->System()->SystemAwake();
            m_Step = eStep::Main;
        }
        break;
    case eStep::Main:
        if (m_Owner->System()->IsBattleFinished()) {
            // None has no case in the switch, so a further update of this state would do nothing
            // and not ask for the result twice.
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
        // The destroy step counts only while the system is in Destroy mode, hence both tests
        // before handing over.
        if (system.Mode() == BattleSystem::eMode::Destroy && system.DestroyStep() == BattleSystem::eDestroyStep::End) {
            m_Step = eStep::End;
        }
        break;
    case eStep::End: HandOver(); break;
    default: break;
    }
    // Every step stays in this state, the last one included. The way out is the scene change that
    // HandOver starts, not another state id.
    return STAY;
}

// Chooses the next scene by priority: a reorder goes straight back to Battle and skips the scene
// after the quest, a cleared quest may lead to that scene, and everything else, a failed quest
// included, ends in Quest.
void BattleState_Final::HandOver() {
    GameSystem& game = *GameSystem::Inst();
    GameGlobalParameter& global = *game.GlobalParam();
    const Ref<BattleResult>& result = game.QuestMng()->GetResult();
    global.SetIsRequestAPIWhenEnterQuestScene(true);
    // Joined with the old value by OR, so a flag raised earlier survives a result that is not a
    // first clear.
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
    // Keeps the next update from handing over again while the scene change is still running.
    m_Step = eStep::None;
}

namespace {

/// The result shows the five members of the player's own party.
constexpr int RESULT_MEMBERS = 5;

} // namespace

BattleState_Result::BattleState_Result(BattleMain* owner)
    : BattleState(owner), m_QuestOrderProcess(std::make_unique<QuestOrderProcess>()) {}

// Defaulted in this file, where QuestOrderProcess is a complete type, because unique_ptr needs the
// full definition to delete its object.
BattleState_Result::~BattleState_Result() = default;

int BattleState_Result::GetStateID() const {
    return BattleMain::STATE_RESULT;
}

// A cleared quest runs from the request through loading, playing and unloading the result scene to
// Transit. Any other outcome takes the branch of FailedTips and Failed, which never loads that
// scene and so has nothing to unload. Request_Wait has no case here: only the response handlers or
// SendCompletion lead out of it.
int BattleState_Result::OnStateUpdate() {
    GameSystem& game = *GameSystem::Inst();
    BattleSystem& system = *m_Owner->System();
    switch (m_Step) {
    case eStep::First: SendCompletion(); break;
    case eStep::RequestPostProcess:
        // Preparing the characters and removing the battle UI are both started here and go on side
        // by side; the next step waits until both are done.
        PrepareCharactersForResult();
        system.SystemDestoryOnlyUI();
        m_Step = eStep::RequestPostProcess_Wait;
        break;
    case eStep::RequestPostProcess_Wait:
        if (AreCharactersReadyForResult() && system.IsComplteDestoryOnlyUI()) {
            const bool isClear = system.QuestResult()->m_Status == BattleResult::eStatus::Clear;
            m_Step = isClear ? eStep::ResultLoad : eStep::FailedTips;
        }
        break;
    case eStep::ResultLoad:
        SceneLoader::Inst()->AdditiveChildSceneAsync(eChildSceneID::BattleResultUI, true);
        m_Step = eStep::ResultLoad_Wait;
        break;
    case eStep::ResultLoad_Wait:
        if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(eChildSceneID::BattleResultUI)) {
            SceneLoader::Inst()->ActivationChildScene(eChildSceneID::BattleResultUI);
            m_Step = eStep::ResultPlayIn;
        }
        break;
    case eStep::ResultPlayIn:
        // False means that the menu component was not found yet. The step then stays as it is and
        // the whole setup is tried again in the next update.
        if (SetupAndPlay_Result()) {
            m_Step = eStep::Result_Wait;
        }
        break;
    case eStep::Result_Wait:
        if (m_ResultUI->IsMenuEnd()) {
            // A player who ordered the quest again skips the friend proposal and the store review
            // and goes directly to the loading screen.
            m_Step = m_Owner->IsReorder() ? eStep::LoadOpen : eStep::FriendPropose;
        }
        break;
    case eStep::FriendPropose: OpenFriendPropose(); break;
    case eStep::FriendProposeWait:
        if (!m_ResultUI->ProposeGroup()->IsOpen()) {
            m_Step = eStep::StoreReview;
        }
        break;
    case eStep::StoreReview: OpenStoreReview(); break;
    // Both kinds of review end in the same way, when the controller reports no open window.
    case eStep::StoreReview_AppOpenWait:
    case eStep::StoreReview_NativeOpenWait:
        if (!m_ResultUI->GetStoreReviewController()->IsOpenWindow()) {
            m_Step = eStep::LoadOpen;
        }
        break;
    case eStep::LoadOpen:
        game.GetLoadingUI()->Open(LoadingUI::eDisplayMode::Default, eTipsCategory::None);
        m_Step = eStep::LoadOpenWait;
        break;
    case eStep::LoadOpenWait:
        if (game.GetLoadingUI()->IsComplete()) {
            m_Step = eStep::ResultUnload;
        }
        break;
    case eStep::ResultUnload:
        // The handle points into the scene about to be unloaded, so it is dropped first. From here
        // on no step may use m_ResultUI.
        m_ResultUI = {};
        SceneLoader::Inst()->UnloadChildSceneAsync(eChildSceneID::BattleResultUI);
        m_Step = eStep::ResultUnload_Wait;
        break;
    case eStep::ResultUnload_Wait:
        if (SceneLoader::Inst()->IsCompleteUnloadChildScene(eChildSceneID::BattleResultUI)) {
            m_Step = eStep::Transit;
        }
        break;
    case eStep::FailedTips: OpenFailedTips(); break;
    case eStep::FailedTipsWait:
        if (m_IsTipsClosed) {
            m_Step = eStep::Failed;
        }
        break;
    case eStep::Failed:
        game.GetLoadingUI()->Open(LoadingUI::eDisplayMode::Default, eTipsCategory::None);
        m_Step = eStep::Failed_Wait;
        break;
    case eStep::Failed_Wait:
        if (game.GetLoadingUI()->IsComplete()) {
            m_Step = eStep::Transit;
        }
        break;
    // The loading screen is already up on both paths to this step, which is why the final state
    // skips its own fade when it comes from here.
    case eStep::Transit: m_Step = eStep::None; return BattleMain::STATE_FINAL;
    default: break;
    }
    return STAY;
}

void BattleState_Result::SendCompletion() {
    GameSystem& game = *GameSystem::Inst();
    BattleSystem& system = *m_Owner->System();
    QuestManager& quests = *game.QuestMng();
    // The step waits before the request goes, so that an answer that comes at once is not overwritten.
    m_Step = eStep::Request_Wait;
    bool isSent = false;
    // Everything other than Clear is reported as a failure. QuestResult is used without a test, so
    // the battle must have left a result by now.
    if (system.QuestResult()->m_Status != BattleResult::eStatus::Clear) {
        isSent =
            quests.Request_QuestFailed(system.PlayerParty(), Bind(this, &BattleState_Result::OnResponse_QuestFailed));
    } else {
        // Has to come before the success request, so that its results are in place when the
        // request is made.
        system.CalcResultPreRequest();
        isSent =
            quests.Request_QuestSuccess(system.PlayerParty(), Bind(this, &BattleState_Result::OnResponse_QuestSuccess));
        RewardPlayer::Inst()->SetReserveOpen(true);
    }
    // When nothing was sent no answer will come, and the state would stay in Request_Wait for
    // good, so the step moves on by itself. After a successful send the step is left alone, since
    // a handler may already have changed it.
    if (!isSent) {
        m_Step = eStep::RequestPostProcess;
    }
}

// Handles three outcomes. No response leaves the step as it is and keeps waiting. SUCCESS moves on
// and does not touch keepsWaiting. Any other result code opens the retry window for the same
// request and waits for its next answer.
void BattleState_Result::OnResponse_QuestSuccess(const Ref<CorvelwwwParam>& request,
                                                 const Ref<PlayerResponseTypes::Questlogcomplete>& response,
                                                 bool& keepsWaiting) {
    if (!response) {
        keepsWaiting = true;
        return;
    }
    if (response->GetResult() == WWWTypes::ResultCode::SUCCESS) {
        m_Step = eStep::RequestPostProcess;
        return;
    }
    APIUtility::ShowErrorWindowRetry(request);
    m_Step = eStep::Request_Wait;
    keepsWaiting = true;
}

void BattleState_Result::OnResponse_QuestFailed(const Ref<CorvelwwwParam>& request,
                                                const Ref<PlayerResponseTypes::Questlogcomplete>& response,
                                                bool& keepsWaiting) {
    // A shared handler is enough because the later choice between result and tips reads the
    // battle's own status, not which request was answered.
    OnResponse_QuestSuccess(request, response, keepsWaiting);
}

void BattleState_Result::PrepareCharactersForResult() {
    BattleSystem& system = *m_Owner->System();
    for (int slot = 0; slot < RESULT_MEMBERS; ++slot) {
        const Handle<CharacterHandler> member = system.PlayerParty()->GetMemberAt(slot);
        // Empty slots and members that are fully prepared already are passed over, so no finished
        // work is started again.
        if (member && !member->IsDonePreparePerfect()) {
            member->PrepareWithoutResourceSetup(false);
        }
    }
}

// Empty slots count as ready. A member still preparing holds the result back in any case; one that
// has stopped counts as ready if it finished or if it ended in an error, so one failed load cannot
// block the screen.
bool BattleState_Result::AreCharactersReadyForResult() const {
    BattleSystem& system = *m_Owner->System();
    for (int slot = 0; slot < RESULT_MEMBERS; ++slot) {
        const Handle<CharacterHandler> member = system.PlayerParty()->GetMemberAt(slot);
        // A member whose resources failed to load will not load them now either.
        if (member && (member->IsPreparing() || (!member->IsDonePreparePerfect() && !member->IsErroPrepare()))) {
            return false;
        }
    }
    return true;
}

void BattleState_Result::OpenFailedTips() {
    GameSystem& game = *GameSystem::Inst();
    LocalSaveData& settings = *LocalSaveData::Inst();
    const RetireTipsListDB& tips = game.DbMng()->GetRetireTipsListDB();
    // At least 1, so the modulo below never divides by zero when the table is empty.
    const int rows = std::max(1, Count(tips.m_Params));
    // Steps to the next tip and wraps round: with 3 rows, 2 becomes 3 % 3 = 0. An index saved when
    // the table was longer is pulled back into range too, as 7 becomes 8 % 3 = 2. It is saved
    // before the tip opens, so the next failure goes on from there.
    settings.SetRetireTipsIdx((settings.RetireTipsIdx() + 1) % rows);
    settings.Save();
    m_Step = eStep::FailedTipsWait;
    // Cleared before the window opens, so a close callback that came at once would not be
    // overwritten.
    m_IsTipsClosed = false;
    if (tips.m_Params.empty()) {
        // With no tip to show there is no window to call back, so the flag is set here and
        // FailedTipsWait passes in the next update.
        m_IsTipsClosed = true;
        return;
    }
    game.GetTutorialTipsUI()->Open(tips.m_Params[settings.RetireTipsIdx()].m_ID, {},
                                   Bind(this, [this] { m_IsTipsClosed = true; }));
}

void BattleState_Result::OnDispose() {
    m_ResultUI = {};
}

bool BattleState_Result::SetupAndPlay_Result() {
    const SceneDefine::SceneInfo& info = SceneDefine::GetSceneInfo(eChildSceneID::BattleResultUI);
    m_ResultUI = UIUtility::GetMenuComponent<BattleResultUI>(info.m_SceneName);
    if (!m_ResultUI) {
        return false;
    }
    GameSystem& game = *GameSystem::Inst();
    BattleSystem& system = *m_Owner->System();
    const Handle<Camera>& camera = system.ResultCamera();
    if (camera) {
        camera->GetNode()->SetActive(true);
        // Adds the UI layer to what the camera draws already; the other layers stay as they were.
        camera->SetCullingMask(camera->CullingMask() | LayerMask::Of("UI"));
    }
    const Ref<BattleResult>& result = game.QuestMng()->GetResult();
    m_ResultUI->Setup(result, system.BSD()->OrbID, camera, 120, this);
    // Both flags are kept as they stand at the start, because the reorder block may be filled
    // again after a failed order and should then show the same conditions. Without a result both
    // are false.
    m_IsContinuousOnStart = result && result->m_IsContinuous;
    m_IsFirstClearOnStart = result && result->m_IsFirstClear;
    // Must run before the reorder values are worked out, since those read whether a stamina
    // reduction is available.
    game.QuestMng()->UpdateStaminaReductionAvailableFlg();
    SetResultUIReorderParam();
    m_ResultUI->PlayIn();
    return true;
}

// Works out what another order costs. A key item takes precedence, and stamina and its reduction
// are then ignored: item 12 with 3 needed gives itemID 12 and useNum 3. Without a key item itemID
// stays -1 and useNum is the quest's stamina, say 10, or the reduced amount while a reduction is
// available.
void BattleState_Result::SetResultUIReorderParam() {
    const GameSystem& game = *GameSystem::Inst();
    const QuestListDB_Param& quest = *m_Owner->System()->QuestParam();
    int itemID = -1;
    int useNum = quest.m_Stamina;
    if (quest.m_KeyItemID > 0) {
        itemID = quest.m_KeyItemID;
        useNum = quest.m_KeyItemNum;
    } else if (const auto reduction = game.QuestMng()->GetStaminaReductionFromQuestID(quest.m_ID);
               reduction && reduction->m_IsAvailable) {
        useNum = QuestUtility::CalcReducedStamina(quest.m_Stamina);
    }
    m_ResultUI->SetReorderParam(m_IsFirstClearOnStart, m_IsContinuousOnStart,
                                Bind(this, &BattleState_Result::OnClickButton_Reorder), itemID, useNum);
}

// Orders the same quest with the party, support and NPC of the battle just played. The support id
// is -1 unless both the friend data and the support data are present.
void BattleState_Result::OnClickButton_Reorder() {
    const GameSystem& game = *GameSystem::Inst();
    const BattleSystemData& saved = *m_Owner->System()->BSD();
    const GameGlobalParameter& global = *game.GlobalParam();
    const int64_t supportMngID =
        global.QuestFriendData() && global.QuestUserSupportData() ? global.QuestUserSupportData()->MngID() : -1;
    m_QuestOrderProcess->Order(m_Owner->System()->QuestParam()->m_ID, saved.PtyMngID, supportMngID, saved.QuestNpcID,
                               false, Bind(this, &BattleState_Result::OnOrderSuccess),
                               Bind(this, &BattleState_Result::OnOrderFailed));
}

void BattleState_Result::OnOrderSuccess() {
    // Set before the menu plays out, because Result_Wait reads the flag as soon as the menu has
    // ended.
    m_Owner->SetIsReorder(true);
    m_ResultUI->PlayOut();
}

// When the quest is out of its period or its order limit is reached, the menu closes and the flow
// goes on without a reorder. A changed stamina cost only refreshes the block, so the menu stays
// open and the player can decide again. Other results leave the menu untouched.
void BattleState_Result::OnOrderFailed(QuestDefine::eReturnLogAdd result) {
    m_Owner->SetIsReorder(false);
    using enum QuestDefine::eReturnLogAdd;
    switch (result) {
    case QuestOutOfPerod:
    case QuestOrderLimit: m_ResultUI->PlayOut(); break;
    case MoreStaminaNeededThanExpected: SetResultUIReorderParam(); break;
    default: break;
    }
}

// Only a guest is proposed as a friend. With no friend data, or another type, the flow goes
// straight on to the store review.
void BattleState_Result::OpenFriendPropose() {
    const Ref<FriendData>& friendData = GameSystem::Inst()->GlobalParam()->QuestFriendData();
    if (friendData && friendData->m_Type == FriendDefine::eType::Guest) {
        m_ResultUI->ProposeGroup()->Open(friendData);
        m_Step = eStep::FriendProposeWait;
        return;
    }
    m_Step = eStep::StoreReview;
}

void BattleState_Result::OpenStoreReview() {
    const Handle<StoreReviewController>& review = m_ResultUI->GetStoreReviewController();
    const Ref<BattleResult>& result = GameSystem::Inst()->QuestMng()->GetResult();
    if (review && result &&
        review->CheckConditionFull(result->m_BeforeUserLv, result->m_AfterUserLv, result->m_QuestID)) {
        // Review's return value only selects which of two wait steps is entered; OnStateUpdate
        // treats them alike.
        m_Step = review->Review() ? eStep::StoreReview_NativeOpenWait : eStep::StoreReview_AppOpenWait;
        return;
    }
    m_Step = eStep::LoadOpen;
}

void BattleState_Result::HideCharactersForResult() {
    BattleSystem& system = *m_Owner->System();
    // The bound is inclusive, so slots 0 to 5 are covered, one more than the five that
    // ShowCharactersForResult places. A member in slot 5 is therefore set up here but not given a
    // place in the line-up.
    for (int slot = 0; slot <= RESULT_MEMBERS; ++slot) {
        const Handle<CharacterHandler> member = system.PlayerParty()->GetMemberAt(slot);
        if (!member || !member->CharaBattle()) {
            continue;
        }
        member->CharaBattle()->SetupForResult(true, {0, 10, 0}, 1);
        // The slot number is passed on, so each member gets a stencil value of its own slot.
        member->CharaBattle()->SetStencilParamForResult(slot);
        member->CharaBattle()->RequestWinMode(true);
    }
    for (int slot = 0; slot <= RESULT_MEMBERS; ++slot) {
        const Handle<CharacterHandler> enemy = system.EnemyParty()->GetMemberAt(slot);
        if (enemy && enemy->CharaBattle()) {
            enemy->CharaBattle()->SetupForResult(false, {}, 1);
        }
    }
    if (system.BattleCameraOf()) {
        system.BattleCameraOf()->SetEnablePostProcess(false);
    }
}

void BattleState_Result::ShowCharactersForResult() {
    BattleSystem& system = *m_Owner->System();
    const LayerMask character = LayerMask::Of("Character");
    if (const Handle<Camera>& camera = system.ResultCamera()) {
        // The Character layer is added to the result camera and taken from the main camera, each
        // by changing one part of the mask, so the two do not both draw the members.
        camera->SetCullingMask(camera->CullingMask() | character);
    }
    if (const Handle<Camera> camera = system.MainCamera()) {
        camera->SetCullingMask(camera->CullingMask() & ~character);
    }
    for (int slot = 0; slot < RESULT_MEMBERS; ++slot) {
        const Handle<CharacterHandler> member = system.PlayerParty()->GetMemberAt(slot);
        if (!member || !member->CharaBattle()) {
            continue;
        }
        member->GetNode()->SetLayerRecursively(Layers::IndexOf("Character"));
        // A copy, so the offset below does not change the shared table. The table needs an entry
        // for each of the five slots.
        Vector3 position = CHARA_POS_IN_RESULT[slot];
        // The win id is checked against both ends of the offset table before it is used as an
        // index. An id outside it, such as -1, leaves the member at the slot's plain position; a
        // valid one shifts x only.
        if (const int win = member->CharaBattle()->BattleWinID(); win >= 0 && win < Count(CHARA_POS_OFFSET_EACH_WIN)) {
            position.x += CHARA_POS_OFFSET_EACH_WIN[win];
        }
        member->CharaBattle()->SetupForResult(true, position, CHARA_SCALE_IN_RESULT);
    }
}
