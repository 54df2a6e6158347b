#include "battle/uniqueskill/BattleUniqueSkillScene.h"

#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "assets/sound/SoundFrameController.h"
#include "assets/sound/SoundManager.h"
#include "assets/sound/tables/SoundCueSheetDB.h"
#include "battle/BattleUtility.h"
#include "battle/action/SkillActionPlayer.h"
#include "battle/command/BattleCommandData.h"
#include "battle/cutin/BattleCutInUtility.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/tables/SkillListDB.h"
#include "battle/tables/UniqueSkillSoundDB.h"
#include "battle/uniqueskill/BattleCinematicHost.h"
#include "battle/uniqueskill/BattleUniqueSkillOwnerControllHandler.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/save/LocalSaveData.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/effects/CorvelParticleEmitter.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/core/Time.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

SoundManager* Sound() {
    const auto system = GameSystem::Inst();
    return system && system->SoundMng() ? system->SoundMng().Get() : nullptr;
}

/// A single touch that begins in this frame.
bool IsTouchBegan() {
    const Ref<InputTouch>& touch = InputTouch::Inst();
    return touch && touch->GetAvailableTouchCnt() == 1 && touch->GetInfo(0).m_TouchPhase == TouchPhase::Began;
}

} // namespace

BattleUniqueSkillScene::BattleUniqueSkillScene() : m_Loader(std::make_unique<ABResourceLoader>(LOADER_LIMIT)) {}

BattleUniqueSkillScene::~BattleUniqueSkillScene() = default;

std::string BattleUniqueSkillScene::GetResourcePath(const std::string& resourceName) {
    return "UniqueSkill/UniqueSkill_" + resourceName + ".cuast";
}

std::string BattleUniqueSkillScene::GetOwnerAnimObjectPath(int parts) {
    switch (parts) {
    case 0: return "CorvelAC_owner_head@skill";
    case 1: return "CorvelAC_owner_body@skill";
    default: return "CorvelAC_owner@skill";
    }
}

eSoundBgmListDB BattleUniqueSkillScene::GetBgmCueID(eRare rare, eClassType classType) {
    if (rare == eRare::Star4) {
        return eSoundBgmListDB::BGM_4_COMMON;
    }
    if (rare != eRare::Star5) {
        return static_cast<eSoundBgmListDB>(-1);
    }
    switch (classType) {
    case eClassType::Fighter: return eSoundBgmListDB::BGM_5_FIGHTER;
    case eClassType::Magician: return eSoundBgmListDB::BGM_5_MAGICIAN;
    case eClassType::Priest: return eSoundBgmListDB::BGM_5_PRIEST;
    case eClassType::Knight: return eSoundBgmListDB::BGM_5_KNIGHT;
    case eClassType::Alchemist: return eSoundBgmListDB::BGM_5_ALCHMIST;
    default: return static_cast<eSoundBgmListDB>(-1);
    }
}

bool BattleUniqueSkillScene::Prepare(const std::string& resourceName, BattleCinematicHost* system,
                                     const Handle<Camera>& camera, const Handle<CharacterHandler>& owner,
                                     const CharaList& tgtCharaHndls, const Handle<CharacterHandler>& tgtSingleCharaHndl,
                                     const CharaList& myCharaHndls, const Handle<CharacterHandler>& mySingleCharaHndl,
                                     bool isFadeOutStart, int togetherAttackChainCount) {
    if (m_Mode != eMode::None) {
        return false;
    }
    m_ResourceName = resourceName;
    m_System = system;
    m_Camera = camera;
    m_Owner = owner;
    m_TgtCharaHndls = tgtCharaHndls;
    m_TgtSingleCharaHndl = tgtSingleCharaHndl;
    m_MyCharaHndls = myCharaHndls;
    m_MySingleCharaHndl = mySingleCharaHndl;
    m_IsFadeOutStart = isFadeOutStart;
    m_TogetherAttackChainCount = togetherAttackChainCount;
    m_Mode = eMode::Prepare;
    m_PrepareStep = ePrepareStep::First;
    return true;
}

bool BattleUniqueSkillScene::Play() {
    if (!IsCompltePrepare()) {
        return false;
    }
    m_Mode = eMode::UpdateMain;
    m_MainStep = eMainStep::First;
    return true;
}

bool BattleUniqueSkillScene::Destory() {
    if (!IsCompltePlay()) {
        return false;
    }
    m_Mode = eMode::Destroy;
    m_DestroyStep = eDestroyStep::First;
    return true;
}

