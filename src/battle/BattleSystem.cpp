/*
 * Drives one battle from awakening to teardown as a state machine. SystemAwake builds the battle
 * record m_BSD, from a save or from blank parts, and enters Prepare; SystemUpdate then runs the
 * current mode and switches when that mode's update returns another. SystemDestory and
 * SystemDestoryOnlyUI switch to Destroy, whose steps are spread over several updates because
 * unloading has to be waited for. Changes to the together gauge are pooled in two sums and applied
 * in one go by CalcTogetherAttackGaugeBuffer. Updates do nothing until the system has been
 * awakened.
 */
#include "battle/BattleSystem.h"

#include "assets/ABResourceLoader.h"
#include "assets/sound/SoundManager.h"
#include "battle/BattleDefine.h"
#include "battle/BattleResult.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "battle/action/BattleBG.h"
#include "battle/action/BattleCamera.h"
#include "battle/action/BattlePosLocator.h"
#include "battle/action/SkillActionPlayer.h"
#include "battle/cutin/BattleCharaCutIn.h"
#include "battle/cutin/BattleFriendCutIn.h"
#include "battle/cutin/BattleTitleCutIn.h"
#include "battle/cutin/BattleUniqueSkillCutIn.h"
#include "battle/drop/BattleDropObjectManager.h"
#include "battle/logic/LogicBattle.h"
#include "battle/party/BattlePartyData.h"
#include "battle/system/BattleMasterOrbData.h"
#include "battle/together/BattleMireloJumpScene.h"
#include "battle/ui/BattleUI.h"
#include "battle/uniqueskill/BattleUniqueSkillScene.h"
#include "character/runtime/CharacterResourceManager.h"
#include "data/master/DatabaseManager.h"
#include "data/save/LocalSaveData.h"
#include "engine/effects/EffectManager.h"
#include "platform/render/Camera.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestRecords.h"
#include "quest/tables/QuestListDB.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/Version.h"
#include "town/TownBuff.h"
#include "ui/framework/overlays/LoadingUI.h"

FIELDS(BattleSystem, m_PosLocator_Player, m_PosLocator_Enemy, m_CenterLocator_Player, m_CenterLocator_Enemy,
       m_FriendCutIn, m_CharaCutIn, m_TitleCutIn, m_UniqueSkillCutIn, m_ResultCamera);
REQUIRED(BattleSystem, m_PosLocator_Player, m_PosLocator_Enemy);

BattleSystem::BattleSystem() {
    m_Option.SetIsUseSkillInAuto(true);
    m_Option.SetIsSkipUniqueSkill(true);
}

BattleSystem::~BattleSystem() = default;

void BattleSystem::SystemAwake() {
    QuestManager& quests = *GameSystem::Inst()->QuestMng();
    SystemAwakeCommonConstruct(quests.WorkRecvID, quests.WorkQuestID);
}

