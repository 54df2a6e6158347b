#pragma once

#include "assets/sound/SoundSeRequest.h"
#include "gacha/Gacha.h"
#include "gacha/play/GachaObjectHandler.h"
#include "system/SimpleTimer.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class ArousalLvUp;
class Camera;
class GachaPlayUI;
class ResourcePrefetch;
struct CharacterListDB_Param;
enum class eRare;

/// The presentation of one draw: for each result the summoning at the level of its rarity, the top rarity's cut-ins,
/// the card and the item; then the introductions of the cards drawn, the result list and its redraw. Prepare, Play
/// and Destory once each; Update in every frame.
class GachaPlayScene : public Tracked {
public:
    enum class eMode { None = -1, Prepare, UpdateMain, Destroy };
    enum class ePrepareStep {
        None = -1,
        First,
        Prepare,
        Prepare_Wait,
        UIPrepare,
        UIPrepare_Wait,
        Setup,
        CharaIllustDownload,
        CharaIllustDownloadWait,
        End,
        PrepareError,
        PrepareError_Wait
    };
    enum class eMainStep {
        None = -1,
        First,
        LoadCharaIllust,
        LoadCharaIllust_Wait,
        FirstFadeIn_Wait,
        TapToStart,
        PlayStart,
        PlayStart_Wait,
        PlayBranch_Wait,
        PlayBranch_lv3_Wait_0,
        PlayBranch_lv3_Wait_1,
        PlayBranch_lv3_Wait_2,
        PlayBranch_lv3_Wait_3,
        PlayBranch_lv3_Wait_4,
        PlayLoop_Wait,
        CurrentEnd,
        CurrentEnd_Wait_0,
        CurrentEnd_Wait_1,
        Flavor,
        Flavor_Wait,
        Result,
        Result_Wait,
        Arousal,
        RePlayTransit_0,
        RePlayTransit_1,
        RePlayTransit_2,
        AllSkip_0,
        AllSkip_1,
        AllSkip_2,
        SingleSkip_0,
        SingleSkip_1,
        SingleSkip_2,
        End
    };
    enum class eDestroyStep {
        None = -1,
        First,
        Transit_Wait,
        Destroy_0,
        Destroy_1,
        Destroy_2,
        Destroy_3,
        Destroy_4,
        Destroy_5,
        End
    };
    enum class ePlayLoopStep { Chara, Item };
    enum eGachaSound {
        PLAY_START,
        PLAY_START_RIPPLE,
        BRANCH_LV1,
        FINISH_LV1,
        BRANCH_LV2,
        FINISH_LV2,
        BRANCH_LV3,
        BRANCH_LOOP_LV3,
        APPEAR_CUTIN_PREV,
        APPEAR_CUTIN,
        FINISH_LV3,
        FINISH_LOOP,
        GACHA_SOUND_NUM
    };
    /// A sound effect after its delay.
    using GachaSound = SoundSeRequest;
    using eAnimType = GachaObjectHandler::eAnimType;

    static constexpr const char* VOICE_DORWEN_CUE_SHEET = "Voice_Original_006";
    static constexpr const char* RESOURCE_PATH = "gacha/gacha.cuast";
    static constexpr const char* MODEL_OBJECT_PATH = "Gacha";
    static const std::array<const char*, static_cast<size_t>(eAnimType::Num)> ANIM_OBJECT_PATHS;
    static constexpr float GACHA_FADE_IN_SEC_ON_BRANCH_LOOP = 0.37f;
    static constexpr float GACHA_FADE_SEC = 0.4f;
    static constexpr float GACHA_FADE_OUT_TO_IN_SEC = 0.6f;
    static constexpr float GACHA_END_WAIT_SEC = 0.4f;
    static constexpr float SKIP_FADE_SEC = 0.3f;

    GachaPlayScene();
    ~GachaPlayScene();
    GachaPlayScene(const GachaPlayScene&) = delete;
    GachaPlayScene& operator=(const GachaPlayScene&) = delete;

    bool Prepare(const std::vector<Gacha::Result>& gachaResults, const std::vector<Gacha::BonusItem>& gachaBonusItems,
                 const Ref<Gacha::GachaData>& gachaData, const Handle<Camera>& camera);
    bool IsCompletePrepare() const { return m_Mode == eMode::Prepare && m_PrepareStep == ePrepareStep::End; }
    bool Play();
    bool IsCompletePlay() const { return m_Mode == eMode::UpdateMain && m_MainStep == eMainStep::End; }
    bool Destory();
    bool IsCompleteDestory() const { return m_Mode == eMode::Destroy && m_DestroyStep == eDestroyStep::End; }
    void Update();