void BattleUniqueSkillScene::Update() {
    if (m_BaseObjectHandler) {
        m_BaseObjectHandler->UpdateVisiblity();
    }
    switch (m_Mode) {
    case eMode::Prepare:
        if (const eMode next = UpdatePrepare(); next != m_Mode) {
            m_Mode = next;
            m_MainStep = eMainStep::First;
        }
        break;
    case eMode::UpdateMain: UpdateMain(); break;
    case eMode::Destroy: UpdateDestroy(); break;
    default: break;
    }
}

bool BattleUniqueSkillScene::IsFadeDone() const {
    return !m_System || !m_System->IsTransitFadeAnimating();
}

BattleUniqueSkillScene::eMode BattleUniqueSkillScene::UpdatePrepare() {
    m_Loader->Update();
    switch (m_PrepareStep) {
    case ePrepareStep::First:
        if (m_IsFadeOutStart && m_System) {
            m_System->TransitFadePlayIn(FADE_COLOR);
        }
        m_PrepareStep = ePrepareStep::BattleSystem_PreProcess;
        break;
    case ePrepareStep::BattleSystem_PreProcess: {
        if (!IsFadeDone()) {
            break;
        }
        const auto system = GameSystem::Inst();
        const std::vector<Handle<CharacterHandler>> charas =
            system && system->CharaMng() ? system->CharaMng()->GetCharas() : std::vector<Handle<CharacterHandler>>{};
        for (const Handle<CharacterHandler>& chara : charas) {
            if (!chara) {
                continue;
            }
            if (const Handle<CharacterBattle>& battler = chara->CharaBattle()) {
                battler->SetupForUniqueSkillScene();
                if (chara == m_Owner) {
                    battler->SetTogetherAttackCommand(m_TogetherAttackChainCount);
                }
            }
            if (chara->CharaAnim()) {
                chara->CharaAnim()->SetSortingOrder(0);
            }
        }
        if (m_Owner) {
            m_Owner->SetEnableRender(true);
        }
        if (m_System) {
            m_System->UniqueSkillScenePreProcess();
        }
        m_PrepareStep = ePrepareStep::Prepare;
        break;
    }
    case ePrepareStep::Prepare:
        m_LoadingHndl = m_Loader->Load(GetResourcePath(m_ResourceName));
        if (!m_LoadingHndl) {
            break;
        }
        m_NowLoadingDisplayTimer = VelkaDefineDB_Ext::GetValue(GameSystem::Inst()->DbMng()->GetVelkaDefineDB(),
                                                               eVelkaDefineDB::NowLoadingDisplayStartTimeOnUniqueSkill);
        PrepareSounds();
        m_PrepareStep = ePrepareStep::Prepare_Wait;
        break;
    case ePrepareStep::Prepare_Wait: {
        const Handle<LoadingUI>& loading = GameSystem::Inst()->GetLoadingUI();
        if (!m_DisplayedNowLoading) {
            m_NowLoadingDisplayTimer -= Time::Delta();
            if (m_NowLoadingDisplayTimer <= 0 && loading) {
                loading->Open(LoadingUI::eDisplayMode::NowLoadingOnly, eTipsCategory::None);
                m_DisplayedNowLoading = true;
                break;
            }
        }
        SoundManager* sound = Sound();
        if (m_IsResumeBgm && sound && !sound->IsCompletePrepareBGM()) {
            break;
        }
        if (std::ranges::any_of(m_SoundFrameControllers,
                                [](const auto& sfc) { return sfc && !sfc->IsCompletePrepare(); })) {
            break;
        }
        const bool isError = m_LoadingHndl->IsError();
        if (!isError && !m_LoadingHndl->IsDone()) {
            break;
        }
        if (std::exchange(m_DisplayedNowLoading, false) && loading) {
            loading->Close();
        }
        m_PrepareStep = isError ? ePrepareStep::Prepare_Error : ePrepareStep::Setup;
        break;
    }
    case ePrepareStep::Setup: m_PrepareStep = Setup() ? ePrepareStep::End : ePrepareStep::Prepare_Error; break;
    case ePrepareStep::End: return eMode::UpdateMain;
    default: break;
    }
    return m_Mode;
}