bool BattleSystem::SystemAwakeCommonConstruct(int64_t recvID, int questID) {
    // A second call must not replace the record and result of a battle already set up; false tells
    // the caller that nothing was done.
    if (m_IsAwaked) {
        return false;
    }
    m_IsAwaked = true;
    GameSystem& game = *GameSystem::Inst();
    QuestManager& quests = *game.QuestMng();
    // Both the tutorial's progress and the quest id have to match, so the same quest played at
    // another time is an ordinary battle.
    const bool isTutorialBattle =
        game.TutorialMng()->GetTutoarialSeq() == eTutorialSeq::ADVPrologueIntro2Played_NextIsQuestLogSet &&
        questID == TUTORIAL_QUEST_ID;

    m_ObjRoot = GetNode();
    // Without a node of this name the camera members keep the values they had.
    if (const Handle<Node> cameraNode = Node::FindInWorld("BattleCamera")) {
        m_MainCamera = cameraNode->GetComponent<Camera>();
        m_MainCameraTransform = cameraNode;
        m_BattleCamera = cameraNode->GetComponent<BattleCamera>();
    }
    m_SkillActionPlayer = GetNode()->GetComponent<SkillActionPlayer>();
    if (m_SkillActionPlayer) {
        m_SkillActionPlayer->Setup(this);
    }
    m_DropObjectManager = std::make_unique<BattleDropObjectManager>();

    // The result made when the quest was ordered is reused, so what is recorded here reaches the
    // quest manager's own object; a new one is created only when there is none.
    m_Result = quests.GetResult();
    if (!m_Result) {
        m_Result = quests.CreateResult(questID, false, false);
    }
    if (const Ref<QuestData> quest = quests.GetQuestData(questID)) {
        m_QuestParam = MakeRef<QuestListDB_Param>(quest->m_Param);
    } else {
        // A quest that the quest manager does not know still gets a row, empty but for its id: every step of the
        // battle reads the row (its waves, music, background and retry rules), and a retry orders the quest by it.
        m_QuestParam = MakeRef<QuestListDB_Param>();
        m_QuestParam->m_ID = questID;
    }

    // The tutorial battle ignores a save, since its lessons start from the first wave.
    if (!isTutorialBattle && quests.IsExistSaveResponse()) {
        m_BSD = BattleUtility::SaveResponseToBSD(quests.SaveResponse);
    }
    if (!m_BSD) {
        m_BSD = MakeRef<BattleSystemData>();
    }
    // These fields are set even on a resumed record, so the save cannot carry over another
    // version, receipt or quest. WaveNum comes from the quest row before the record is checked
    // below.
    m_BSD->Ver = Version::CurrentVersion;
    m_BSD->Phase = 0;
    m_BSD->RecvID = recvID;
    m_BSD->QuestID = questID;
    m_BSD->WaveNum = QuestListDB_Ext::GetWaveNum(*m_QuestParam);
    // A save that does not fit this quest would index past its waves and slots: the battle starts afresh instead,
    // as it does for a save that does not decode.
    if (const std::optional<std::string> fault = m_BSD->FindResumeFault()) {
        Log::Warning("the saved battle of quest {} is not resumed: {}", questID, *fault);
        m_BSD = MakeRef<BattleSystemData>();
        m_BSD->Ver = Version::CurrentVersion;
        m_BSD->Phase = 0;
        m_BSD->RecvID = recvID;
        m_BSD->QuestID = questID;
        m_BSD->WaveNum = QuestListDB_Ext::GetWaveNum(*m_QuestParam);
    }
    // Has to follow the check above, which may have swapped the record for an empty one.
    FillMissingSaveParts();
    if (isTutorialBattle) {
        m_Tutorial.SetSeq(BattleTutorial::eSeq::_00_WAVE_IDX_0_TIPS_START);
    }
    m_Mode = eMode::Prepare;
    m_PrepareStep = ePrepareStep::First;
    if (game.GetLoadingUI()) {
        game.GetLoadingUI()->OpenQuickIfNotDisplay();
    }
    return true;
}