    const Gacha::Result* CurrentGachaResult() const;
    bool IsRePlayed() const { return m_IsRePlayed; }
    eMode Mode() const { return m_Mode; }
    eMainStep MainStep() const { return m_MainStep; }
    ePrepareStep PrepareStep() const { return m_PrepareStep; }
    const Handle<GachaPlayUI>& UI() const { return m_UI; }

    void SetMainStep(eMainStep step);
    void SetPrepareStep(ePrepareStep step) { m_PrepareStep = step; }
    void SetDestroyStep(eDestroyStep step) { m_DestroyStep = step; }
    eAnimType PlayBranchLoop();

    /// 1 up to the third star, 2 for the fourth, 3 for the fifth.
    static int RareToLv(eRare rare);
    static eAnimType RareToAnimType(eRare rare, bool isLoop);
    /// A random 0 or 1.
    static int FlipCoin();
    /// The row of the cut-in for a card: the first that lists it; else, when the coin falls on 0, the first of its
    /// work's title; else row 0. -1 for an empty table. The coin is flipped only for a card that no row lists.
    static int FindCutInRow(int charaID, const std::function<int()>& flipCoin = FlipCoin);

private:
    void ChangeMode(eMode mode);
    eMode UpdatePrepare();
    void UpdateMainSteps();
    void UpdateDestroy();
    void SetupModel();
    void StopAllSounds();
    void ReadCharaListParam();
    eRare CurrentRare() const;
    bool IsModelPlaying() const;
    void BranchStart();
    void StopModel();
    void WhiteFlash();
    void OnCutIn();

    // The steps of preparing, one a method.
    void PrepareFirst();
    void PrepareLoad();
    void PrepareWait();
    void PrepareUI();
    void PrepareUIWait();
    void PrepareSetup();
    void PrepareDownload();
    void PrepareDownloadWait();
    void PrepareFailed();

    // The steps of the presentation, one a method.
    void ApplySkips();
    void Main_First();
    void Main_LoadCharaIllust();
    void Main_LoadCharaIllustWait();
    void Main_FirstFadeInWait();
    void Main_PlayStart();
    void Main_PlayStartWait();
    void Main_PlayBranchWait();
    void Main_PlayBranchLv3Wait0();
    void Main_PlayBranchLv3Wait1();
    void Main_PlayBranchLv3Wait2();
    void Main_PlayBranchLv3Wait3();
    void Main_PlayBranchLv3Wait4();
    void Main_CurrentEnd();
    void Main_CurrentEndWait0();
    void Main_CurrentEndWait1();
    void Main_Flavor();
    void Main_Result();
    void Main_Arousal();
    void Main_AllSkip0();
    void Main_AllSkip1();
    void Main_AllSkip2();
    void Main_SingleSkip0();

    void OnClick();
    void OnAllSkip();
    void OnCloseCharaFlavors();
    void OnClickCloseResult();
    void OnClickRedraw();
    void OnCloseResult();
    void OnClickDecide_RedrawConfirmGroup();

    eMode m_Mode = eMode::None;
    std::vector<Gacha::Result> m_GachaResults;
    std::vector<Gacha::BonusItem> m_GachaBonusItems;
    Ref<Gacha::GachaData> m_GachaData;
    Handle<Camera> m_Camera;
    Handle<Node> m_GachaObject;
    Handle<GachaObjectHandler> m_GachaObjectHandler;
    Handle<GachaPlayUI> m_UI;
    SimpleTimer m_Timer;
    std::unique_ptr<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_LoadingHndl;
    /// The arousal screens, read while the scene loads, until the screen has laid them out.
    std::vector<Ref<ResourcePrefetch>> m_ArousalScreensRead;
    eDestroyStep m_DestroyStep = eDestroyStep::None;
    int m_PlayIndex = 0;
    const CharacterListDB_Param* m_CharaListParam = nullptr;
    ePlayLoopStep m_PlayLoopStep = ePlayLoopStep::Chara;
    bool m_IsOpenedCutIn = false;
    bool m_IsPlayedCutInLoop = false;
    bool m_SingleGachaPlaySkipped = false;
    bool m_AllGachaPlaySkipped = false;
    bool m_SingleGachaPlaySkippExecuted = false;
    bool m_AllGachaPlaySkippExecuted = false;
    bool m_IsRePlayed = false;
    std::unique_ptr<ArousalLvUp> m_ArousalLvUp;
    std::vector<GachaSound> m_GachaSounds;
    eMainStep m_MainStep = eMainStep::None;
    ePrepareStep m_PrepareStep = ePrepareStep::None;
    bool m_LoadedCueSheet = false;
    bool m_IsPreparedBgm = false;
};
