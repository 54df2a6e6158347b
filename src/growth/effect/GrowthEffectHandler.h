#pragma once

// The GrowthEffectHandler family: GrowthEffectHandler, UpgradeEffectHandler, LimitBreakEffectHandler and
// EvolutionEffectHandler.

#include "engine/core/model/CsbHndlWrapper.h"

struct CabAnimEvent;
class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CorvelAnimEventNotifier;

/// The model of a growth effect: an effect clip played once, then a loop that holds the last picture. Set in the
/// effect's bundle; its scene drives it.
class GrowthEffectHandler : public Component {
    COMPONENT(GrowthEffectHandler, Component);

public:
    enum class eAnimType { None = -1, Effect, Loop };

    /// The clip key of each eAnimType.
    static constexpr std::array<const char*, 2> PLAY_KEYS = {"effect", "loop"};
    /// Clips are made at 30 frames a second.
    static constexpr float FRAMES_PER_SEC = 30;

    virtual void Fade(float startAlpha, float endAlpha, float sec) { m_CsbHndlWrapper.Fade(startAlpha, endAlpha, sec); }
    virtual bool IsFading() const { return m_CsbHndlWrapper.IsFading(); }
    /// Kills the particles and forgets the callbacks; also run when the component goes.
    virtual void Destroy();
    eAnimType CurrentAnimType() const { return m_CurrentAnimType; }

protected:
    void OnCreate() override;
    void OnDestroy() override { Destroy(); }
    void Update() override { m_CsbHndlWrapper.Update(); }
    virtual void OnAnimEvent(const CabAnimEvent& /*event*/) {}
    /// Opens the controller, gives it the holders' clips and closes it.
    void AddClips(CorvelAnimCtrl& ctrl, const std::vector<Handle<CorvelAnimClipHolder>>& holders);
    /// Plays from the start with no leftovers of an earlier play.
    void ResetModel();
    /// While its normalized time is below 1 for clamp-forever, or while it plays otherwise.
    static bool IsPlaying(const CorvelAnimCtrl& ctrl);
    static void PlayClip(CorvelAnimCtrl& ctrl, std::string_view clipName, eAnimType animType);

    Handle<CsbHandler> m_CsbHndl;
    Handle<CorvelAnimEventNotifier> m_CorvelAnimEvNotify;
    CsbHndlWrapper m_CsbHndlWrapper;
    eAnimType m_CurrentAnimType = eAnimType::None;
};

/// The upgrade's model: one picture for each grade of success, and the start of the experience gauge.
class UpgradeEffectHandler : public GrowthEffectHandler {
    COMPONENT(UpgradeEffectHandler, GrowthEffectHandler);

public:
    /// The frame of the effect at which the gauge begins to fill.
    static constexpr float EXP_GAUGE_START_FRAME = 8;

    void Play(eAnimType animType);
    bool IsPlayingAnim() const;
    /// 0 to 2; another value shows no picture of success.
    void SetSuccessLevel(int successLevel) { m_SuccessLevel = successLevel; }
    void Destroy() override;

    Callback<> PlayVoiceCallback;
    Callback<> PlayExpGaugeCallback;

private:
    void OnCreate() override;
    void Update() override;

    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    std::vector<Handle<CorvelAnimClipHolder>> m_CorvelAnimClipHolders;
    /// By grade of success.
    std::vector<Handle<Node>> m_SuccessLevelObject;
    int m_SuccessLevel = 0;
    /// Seconds until the gauge begins.
    float m_Elapsed = 0;
};

/// The limit break's model: a label, a clover of four leaves that gains one leaf a limit break, and a letter. Each part
/// plays on a controller of its own over nodes of its own, so that the leaves come one after another over the label.
/// The controllers all play into the model's one clip player, where each part has a layer of its own, or starting one
/// part would stop the others.
class LimitBreakEffectHandler : public GrowthEffectHandler {
    COMPONENT(LimitBreakEffectHandler, GrowthEffectHandler);

public:
    enum class eAnimIndex { Label, Letter, Leaf_0, Leaf_1, Leaf_2, Leaf_3, Max };
    /// The sounds that the handler asks its scene for.
    enum class eSEIndex { BaseSound, Letter, Clover, CloverFlash, Max };
    /// The clips of one part.
    struct AnimClipHolderList {
        RECORD(AnimClipHolderList);
        std::vector<Handle<CorvelAnimClipHolder>> m_List;
    };
    /// When the parts of one limit break begin, in seconds from the start of the effect.
    struct Timing {
        /// The first new leaf, once the label loops.
        float m_CloverStart = 0;
        /// Between one new leaf and the next.
        float m_CloverInterval = 0;
        float m_LetterStart = 0;
        /// The flash of a full clover; none below 4 limit breaks.
        std::optional<float> m_CloverFlashSec;
    };