// Completes m_BSD with whatever a save did not bring; parts already present stay as they are.
// Needs m_BSD, m_QuestParam and m_Result to be set. The order of the steps matters: drops are made
// from the enemies, and the result's list from the drops.
void BattleSystem::FillMissingSaveParts() {
    GameSystem& game = *GameSystem::Inst();
    QuestManager& quests = *game.QuestMng();
    BattleSystemData& bsd = *m_BSD;
    if (!bsd.Gauge) {
        bsd.Gauge = MakeRef<BattleTogetherGauge>();
    }
    if (!bsd.TBuff) {
        // The buff worked out for the order takes precedence; otherwise it is calculated from the
        // town as it is now.
        bsd.TBuff = quests.WorkTBuff ? quests.WorkTBuff : MakeRef<TownBuff>(TownBuff::CalcTownBuff());
    }
    if (!bsd.Enemies || bsd.Enemies->m_Waves.empty()) {
        // Enemies prepared with the order are used as they are. Creating them again is the
        // fallback, from the quest's wave ids and the wave tables.
        if (quests.WorkEnemies) {
            bsd.Enemies = quests.WorkEnemies;
        } else {
            const DatabaseManager& db = *game.DbMng();
            bsd.Enemies = MakeRef<CommonLogic::BattleOccurEnemy>(CommonLogic::LogicBattle::CreateOccurEnemy(
                m_QuestParam->m_WaveIDs, BattleUtility::Convert(db.GetQuestWaveListDB()),
                BattleUtility::Convert(db.GetQuestWaveRandomListDB())));
        }
    }
    // An empty schedule in the quest manager counts as none, so the drops are then created for the
    // enemies chosen above.
    if (bsd.ScheduleItems.empty()) {
        if (quests.WorkScheduleItems && !quests.WorkScheduleItems->empty()) {
            bsd.ScheduleItems = *quests.WorkScheduleItems;
        } else {
            bsd.ScheduleItems = CommonLogic::LogicBattle::CreateDropItemsList(
                *bsd.Enemies, BattleUtility::Convert(game.DbMng()->GetQuestWaveDropsDB()), {}, -1, {}, -1);
        }
    }
    // On a fresh battle WaveIdx is 0 and the list starts empty; resumed at wave 2, it starts with
    // the drops of waves 0 and 1.
    m_Result->SetupDropItems(bsd.ScheduleItems, bsd.WaveIdx);
    if (!bsd.PLs || bsd.PLs->empty()) {
        bsd.PLs.emplace(BattleSystemData::PL_NUM);
        // Every slot gets a blank parameter and blank commands, so later steps find objects here
        // instead of null references.
        for (BattleSystemDataForPL& pl : *bsd.PLs) {
            pl.Param = MakeRef<CharacterBattleParam>();
            for (Ref<BattleCommandData>& command : pl.Cmds) {
                command = MakeRef<BattleCommandData>();
            }
        }
    }
    if (!bsd.PLPT) {
        bsd.PLPT = MakeRef<BattleSystemDataForPLPT>();
    }
    if (!bsd.PLJoinIdxs || bsd.PLJoinIdxs->empty()) {
        bsd.PLJoinIdxs.emplace(BattleSystemData::PL_NUM);
        // Starts with each member at its own index: 0, 1, 2 and so on.
        std::iota(bsd.PLJoinIdxs->begin(), bsd.PLJoinIdxs->end(), 0);
    }
}

void BattleSystem::SystemUpdate() {
    if (!m_IsAwaked) {
        return;
    }
    // The time scaler, the timer and the drops advance in every mode, including while the battle
    // is being torn down.
    m_Scaler.Update();
    m_Timer.Update(Time::Delta());
    if (m_DropObjectManager) {
        m_DropObjectManager->Update();
    }
    eMode next = m_Mode;
    switch (m_Mode) {
    case eMode::Destroy: Update_Destroy(); break;
    case eMode::BattleMain: next = Update_Main(); break;
    case eMode::Prepare: next = Update_Prepare(); break;
    default: break;
    }
    if (next == m_Mode) {
        return;
    }
    m_Mode = next;
    // A newly entered mode starts at its first step, which runs on the next update and not in this
    // one.
    if (next == eMode::BattleMain) {
        SetMainStep(eMainStep::First);
    } else if (next == eMode::Prepare) {
        m_PrepareStep = ePrepareStep::First;
    }
}

void BattleSystem::SystemLateUpdate() {
    if (m_Mode == eMode::BattleMain) {
        LateUpdate_Main();
    }
}

// Only requests the full teardown; Update_Destroy carries it out over the following updates. A
// call during a running teardown starts it again from the first step.
void BattleSystem::SystemDestory() {
    if (m_Mode == eMode::None) {
        return;
    }
    m_IsDestroyOnlyUI = false;
    m_Mode = eMode::Destroy;
    m_DestroyStep = eDestroyStep::First;
}

// Takes the short path: the battle UI goes and unused assets are unloaded, while the parties,
// background and characters stay. Local save data is not written on this path.
void BattleSystem::SystemDestoryOnlyUI() {
    if (m_Mode == eMode::None) {
        return;
    }
    m_IsDestroyOnlyUI = true;
    m_Mode = eMode::Destroy;
    m_DestroyStep = eDestroyStep::First;
}