void BattleUniqueSkillScene::PrepareSounds() {
    const Ref<BattleCommandData> command =
        m_Owner && m_Owner->CharaBattle() ? m_Owner->CharaBattle()->GetUniqueSkillCommandData(0) : nullptr;
    SoundManager* sound = Sound();
    if (!command || !sound) {
        return;
    }
    const UniqueSkillSoundDB& soundDB = GameSystem::Inst()->DbMng()->GetUniqueSkillSoundDB();
    const auto fileOf = [](const std::string& sheet, const char* extension) {
        return sheet.empty() ? std::string() : sheet + extension;
    };
    const std::string& seSheet = command->UniqueSkillSeCueSheet();
    auto& se = m_SoundFrameControllers[ToInt(eSoundFrameControll::SE)];
    se = std::make_unique<SoundFrameController>(sound, seSheet, fileOf(seSheet, ".cbk"));
    UniqueSkillSoundDB_Ext::SetSoundFrameController(soundDB, seSheet, *se);
    se->Prepare(15);
    const std::string& voiceSheet = command->UniqueSkillVoiceCueSheet();
    auto& voice = m_SoundFrameControllers[ToInt(eSoundFrameControll::VOICE)];
    voice = std::make_unique<SoundFrameController>(sound, voiceSheet, fileOf(voiceSheet, ".cbk"),
                                                   fileOf(voiceSheet, ".wbk"));
    UniqueSkillSoundDB_Ext::SetSoundFrameController(soundDB, voiceSheet, *voice);
    voice->Prepare(15);

    if (const std::string& cue = command->UniqueSkillBgmCueName(); !cue.empty()) {
        const std::string sheet = SoundCueSheetDB_Ext::GetQueSheet(GameSystem::Inst()->DbMng()->GetSoundCueSheetDB(),
                                                                   eSoundCueSheetDB::BGM_uniqueSkill);
        if (!sound->IsPlayingBGM(sheet, cue)) {
            m_IsResumeBgm = sound->PrepareBGM(sheet, cue, 1, 0, -1, -1);
        }
        return;
    }
    const Ref<CharacterParam>& param = m_Owner->CharaParam();
    m_BgmCueID = param ? GetBgmCueID(param->RareType(), param->ClassType()) : static_cast<eSoundBgmListDB>(-1);
    if (ToInt(m_BgmCueID) != -1 && !sound->IsPlayingBGM(m_BgmCueID)) {
        m_IsResumeBgm = sound->PrepareBGM(m_BgmCueID, 1, 0, -1, -1);
    }
}

bool BattleUniqueSkillScene::Setup() {
    const Ref<LayoutAsset> model = m_LoadingHndl->FindObj(GetBaseModelObjectPath(), true).As<LayoutAsset>();
    const Handle<CorvelAnimClipHolder> stageClip =
        BattleCutInUtility::FindClipHolder(*m_LoadingHndl, GetBaseAnimObjectPath(), true);
    // A bundle that lacks the stage or its clip is as good as one that failed to load: instantiating what is there
    // would play nothing and leave the battle waiting.
    if (!model || !stageClip) {
        m_Loader->Unload(std::exchange(m_LoadingHndl, nullptr));
        return false;
    }
    m_OwnerControllObject = Node::Create("BattleUniqueSkillScene_OwnerControll");
    m_OwnerControllHandler = m_OwnerControllObject->AddComponent<BattleUniqueSkillOwnerControllHandler>();
    std::vector<Handle<CorvelAnimClipHolder>> holders;
    const int partNum = m_Owner && m_Owner->CharaAnim() ? m_Owner->CharaAnim()->ModelSetsNum() : 0;
    for (int i = 0; i < partNum; ++i) {
        // A part whose clip object is missing is skipped; the rest pair with the parts by their place in the list.
        if (const Handle<CorvelAnimClipHolder> holder =
                BattleCutInUtility::FindClipHolder(*m_LoadingHndl, GetOwnerAnimObjectPath(i), true)) {
            holders.push_back(holder);
        }
    }
    m_OwnerControllHandler->Setup(m_Owner, holders);

    m_BaseObject = model->Instantiate();
    m_BaseObjectHandler = m_BaseObject->AddComponent<BattleUniqueSkillBaseObjectHandler>();
    m_BaseObjectHandler->Setup(model->Root()->Name(), stageClip, m_Owner, m_TgtCharaHndls, m_TgtSingleCharaHndl,
                               m_MyCharaHndls, m_MySingleCharaHndl);
    m_BaseObjectHandler->AttachCamera(m_Camera);
    m_Loader->Unload(std::exchange(m_LoadingHndl, nullptr));
    return true;
}

float BattleUniqueSkillScene::OwnerPlayingSec() const {
    return m_OwnerControllHandler ? m_OwnerControllHandler->GetPlayingSec() : 0;
}

void BattleUniqueSkillScene::StartClosingFade() {
    m_WasStartedLastFadeOut = true;
    if (m_System) {
        m_System->TransitFadePlayIn(FADE_COLOR);
    }
}

