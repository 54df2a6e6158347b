#pragma once

// The ExpGauge family: ExpGauge and ExpGaugeWrapper.

class Image;
class LevelUpPop;
class SoundHandler;
class Text;

/// A level and the experience within it. It can count a gain up, about a level a second, and preview a planned one.
class ExpGauge : public Component {
    COMPONENT(ExpGauge, Component);

public:
    void Setup();
    /// A still display.
    void SetExpData(int level, int64_t nowexp, int maxLevel, int64_t needExp);
    /// Shows the start of a gain. `needExp` holds what each level from `beforeLevel` on needs to reach the next.
    void SetExpData(int64_t rewardExp, int beforeLevel, int64_t beforeNowExp, int afterLevel, int64_t afterNowExp,
                    int maxLevel, std::vector<int64_t> needExp);
    void SetRewardExp(int64_t rewardExp);
    /// The text that the level is written into from now on, in place of the gauge's own.
    void SetLevelText(Handle<Text> text) { m_LevelText = std::move(text); }

    void Play(bool playSE = true);
    bool IsPlaying() const { return m_IsPlaying; }
    /// Jumps to the end. The skipped levels get one pop-up at most, and no callback.
    void SkipUpdateExp(bool popup);
    void StopSE();
    void HidePopUp();
    const std::vector<Handle<LevelUpPop>>& GetLevelUpPops() const { return m_LevelUpImageObj; }

    /// Previews `addLv` levels more, with `nowExp` of `needExp` within the last.
    void SetSimulateGauge(int64_t nowExp, int64_t needExp, int addLv);
    void SetSimulateOff();
    void SkipSimulate() { m_SimulateRateDisp = m_SimulateRate; }
    void SetActiveExtendGauge(bool flg);
    void SetActiveSimulateGauge(bool flg);

    /// Gets the new level.
    Callback<int> OnLevelupCallback;

private:
    /// Levels a second, and how many times that is added for each whole level that the preview lags behind.
    static constexpr float SIMURATE_GAUGE_SPEED = 3;
    static constexpr float SIMURATE_GAUGE_SPEED_RATE = 4;

    void Update() override;
    void OnDestroy() override;
    void UpdateGain();
    void UpdateSimulate();
    void UpdateExpObj();
    void ShowLevel(int level);
    void WriteLevelText(std::string_view text);
    void ShowRemain(bool isMax, int64_t remain);
    void Finish();
    void PlaySE();
    void PlayLevelUpPop();
    int64_t NeedExp() const;

    int m_LevelUpPopUpUseIdx = 0;
    int m_MaxLevel = 0;
    int64_t m_RewardExp = 0;
    // Experience counts from the start of its level.
    int64_t m_BeforeExp = 0;
    int64_t m_AfterExp = 0;
    int64_t m_NowExp = 0;
    int m_BeforeLv = 0;
    int m_AfterLv = 0;
    int m_NowLv = 0;
    std::vector<int64_t> m_NeedExps;
    bool m_IsPlaying = false;
    Ref<SoundHandler> m_SoundHandler;

    Handle<Image> m_ExpGaugeBodyObj;
    Handle<Text> m_LevelText;
    Handle<Component> m_Outline;
    Handle<Text> m_GetText;
    Handle<Text> m_NextText;
    bool m_DisplayMaxLevel = true;
    bool m_IsFriendshipMode = false;
    std::vector<Handle<LevelUpPop>> m_LevelUpImageObj;

    /// The preview within the present level lies behind the bar; that of a later level covers it.
    Handle<Image> m_ExtendGauge;
    Handle<Node> m_SimulateGaugeObj;
    Handle<Image> m_SimulateGauge;
    bool m_Simulate = false;
    /// In levels: where the preview is heading, and where it is.
    float m_SimulateRate = 0;
    float m_SimulateRateDisp = 0;
    int m_SimulateAddLv = 0;
    int64_t m_SimulateExp = 0;
    int64_t m_SimulateNeedExp = 0;
};

/// Drives a gauge, and mirrors one of its texts elsewhere.
class ExpGaugeWrapper : public Component {
    COMPONENT(ExpGaugeWrapper, Component);

public:
    void Setup() {}
    void SetDestination(Handle<Text> text) { m_Destination = std::move(text); }
    /// Either form of the gauge's.
    template <class... Args>
    void SetExpData(Args&&... args) {
        m_Gauge->SetExpData(std::forward<Args>(args)...);
    }
    void PlayExpGauge() { m_Gauge->Play(true); }
    bool IsPlayingExpGauge() const { return m_Gauge->IsPlaying(); }
    void SkipExpGaugePlaying() { m_Gauge->SkipUpdateExp(true); }

private:
    void Update() override;

    Handle<ExpGauge> m_Gauge;
    Handle<Text> m_Source;
    Handle<Text> m_Destination;
};