// Does nothing once the UI is gone, which lets both teardown paths and OnDestroy call it in any
// order.
void BattleSystem::DestroyBattleUI() {
    if (!m_BattleUI) {
        return;
    }
    m_BattleUI->Destroy();
    m_BattleUI->GetNode()->Destroy();
    m_BattleUI = nullptr;
}

void BattleSystem::Update_Destroy() {
    GameSystem& game = *GameSystem::Inst();
    switch (m_DestroyStep) {
    case eDestroyStep::First:
        // A battle can end during slow motion, so both the global scale and the scaler's base go
        // back to 1 before anything is taken down.
        Time::SetScale(1);
        m_Scaler.SetBaseTimeScale(1);
        if (m_IsDestroyOnlyUI) {
            m_DestroyStep = eDestroyStep::DestroyOnlyUI_0;
        } else {
            LocalSaveData::Inst()->Save();
            m_DestroyStep = eDestroyStep::Destroy_0;
        }
        break;
    case eDestroyStep::DestroyOnlyUI_0:
        DestroyBattleUI();
        m_DestroyStep = eDestroyStep::UnloadUnusedAssets;
        break;
    case eDestroyStep::Destroy_0:
        // Objects stay in place until the fade has finished.
        if (!game.FadeMng()->IsComplete()) {
            return;
        }
        // The next step is chosen before DestroyBattleUI clears m_BattleUI, otherwise the test
        // would always fail. If there was a UI, Destroy_1 lets one more update pass before the
        // rest is destroyed.
        m_DestroyStep = m_BattleUI ? eDestroyStep::Destroy_1 : eDestroyStep::Destroy_2;
        DestroyBattleUI();
        break;
    case eDestroyStep::Destroy_1: m_DestroyStep = eDestroyStep::Destroy_2; break;
    case eDestroyStep::Destroy_2: DestroyBattleObjects(); break;
    case eDestroyStep::Destroy_3:
        // The loader still needs its updates here, as this step waits for the unload that
        // DestroyBattleObjects began.
        if (m_BgLoader) {
            m_BgLoader->Update();
        }
        // Effects and sounds are released only after the background and the characters have
        // finished unloading. Without a background loader only the characters are waited for.
        if ((m_BgLoader && !m_BgLoader->IsCompleteUnloadAll()) || !game.CharaResMng()->IsCompleteUnloadAll()) {
            return;
        }
        game.EffectMng()->UnloadEffectAll({BattleDefine::EFFECT_PACK_ALLWAYS});
        game.SoundMng()->UnloadCueSheet(eSoundCueSheetDB::Battle);
        game.SoundMng()->UnloadCueSheet(eSoundCueSheetDB::BGM_uniqueSkill);
        m_DestroyStep = eDestroyStep::UnloadUnusedAssets;
        break;
    case eDestroyStep::UnloadUnusedAssets:
        game.RequesetUnloadUnusedAssets(true);
        m_DestroyStep = eDestroyStep::UnloadUnusedAssets_Wait;
        break;
    case eDestroyStep::UnloadUnusedAssets_Wait:
        if (game.IsCompleteUnloadUnusedAssets()) {
            m_DestroyStep = eDestroyStep::End;
        }
        break;
    default: break;
    }
}

// Does the whole Destroy_2 step in one update. It destroys the objects first, then asks for their
// resources to be unloaded; Destroy_3 waits for those requests to complete.
void BattleSystem::DestroyBattleObjects() {
    GameSystem& game = *GameSystem::Inst();
    DestroyCutIns();
    if (m_SkillActionPlayer) {
        m_SkillActionPlayer->Destroy();
        m_SkillActionPlayer->DestroyComponent();
        m_SkillActionPlayer = nullptr;
    }
    if (m_BattleBG) {
        m_BattleBG->GetNode()->Destroy();
        m_BattleBG = nullptr;
    }
    // The loader itself is kept, because Destroy_3 goes on updating and asking it.
    if (m_BgResourceObjHndl && m_BgLoader) {
        m_BgLoader->UnloadAll(false);
        m_BgResourceObjHndl = nullptr;
    }
    if (m_DropObjectManager) {
        m_DropObjectManager->Destroy();
    }
    for (const Ref<BattlePartyData>& party : m_Parties) {
        if (party) {
            party->Destroy();
        }
    }
    m_CharaHndlForGameOver = nullptr;
    game.CharaResMng()->UnloadAll(false);
    m_DestroyStep = eDestroyStep::Destroy_3;
}