void BattleUniqueSkillScene::UpdateMain() {
    switch (m_MainStep) {
    case eMainStep::First: {
        if (m_OwnerControllHandler) {
            m_OwnerControllHandler->Play();
        }
        if (m_BaseObjectHandler) {
            m_BaseObjectHandler->Play();
        }
        if (m_System && m_Owner && m_Owner->CharaBattle()) {
            const Handle<CharacterBattle>& battler = m_Owner->CharaBattle();
            const Ref<BattleCommandData> command = battler->GetUniqueSkillCommandData(0);
            SkillActionPlayer* player = m_System->CinematicSkillActionPlayer();
            if (command && player) {
                const SkillActionPlan* const* sap = battler->SAPs().Find(command->SAP_ID());
                const SkillActionGraphics* const* sag = battler->SAGs().Find(command->SAG_ID());
                BattleCommandParser::CharaList tgtList;
                BattleCommandParser::CharaList myList;
                BattleCommandParser::GetTakeCharaList(*command, tgtList, myList);
                player->Play(sap ? *sap : nullptr, sag ? *sag : nullptr, m_Owner, nullptr, tgtList, myList,
                             [this] { return SkillActionPlayerGetRefAnimTime(); });
                m_System->SetUniqueSkillName(
                    SkillListDB_Ext::GetParam(GameSystem::Inst()->DbMng()->SkillListDB_PL(), command->SkillID())
                        .m_SkillName,
                    command->SkillLv());
            }
        }
        for (const auto& sfc : m_SoundFrameControllers) {
            if (sfc) {
                sfc->Play();
            }
        }
        FadeManager::Inst()->SetFadeRatio(0);
        if (m_System) {
            m_System->TransitFadePlayInQuick(FADE_COLOR);
            m_System->TransitFadePlayOut();
        }
        if (std::exchange(m_IsResumeBgm, false)) {
            if (SoundManager* sound = Sound()) {
                sound->ResumeBGM();
            }
        }
        m_MainStep = eMainStep::Playing;
        break;
    }
    case eMainStep::Playing: {
        if (m_System) {
            m_System->RequestSort();
        }
        const float maxSec = m_OwnerControllHandler ? m_OwnerControllHandler->GetMaxSec() : 0;
        if (!m_WasStartedLastFadeOut && OwnerPlayingSec() >= maxSec - FADE_TIME) {
            StartClosingFade();
        }
        if (!m_WasStartedLastFadeOut) {
            if (m_IsSkippable) {
                const Ref<BattleCommandData> executing =
                    m_Owner && m_Owner->CharaBattle() ? m_Owner->CharaBattle()->ExecCommand() : nullptr;
                if (LocalSaveData::Inst()->BattleIsSkipUniqueSkill() && IsTouchBegan() && executing &&
                    BattleUtility::DefVal(eBattleDefineDB::TogetherAttackSkipLv) <= executing->SkillLv()) {
                    m_ExecutedSkip = true;
                }
            } else if (OwnerPlayingSec() >= SKIPPABLE_TIME_FROM_START) {
                m_IsSkippable = true;
            }
        }
        if (m_ExecutedSkip) {
            StartClosingFade();
            m_MainStep = eMainStep::SkipWait;
            break;
        }
        const bool isOwnerPlaying = m_OwnerControllHandler && m_OwnerControllHandler->IsPlaying();
        const bool isStagePlaying = m_BaseObjectHandler && m_BaseObjectHandler->IsPlaying();
        if (!isOwnerPlaying && !isStagePlaying && IsFadeDone()) {
            m_MainStep = eMainStep::End;
        }
        break;
    }
    case eMainStep::SkipWait:
        if (IsFadeDone()) {
            if (m_System && m_System->CinematicSkillActionPlayer()) {
                m_System->CinematicSkillActionPlayer()->Skip();
            }
            m_MainStep = eMainStep::End;
        }
        break;
    default: break;
    }
}

void BattleUniqueSkillScene::LateUpdate() {
    const int currentFrame =
        m_Mode == eMode::UpdateMain && m_OwnerControllHandler ? static_cast<int>(OwnerPlayingSec() / (1.0f / 30)) : 0;
    for (const auto& sfc : m_SoundFrameControllers) {
        if (sfc) {
            sfc->Update(currentFrame);
        }
    }
}

