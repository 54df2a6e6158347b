#pragma once

class ABResourceLoader;
class ABResourceObjectHandler;
class BattleCinematicHost;
class BattleMireloJumpObjectHandler;
class Camera;
class CharacterHandler;
class Renderer;

/// The jump that opens a together attack: the background and the other battlers go, the chosen members jump together
/// on a stage of their own, and a white fade closes it. The battle's driver makes one for each together attack and
/// drives it: Prepare, Play, Destory, polling each, and Update every frame.
class BattleMireloJumpScene {
public:
    enum class eMode { None = -1, Prepare, UpdateMain, Destroy };
    enum class ePrepareStep {
        None = -1,
        First,
        BattleSystem_PreProcess,
        MireloJumpPrepare,
        MireloJumpPrepare_Wait,
        MireloJumpPrepare_Error,
        Setup,
        End
    };
    enum class eMainStep { None = -1, First, Playing, End };
    enum class eDestroyStep { None = -1, First, Destroy_0, Destroy_1, Destroy_2, End };

    static constexpr const char* RESOURCE_PATH = "battle/mireloJump/mireloJump.cuast";
    static constexpr const char* OBJ_MODEL_PATH = "MireloJump";
    static constexpr const char* OBJ_ANIM_PATH = "CorvelAC_MireloJump@Take 001";
    static constexpr float FADE_TIME = 0.2f;
    /// The first member's clip, which times the last fade.
    static constexpr const char* ANIM_KEY = "mirelojump_0";
    static constexpr float FADE_SEC = 0.2f;
    static constexpr float LAST_FADEOUT_START_TIME = 0.2f;

    BattleMireloJumpScene();
    ~BattleMireloJumpScene();

    bool Prepare(BattleCinematicHost* system, const Handle<Camera>& camera,
                 const std::vector<Handle<CharacterHandler>>& charaHndls);
    bool IsCompltePrepare() const { return m_Mode == eMode::Prepare && m_PrepareStep == ePrepareStep::End; }
    bool IsPrepareError() const {
        return m_Mode == eMode::Prepare && m_PrepareStep == ePrepareStep::MireloJumpPrepare_Error;
    }
    bool Play();
    bool IsCompltePlay() const { return m_Mode == eMode::UpdateMain && m_MainStep == eMainStep::End; }
    bool Destory();
    bool IsComplteDestory() const { return m_Mode == eMode::Destroy && m_DestroyStep == eDestroyStep::End; }
    void Update();
    void SetPrepareStep(ePrepareStep step) { m_PrepareStep = step; }
    void SetMainStep(eMainStep step) { m_MainStep = step; }
    void SetDestroyStep(eDestroyStep step) { m_DestroyStep = step; }
    const std::vector<Handle<CharacterHandler>>& GetSortTargetCharaHndls() const { return m_CharaHndls; }
    /// Empty before the stage exists.
    const std::vector<Handle<Renderer>>* GetBaseObjectRenderers() const;
    void SetBaseObjectSortingOrder(int order);

    eMode Mode() const { return m_Mode; }
    ePrepareStep PrepareStep() const { return m_PrepareStep; }
    eMainStep MainStep() const { return m_MainStep; }
    bool WasStartedLastFadeOut() const { return m_WasStartedLastFadeOut; }
    const Handle<BattleMireloJumpObjectHandler>& ObjectHandler() const { return m_MireloJumpObjectHandler; }

private:
    eMode UpdatePrepare();
    void UpdateMain();
    void UpdateDestroy();

    eMode m_Mode = eMode::None;
    Color FADE_COLOR = Color::White();
    BattleCinematicHost* m_System = nullptr;
    Handle<Camera> m_Camera;
    std::vector<Handle<CharacterHandler>> m_CharaHndls;
    Handle<Node> m_MireloJumpObject;
    Handle<BattleMireloJumpObjectHandler> m_MireloJumpObjectHandler;
    std::unique_ptr<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_LoadingHndl;
    eDestroyStep m_DestroyStep = eDestroyStep::None;
    bool m_WasStartedLastFadeOut = false;
    eMainStep m_MainStep = eMainStep::None;
    ePrepareStep m_PrepareStep = ePrepareStep::None;
};
