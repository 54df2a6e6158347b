#pragma once

#include "platform/animation/AnimationClip.h"

class ADVPlayer;
class EffectHandler;

/// Plays a story's effects under its node, and remembers each so that the script can wait for it or chain another to
/// it. An effect that cannot be played counts as ended.
class ADVEffectManager : public Component {
    COMPONENT(ADVEffectManager, Component);

public:
    enum class ePlayType { Error, Normal, Screen, Emo };
    enum class eEffectPlayState { Error, None, Play, PlayLoop, Done };

    static constexpr float SCREENEFFECT_SIZE = 1334;
    static constexpr float CAMERA_ORTHOGRAPHIC_SIZE = 0.5f;
    static constexpr int DEFAULT_UNIQUE_EFFECT_ID = -1;

    struct PlayProcessArgument {
        ePlayType m_PlayType = ePlayType::Normal;
        int m_EffectUniqueId = DEFAULT_UNIQUE_EFFECT_ID;
        std::string m_EffectID;
        Vector3 m_Position;
        Quaternion m_Rotation;
        /// Loop, or ClampForever for once.
        WrapMode m_PlayMode = WrapMode::ClampForever;
        /// Behind the cast.
        bool m_isBehind = false;
    };

    /// One playing of an effect. It lets go of the pooled instance when it ends.
    class ADVEffectHandlerWrapper {
    public:
        ADVEffectHandlerWrapper(const PlayProcessArgument& request, const Handle<EffectHandler>& handler);

        ePlayType GetPlayType() const { return m_PlayType; }
        int GetUniqueId() const { return m_UniqueId; }
        const std::string& GetEffectId() const { return m_EffectID; }
        eEffectPlayState GetPlayState() const { return m_PlayState; }
        // Both are empty once it has ended.
        const Handle<EffectHandler>& GetEffectHandler() const { return m_EffectHandler; }
        Handle<Node> GetEffectTransform() const;
        bool IsEffectPlaying() const;
        void DestroyEffectHandler();
        void Remove();
        /// Ends it without giving the instance back, which somebody else has been lent.
        void Abandon();
        /// Plays to the end of the present cycle.
        void LoopEnd();

    private:
        ePlayType m_PlayType;
        int m_UniqueId;
        std::string m_EffectID;
        eEffectPlayState m_PlayState = eEffectPlayState::Done;
        Handle<EffectHandler> m_EffectHandler;
    };

    /// An effect that starts when another has ended.
    struct WaitPrecedingEffectInformation {
        eEffectPlayState GetPrecedingEffectState() const;

        Ref<ADVEffectHandlerWrapper> m_PrecedingInstance;
        int m_PrecedingUniqueId = DEFAULT_UNIQUE_EFFECT_ID;
        PlayProcessArgument m_Request;
    };

    void Prepare(const Handle<ADVPlayer>& player);
    bool IsDonePrepare() const;
    void ClearNeedList() { m_NeedList.clear(); }
    void AddNeedList(const std::string& effectID) { m_NeedList.push_back(effectID); }
    void AddNeedListByEmotionID(const std::string& emotionID) { AddNeedList(GetEffectIDByEmotionID(emotionID)); }
    /// Also stops every effect.
    void UnloadAllNotNeedEffect();
    void LoadAllNeedEffect();
    void LoadEffect(const std::string& effectID);
    void DestroyAllEffect();
    /// Empty for an unknown emotion.
    std::string GetEffectIDByEmotionID(const std::string& emotionID) const;

    void Play(const std::string& effectID, Vector3 position, Quaternion rotation, bool loop, bool isBehind);
    void PlayScreen(const std::string& effectID, Vector3 position, Quaternion rotation, bool loop, bool isBehind);
    void PlayEmo(const std::string& emotionID, Vector3 position, Quaternion rotation, bool loop, bool isBehind);
    void PlayLoopProcess(ePlayType type, const std::string& effectID, Vector3 position, Quaternion rotation,
                         bool isBehind);
    void PlayNormalProcess(ePlayType type, const std::string& effectID, Vector3 position, Quaternion rotation,
                           bool isBehind);
    void PlayProcess(ePlayType type, const std::string& effectID, Vector3 position, Quaternion rotation, bool loop,
                     bool isBehind);
    void PlayProcess(ePlayType type, const std::string& effectID, Vector3 position, Quaternion rotation,
                     WrapMode playMode, bool isBehind);
    void PlayProcess(ePlayType type, int effectUniqueId, const std::string& effectID, Vector3 position,
                     Quaternion rotation, WrapMode playMode, bool isBehind);
    Ref<ADVEffectHandlerWrapper> PlayProcess(const PlayProcessArgument& argument);