// Covers a node that is destroyed without the stepped teardown: the time scale is global and would
// otherwise outlive the battle at its last value.
void BattleSystem::OnDestroy() {
    DestroyBattleUI();
    Time::SetScale(1);
}

// The flag counts only outside the tutorial or in the lessons listed here. The opening tips allow
// it on the first wave alone, and any other lesson gives false whatever the flag says.
bool BattleSystem::IsEnableTouchChangeTarget() const {
    const int seq = TutorialSequence();
    if (seq == TUTORIAL_NONE || seq == TUTORIAL_TARGET || seq == TUTORIAL_MAX ||
        (seq == TUTORIAL_TIPS_START && m_BSD->WaveIdx == 0)) {
        return m_IsEnableTouchChangeTarget;
    }
    return false;
}

// Gains and losses are kept in separate sums, since CalcTogetherAttackGaugeBuffer may have to
// apply them one after the other.
void BattleSystem::AddTogetherAttackGauge(float value) {
    (value < 0 ? m_TogetherGaugeWillSub : m_TogetherGaugeWillAdd) += value;
}

// Applies a change at once, updates the button and returns the new gauge. Passing 0 just reads and
// redraws it. Without a gauge the result is 0 and the button is left alone.
float BattleSystem::CalcTogetherAttackGauge(float value) {
    constexpr int LAST_LESSON_WITHOUT_GAUGE = 10;
    const int seq = TutorialSequence();
    // During these lessons the change becomes 0 but the call still goes on, so the button shows
    // the unchanged gauge.
    if (seq != -1 && seq <= LAST_LESSON_WITHOUT_GAUGE) {
        value = 0;
    }
    if (!m_Order || !m_Order->GetGauge()) {
        return 0;
    }
    const float gauge = m_Order->GetGauge()->CalcGauge(value);
    if (m_BattleUI) {
        m_BattleUI->ApplyTogetherButton(gauge, false, false);
    }
    return gauge;
}

// Settles the pooled changes and empties both sums, even when there is no gauge to apply them to.
void BattleSystem::CalcTogetherAttackGaugeBuffer() {
    const float v = m_Order && m_Order->GetGauge() ? m_Order->GetGauge()->GetValue() : 0;
    const float gain = m_TogetherGaugeWillAdd;
    float add = gain;
    const float sub = m_TogetherGaugeWillSub;
    // Hundredths within the current unit of the gauge, whole units dropped: 1.5 gives 50.
    const int fb = static_cast<int>(v * 100) % 100;
    const int fa = static_cast<int>(((v + gain) + sub) * 100) % 100;
    // A loss larger than the gauge eats into the gain: with gauge 0.25, gain 0.5 and loss -0.5 the
    // shortfall is -0.25, which leaves a gain of 0.25.
    if (v + sub < 0) {
        add = add + (v + sub);
        m_TogetherGaugeWillAdd = add;
    }
    // True when the fraction rises: from 1.5 with a gain of 0.25 it goes from 50 to 75 and one
    // change is enough. From 1.75 with a gain of 0.5 it drops from 75 to 25 as a unit fills, so
    // loss and gain are applied separately, the loss first.
    if (fa > fb) {
        // The loss below zero is already taken from the gain, so the one change uses the gain as it was read; the
        // reduced gain would count that loss twice.
        CalcTogetherAttackGauge(sub + gain);
    } else {
        CalcTogetherAttackGauge(sub);
        CalcTogetherAttackGauge(add);
    }
    m_TogetherGaugeWillAdd = 0;
    m_TogetherGaugeWillSub = 0;
}

// Without m_Order the answer is no.
bool BattleSystem::CanBeTogehterAttack() const {
    return m_Order && m_Order->CanBeTogehterAttack();
}