    /// A leaf's clips: key and leaf number.
    static constexpr const char* CLIP_NAME_FORMAT = "{0}_{1}";
    static constexpr const char* CLIP_NAME_FORMAT_LETTER = "{0}_letter";
    /// A part's clip in the model's clip player.
    static constexpr const char* FULL_CLIP_NAME_FORMAT = "Mix_LimitBreak@{0}";
    static constexpr int LAYER_INDEX_LABEL = 1;
    static constexpr int LAYER_INDEX_LETTER = 2;
    /// The first leaf's; each further leaf one above.
    static constexpr int LAYER_INDEX_CLOVER = 3;
    static constexpr float CLOVER_START_FRAME = 29.0f;
    static constexpr float CLOVER_INTERVAL_FRAME = 3.0f;
    /// By limit breaks after, when starting from none.
    static constexpr std::array<float, 5> LETTER_START_FRAME = {47, 47, 51, 55, 65};
    static constexpr int MAX_LEVEL = 4;

    /// Counts outside 0 to 4, or falling, are brought into them first.
    static std::pair<int, int> ClampLevels(int startLevel, int endLevel);
    static Timing CalcTiming(int startLevel, int endLevel);
    /// "effect_2", "loop_letter", "effect".
    static std::string GetClipName(eAnimIndex index, eAnimType animType);

    void SetLimitBreakLevel(int startLevel, int endLevel);
    void Play();
    void PlayIndex(eAnimIndex animIndex, eAnimType animType);
    /// Puts the part's clip of that type on the part's layer of the model's clip player.
    void SetLayer(eAnimIndex animIndex, eAnimType animType);
    /// Gives a part whose clips the model does not hold them, from beside the model in its bundle.
    void AddPartClips(eAnimIndex animIndex, const std::vector<Handle<CorvelAnimClipHolder>>& holders);
    void Skip();
    bool IsPlayingAnim() const;
    eAnimType GetProgressAnimType(eAnimIndex index) const;
    void Destroy() override;

    Callback<eSEIndex> PlaySoundCallback;
    Callback<> PlayVoiceCallback;

private:
    void OnCreate() override;
    void Update() override;
    void UpdateEffect();
    void UpdateClover();
    void UpdateLetter();
    bool IsPlayingIndex(eAnimIndex index) const;
    bool IsLooping(eAnimIndex index) const { return GetProgressAnimType(index) == eAnimType::Loop; }
    void ShowClover(int count);

    /// By eAnimIndex.
    std::vector<Handle<CorvelAnimCtrl>> m_CorvelAnimCtrlsList;
    std::vector<AnimClipHolderList> m_CorvelAnimClipHoldersList;
    /// The four leaves.
    std::vector<Handle<Node>> m_Clover;
    std::vector<eAnimType> m_AnimTypeArray;
    int m_StartLevel = 0;
    int m_EndLevel = 0;
    int m_NextCloverIndex = 0;
    float m_Elapsed = 0;
    float m_ElapsedClover = 0;
    Timing m_Timing;
    bool m_CloverFlashSound = false;
};

/// The evolution's model: the card before turns into the card after, then the levels before and after show.
class EvolutionEffectHandler : public GrowthEffectHandler {
    COMPONENT(EvolutionEffectHandler, GrowthEffectHandler);

public:
    enum class eAnimEvent { ReplaceCard = 103 };

    static constexpr const char* OBJ_CHARA_ILLUST_BEFORE = "before";
    static constexpr const char* OBJ_CHARA_ILLUST_AFTER = "after";
    static constexpr const char* OBJ_CHARA_ILLUST_AFTER_BLUR = "after_blur";
    /// The frame of the effect at which the levels show.
    static constexpr float UI_START_FRAME = 108.0f;

    void Play(eAnimType animType);
    bool IsPlayingAnim() const;
    void ApplyTexture(const Ref<Texture>& before, const Ref<Texture>& after);
    void OnReplaceCard();
    void Fade(float startAlpha, float endAlpha, float sec) override;
    bool IsFading() const override;
    void Destroy() override;

    Callback<bool> DispUICallback;
    Callback<float, float, float> UIFadeOutCallback;
    Callback<> UIFadeOutUpdateCallback;
    /// True once the levels have faded; answered by the detail screen.
    std::function<bool()> UIFadeOutIsFinish;
    Callback<> OnReplaceCardCallback;
    Callback<> PlayVoiceCallback;

private:
    void OnCreate() override;
    void Update() override;
    void OnAnimEvent(const CabAnimEvent& event) override;

    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    std::vector<Handle<CorvelAnimClipHolder>> m_CorvelAnimClipHolders;
    /// Seconds until the levels show.
    float m_UIStart = 0;
    bool m_IsUIFade = false;
    bool m_IsDoneReplaceCard = false;
};