    void PlayAndReserveNextEffect(const PlayProcessArgument& argument, const PlayProcessArgument& nextEffectArgument);
    void PlayAndReserveNextEffect(ePlayType playType, const std::string& effectID, Vector3 position,
                                  Quaternion rotation, WrapMode playMode, ePlayType nextPlayType,
                                  const std::string& nextEffectID, WrapMode nextPlayMode, bool isBehind);
    void AddWaitPrecedingEffectInformation(WaitPrecedingEffectInformation info);
    void AddWaitPrecedingEffectInformation(int precedingUniqueId, const PlayProcessArgument& request);

    /// A start, a loop that runs until LoopEnd, and an end. With `ignoreParticle` a stage is over with its clip.
    void PresetEffectLoop(const std::string& st, const std::string& lp, const std::string& ed, bool ignoreParticle,
                          bool isBehind);
    void PlayPreset(Vector3 position, Quaternion rotation, bool isBehind);
    void PlayPresetScreen(Vector3 position, Quaternion rotation, bool isBehind);

    void Stop(const std::string& effectID);
    void StopEmo(const std::string& emotionID) { Stop(GetEffectIDByEmotionID(emotionID)); }
    void StopAllEffect();
    void LoopEnd(const std::string& effectID);
    /// For the effects that start from now on.
    void SetEnablePlaySE(bool flg) { m_IsPlaySE = flg; }

    /// Whether none of it is playing once, or is about to. Loops are not waited for.
    bool IsDonePlayingAllFromEffectIdIgnoreLoop(const std::string& effectID) const;
    bool IsDonePlayingAllFromEmotionIdIgnoreLoop(const std::string& emotionID) const;
    std::vector<Ref<ADVEffectHandlerWrapper>> FilterEffects(eEffectPlayState playState,
                                                            const std::string& effectID) const;
    Ref<ADVEffectHandlerWrapper> GetEffect(int uniqueId) const;
    eEffectPlayState GetEffectPlayState(int uniqueId) const;
    bool IsDonePlaying(int uniqueId) const { return GetEffectPlayState(uniqueId) == eEffectPlayState::Done; }
    void ReleaseRemovedEffect(int uniqueId);
    void ReleaseRemovedEffectAll();

private:
    struct EffectPreset {
        enum class eStep { Start, Loop, Finished };

        std::string st;
        std::string lp;
        std::string ed;
        bool m_ignoreParticle = false;
        bool isBehind = false;
        Vector3 pos;
        Quaternion rot;
        bool isLoop = false;
        eStep m_Step = eStep::Start;
        /// The stage that plays; none before the preset is played.
        Ref<ADVEffectHandlerWrapper> m_Stage;
    };

    void Update() override;
    void OnDestroy() override { StopAllEffect(); }
    void StartFollowUps();
    void StartPreset(ePlayType type, Vector3 position, Quaternion rotation, bool isBehind);
    void PlayPresetStage(ePlayType type, const std::string& effectID, bool loop);
    void UpdatePreset();
    bool IsComingInPreset(const std::string& effectID) const;

    Handle<ADVPlayer> m_Player;
    std::vector<std::string> m_NeedList;
    std::vector<std::string> m_LoadedList;
    /// In the order of starting. An ended one stays only if it has a unique id to be asked about.
    std::vector<Ref<ADVEffectHandlerWrapper>> m_EffectHandlerList;
    std::vector<WaitPrecedingEffectInformation> m_WaitInfoList;
    bool m_IsPlaySE = true;
    std::optional<EffectPreset> m_Preset;
};
