#pragma once

// The BattleFade family: BattleFade, BattleTransitFade and WaveTitle.

class AnimUIPlayer;
class Image;
class ImageNumbers;
class WaveTitle;

/// A cover that slides over the field and away again. A wish that comes while it moves is honoured when the move
/// ends: dismissed while sliding in, it slides out after; asked back while sliding out, it slides in again.
class BattleFade : public Component {
    COMPONENT(BattleFade, Component);

public:
    static constexpr float FADE_SEC = 0.2f;

    enum class eState { Hide, In, Wait, Out };

    void SetColor(const Color& color);
    void Show();
    void Hide();
    /// Covers at once; whether the cover is wanted stays as it was.
    void ShowQuick();
    void PlayIn();
    void PlayOut();

    eState state() const { return m_State; }
    /// True from a wish until the cover rests where the last wish put it.
    bool IsPlaying() const { return m_IsPlaying; }

private:
    void OnCompleteInMove();
    void OnCompleteOutMove();
    void Slide(Vector2 from, Vector2 to, void (BattleFade::*onComplete)());

    eState m_State = eState::Hide;
    bool m_IsEnable = true;
    bool m_IsPlaying = false;
    std::vector<Handle<Image>> m_ColorChangeTargets;
    /// Enters from below and leaves upwards instead of from the right to the left.
    bool m_Vertical = false;
};

/// The cover between waves, with the title of the wave to come.
class BattleTransitFade : public Component {
    COMPONENT(BattleTransitFade, Component);

public:
    void PlayIn(const Color& color, int waveIndex, int waveMax);
    void PlayIn(int waveIndex, int waveMax) { PlayIn(Color::Black(), waveIndex, waveMax); }
    void PlayIn(const Color& color);
    void PlayIn() { PlayIn(Color::Black()); }
    void PlayInQuick(const Color& color, int waveIndex, int waveMax);
    void PlayInQuick(int waveIndex, int waveMax) { PlayInQuick(Color::Black(), waveIndex, waveMax); }
    void PlayInQuick(const Color& color);
    void PlayInQuick() { PlayInQuick(Color::Black()); }
    void PlayOut();
    bool IsShowComplete() const;
    bool IsHideComplete() const;
    bool IsEnableRender() const;
    void SetColor(const Color& color);
    const Handle<BattleFade>& Fade() const { return m_Fade; }

private:
    void ShowTitle(int waveIndex, int waveMax);

    Handle<BattleFade> m_Fade;
    Handle<WaveTitle> m_Title;
};

/// "WAVE 2 / 3" on the cover.
class WaveTitle : public Component {
    COMPONENT(WaveTitle, Component);

public:
    void Apply(int wave, int maxWave);
    Handle<AnimUIPlayer> Anim();

private:
    Handle<ImageNumbers> m_NowWave;
    Handle<ImageNumbers> m_MaxWave;
    Handle<AnimUIPlayer> m_Anim;
};
