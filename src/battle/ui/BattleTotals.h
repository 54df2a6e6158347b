#pragma once

// The BattleTotals family: TotalDamage, TotalDamageDisplay, TotalEventPointDisplay, RandomStar and
// RandomStarEmitter.

class AnimUIPlayer;
class CanvasGroup;
class Image;
class ImageNumbers;
class Sprite;

/// One large total: its digits land spread and big, then close up one after another.
class TotalDamage : public Component {
    COMPONENT(TotalDamage, Component);

public:
    static constexpr float START_SCALE = 1.25f;
    static constexpr float SCALE_START_TIME = 0.75f;
    static constexpr float SCALE_DURATION = 0.3f;

    void Setup();
    /// A bonus of 1 or 2 shows that chain badge.
    void PlayIn(int value, int bonus);
    void PlayOut();
    bool IsPlaying() const { return m_IsPlaying; }
    int Digit() const { return m_Digit; }
    const std::vector<Handle<Node>>& NumRects() const { return m_NumRects; }

private:
    void Update() override;

    Handle<ImageNumbers> m_Nums;
    Handle<AnimUIPlayer> m_Anim;
    Handle<Node> m_Title;
    Handle<AnimUIPlayer> m_BonusAnim;
    Handle<Image> m_BonusImage;
    std::vector<Ref<Sprite>> m_BonusSprites;
    std::vector<Handle<Node>> m_NumRects;
    int m_Digit = 1;
    bool m_IsDoneSetup = false;
    bool m_IsPlaying = false;
    bool m_StartScale = false;
    float m_PlayTime = 0;
};

/// The damage and the recovery that one member of a together attack dealt.
class TotalDamageDisplay : public Component {
    COMPONENT(TotalDamageDisplay, Component);

public:
    /// Damage is a change of hit points: 0 or below shows, as its size.
    void Play(float time, int totalDamage, int totalRecover, int bonus);
    void PlayTotalDamageOnly(float time, int totalDamage, int bonus) { Play(time, totalDamage, 0, bonus); }
    void PlayTotalRecoverOnly(float time, int totalRecover, int bonus) { Play(time, 1, totalRecover, bonus); }
    bool IsPlay() const { return m_IsPlay; }

private:
    void Update() override;

    Handle<TotalDamage> m_Number;
    Handle<TotalDamage> m_RecoverNumber;
    Handle<Node> m_NumberObj;
    Handle<Node> m_RecoverObj;
    float m_PlayTime = 0;
    float m_DisplayTime = 0;
    bool m_IsPlay = false;
};

/// The points of an event battle, counting toward each new total, slower as it nears it.
class TotalEventPointDisplay : public Component {
    COMPONENT(TotalEventPointDisplay, Component);

public:
    static constexpr float DELAY_SEC = 1.0f;
    static constexpr int MAX = 99999;

    struct FinalValue {
        int m_FinalValue = 0;
        float m_Delay = 0;
    };

    /// With isMove the total comes due after a second and is counted toward; without, it shows at once.
    void Apply(int value, bool isMove);
    void UpdateDisp();
    float CurrentValue() const { return m_CurrentValue; }
    int FinalValueNow() const { return m_FinalValue; }

private:
    void Update() override;

    Handle<ImageNumbers> m_Number;
    float m_CurrentValue = 0;
    int m_FinalValue = 0;
    std::vector<FinalValue> m_FinalValueList;
};

/// A small coloured star that flies out from the centre and fades.
class RandomStar : public Component {
    COMPONENT(RandomStar, Component);

public:
    struct Status {
        float m_StartDistanceMin = 2;
        float m_StartDistanceMax = 64;
        float m_MoveMin = 32;
        float m_MoveMax = 128;
        float m_MoveSec = 1;
        float m_Delay = 0;
    };

    void Setup(const Status& status);
    void Play();
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    void OnUpdateAlpha(float alpha);
    void OnCompleteInAlpha();
    void OnCompleteOutAlpha();

private:
    Status m_Status;
    bool m_Loop = false;
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<Image> m_Image;
};

/// Scatters stars from its template, each a little after the one before.
class RandomStarEmitter : public Component {
    COMPONENT(RandomStarEmitter, Component);

public:
    void Prepare();
    void Play();
    const std::vector<Handle<RandomStar>>& Stars() const { return m_RandomStars; }

private:
    void OnStart() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    Handle<RandomStar> m_RandomStarTemplate;
    int m_StarMax = 8;
    float m_StartDistanceMin = 2;
    float m_StartDistanceMax = 64;
    float m_MoveMin = 32;
    float m_MoveMax = 128;
    float m_MoveSec = 1;
    float m_Delay = 0.1f;
    bool m_AutoStart = false;
    bool m_Loop = false;
    bool m_IsDonePrepare = false;
    std::vector<Handle<RandomStar>> m_RandomStars;
    bool m_IsReservePlay = false;
};