void BattleUniqueSkillScene::UpdateDestroy() {
    m_Loader->Update();
    switch (m_DestroyStep) {
    case eDestroyStep::First: m_DestroyStep = eDestroyStep::Transit_Wait; break;
    case eDestroyStep::Transit_Wait:
        if (!FadeManager::Inst()->IsComplete()) {
            break;
        }
        if (m_System && m_System->CinematicSkillActionPlayer()) {
            m_System->CinematicSkillActionPlayer()->Destroy();
        }
        if (m_BaseObjectHandler) {
            m_BaseObjectHandler->Pause();
        }
        if (m_OwnerControllHandler) {
            m_OwnerControllHandler->Pause();
        }
        m_DestroyStep = eDestroyStep::Destroy_0;
        break;
    case eDestroyStep::Destroy_0:
        if (m_LoadingHndl) {
            m_Loader->Unload(std::exchange(m_LoadingHndl, nullptr));
        }
        m_DestroyStep = eDestroyStep::Destroy_1;
        break;
    case eDestroyStep::Destroy_1: {
        for (auto& sfc : m_SoundFrameControllers) {
            if (sfc) {
                sfc->Destroy(false, false);
                m_UnloadCueSheetNames.push_back(sfc->CueSheetName());
                sfc.reset();
            }
        }
        if (m_BaseObjectHandler) {
            m_BaseObjectHandler->Destroy();
        }
        if (m_OwnerControllHandler) {
            m_OwnerControllHandler->Destroy();
        }
        m_BaseObjectHandler = nullptr;
        m_OwnerControllHandler = nullptr;
        m_Owner = nullptr;
        m_TgtCharaHndls.clear();
        m_MyCharaHndls.clear();
        const auto system = GameSystem::Inst();
        if (system && system->CharaMng()) {
            for (const Handle<CharacterHandler>& chara : system->CharaMng()->GetCharas()) {
                if (chara && chara->CharaBattle()) {
                    chara->CharaBattle()->RevertFromUniqueSkillScene();
                }
            }
        }
        if (m_System) {
            m_System->RevertUniqueSkillSceneToSystem();
        }
        m_DestroyStep = eDestroyStep::Destroy_2;
        break;
    }
    case eDestroyStep::Destroy_2:
        FadeManager::Inst()->CancelFade(0);
        if (m_BaseObject) {
            std::exchange(m_BaseObject, nullptr)->Destroy();
        }
        if (m_OwnerControllObject) {
            std::exchange(m_OwnerControllObject, nullptr)->Destroy();
        }
        GameSystem::Inst()->RequesetUnloadUnusedAssets(true);
        m_DestroyStep = eDestroyStep::Destroy_3;
        break;
    case eDestroyStep::Destroy_3:
        if (GameSystem::Inst()->IsCompleteUnloadUnusedAssets()) {
            m_DestroyStep = eDestroyStep::End;
        }
        break;
    default: break;
    }
}

Handle<Node> BattleUniqueSkillScene::GetLocator(eLocatorType locatorType) const {
    return m_BaseObjectHandler ? m_BaseObjectHandler->GetLocator(locatorType) : nullptr;
}

BattleUniqueSkillScene::CharaList BattleUniqueSkillScene::GetSortTargetCharaHndls() const {
    CharaList list;
    if (m_Owner) {
        list.push_back(m_Owner);
    }
    list.insert(list.end(), m_TgtCharaHndls.begin(), m_TgtCharaHndls.end());
    list.insert(list.end(), m_MyCharaHndls.begin(), m_MyCharaHndls.end());
    return list;
}

const std::optional<std::vector<std::optional<BattleUniqueSkillBaseObjectHandler::CharaRender>>>*
BattleUniqueSkillScene::GetCharaRenderCache() const {
    return m_BaseObjectHandler ? &m_BaseObjectHandler->GetCharaRenderCache() : nullptr;
}

const std::vector<Handle<Renderer>>* BattleUniqueSkillScene::GetRenderCache() const {
    return m_BaseObjectHandler ? &m_BaseObjectHandler->GetRenderCache() : nullptr;
}

void BattleUniqueSkillScene::SetBaseObjectParticleSortingOrder(int sortingOrder) {
    if (m_BaseObjectHandler) {
        BattleCutInUtility::SetParticleSortingOrder(m_BaseObjectHandler->CsbHndl(), sortingOrder);
    }
}

CharacterBattle::RefAnimTime BattleUniqueSkillScene::SkillActionPlayerGetRefAnimTime() const {
    if (!m_OwnerControllHandler) {
        return {};
    }
    return {m_OwnerControllHandler->GetPlayingSec(), m_OwnerControllHandler->GetMaxSec(),
            m_OwnerControllHandler->GetWrapMode()};
}

SoundFrameController* BattleUniqueSkillScene::SoundFrame(eSoundFrameControll slot) const {
    return m_SoundFrameControllers[ToInt(slot)].get();
}
