#pragma once

#include "assets/sound/SoundIds.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/uniqueskill/BattleUniqueSkillBaseObjectHandler.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class BattleCinematicHost;
class BattleUniqueSkillOwnerControllHandler;
class Camera;
class SoundFrameController;

/// A unique skill's cinematic: its stage is loaded, the owner, its targets and its allies are hung into it, the owner
/// and the stage play their clips, and the skill's sounds play frame by frame while the skill action player solves
/// the skill on the owner's clock. White fades cover the changes of view; a touch may skip it. The battle's driver
/// makes one for each cinematic and drives it: Prepare, Play, Destory, polling each, and Update every frame.
class BattleUniqueSkillScene {
public:
    enum class eMode { None = -1, Prepare, UpdateMain, Destroy };
    enum class eSoundFrameControll { SE, VOICE, Num };
    enum class ePrepareStep {
        None = -1,
        First,
        BattleSystem_PreProcess,
        Prepare,
        Prepare_Wait,
        Prepare_Error,
        Setup,
        End
    };
    enum class eMainStep { None = -1, First, Playing, SkipWait, End };
    enum class eDestroyStep { None = -1, First, Transit_Wait, Destroy_0, Destroy_1, Destroy_2, Destroy_3, End };
    using eLocatorType = BattleUniqueSkillBaseObjectHandler::eLocatorType;
    using CharaList = std::vector<Handle<CharacterHandler>>;

    static constexpr Color FADE_COLOR = Color::White();
    /// Before the end of the owner's clip, when the closing fade begins.
    static constexpr float FADE_TIME = 0.12f;
    /// Of the owner's clip, before which no touch skips.
    static constexpr float SKIPPABLE_TIME_FROM_START = 1.0f;
    static constexpr int LOADER_LIMIT = 10;

    BattleUniqueSkillScene();
    ~BattleUniqueSkillScene();

    /// Only while idle.
    bool Prepare(const std::string& resourceName, BattleCinematicHost* system, const Handle<Camera>& camera,
                 const Handle<CharacterHandler>& owner, const CharaList& tgtCharaHndls,
                 const Handle<CharacterHandler>& tgtSingleCharaHndl, const CharaList& myCharaHndls,
                 const Handle<CharacterHandler>& mySingleCharaHndl, bool isFadeOutStart, int togetherAttackChainCount);
    bool IsCompltePrepare() const { return m_Mode == eMode::Prepare && m_PrepareStep == ePrepareStep::End; }
    bool IsPrepareError() const { return m_Mode == eMode::Prepare && m_PrepareStep == ePrepareStep::Prepare_Error; }
    bool Play();
    bool IsCompltePlay() const { return m_Mode == eMode::UpdateMain && m_MainStep == eMainStep::End; }
    bool Destory();
    bool IsComplteDestory() const { return m_Mode == eMode::Destroy && m_DestroyStep == eDestroyStep::End; }
    /// Every frame, before the battle's own step.
    void Update();
    /// In the battle's late update: the sounds that are due.
    void LateUpdate();

    const std::vector<std::string>& UnloadCueSheetNames() const { return m_UnloadCueSheetNames; }
    Handle<Node> GetLocator(eLocatorType locatorType) const;
    /// The owner, then every target, then every ally.
    CharaList GetSortTargetCharaHndls() const;
    const std::optional<std::vector<std::optional<BattleUniqueSkillBaseObjectHandler::CharaRender>>>*
    GetCharaRenderCache() const;
    const std::vector<Handle<Renderer>>* GetRenderCache() const;
    void SetBaseObjectParticleSortingOrder(int sortingOrder);
    CharacterBattle::RefAnimTime SkillActionPlayerGetRefAnimTime() const;
    void SetPrepareStep(ePrepareStep step) { m_PrepareStep = step; }
    void SetMainStep(eMainStep step) { m_MainStep = step; }
    void SetDestroyStep(eDestroyStep step) { m_DestroyStep = step; }
    void StartStopwatchForDebugPrepare() {}
    void StopStopwatchForDebugPrepare() {}

    eMode Mode() const { return m_Mode; }
    ePrepareStep PrepareStep() const { return m_PrepareStep; }
    eMainStep MainStep() const { return m_MainStep; }
    bool ExecutedSkip() const { return m_ExecutedSkip; }
    bool WasStartedLastFadeOut() const { return m_WasStartedLastFadeOut; }
    eSoundBgmListDB BgmCueID() const { return m_BgmCueID; }
    bool IsResumeBgm() const { return m_IsResumeBgm; }
    const Handle<BattleUniqueSkillBaseObjectHandler>& BaseObjectHandler() const { return m_BaseObjectHandler; }
    const Handle<BattleUniqueSkillOwnerControllHandler>& OwnerControllHandler() const { return m_OwnerControllHandler; }
    SoundFrameController* SoundFrame(eSoundFrameControll slot) const;

    static std::string GetResourcePath(const std::string& resourceName);
    static std::string GetOwnerAnimObjectPath(int parts);
    static std::string GetBaseModelObjectPath() { return "UniqueSkill"; }
    static std::string GetBaseAnimObjectPath() { return "CorvelAC_UniqueSkill@Take 001"; }
    /// The built-in music of a Star4 or Star5 owner; none for any other.
    static eSoundBgmListDB GetBgmCueID(eRare rare, eClassType classType);

private:
    eMode UpdatePrepare();
    void UpdateMain();
    void UpdateDestroy();
    void PrepareSounds();
    /// False when the bundle lacks the stage or its clip.
    bool Setup();
    void StartClosingFade();
    bool IsFadeDone() const;
    float OwnerPlayingSec() const;

    eMode m_Mode = eMode::None;
    std::string m_ResourceName;
    BattleCinematicHost* m_System = nullptr;
    Handle<Camera> m_Camera;
    Handle<CharacterHandler> m_Owner;
    CharaList m_TgtCharaHndls;
    Handle<CharacterHandler> m_TgtSingleCharaHndl;
    CharaList m_MyCharaHndls;
    Handle<CharacterHandler> m_MySingleCharaHndl;
    bool m_IsFadeOutStart = false;
    int m_TogetherAttackChainCount = 0;
    Handle<Node> m_OwnerControllObject;
    Handle<BattleUniqueSkillOwnerControllHandler> m_OwnerControllHandler;
    Handle<Node> m_BaseObject;
    Handle<BattleUniqueSkillBaseObjectHandler> m_BaseObjectHandler;
    std::array<std::unique_ptr<SoundFrameController>, 2> m_SoundFrameControllers;
    eSoundBgmListDB m_BgmCueID = static_cast<eSoundBgmListDB>(-1);
    bool m_IsResumeBgm = false;
    std::vector<std::string> m_UnloadCueSheetNames;
    std::unique_ptr<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_LoadingHndl;
    eDestroyStep m_DestroyStep = eDestroyStep::None;
    bool m_IsSkippable = false;
    bool m_ExecutedSkip = false;
    bool m_WasStartedLastFadeOut = false;
    eMainStep m_MainStep = eMainStep::None;
    ePrepareStep m_PrepareStep = ePrepareStep::None;
    float m_NowLoadingDisplayTimer = 0;
    bool m_DisplayedNowLoading = false;
};
