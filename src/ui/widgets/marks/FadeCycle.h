#pragma once

/// A moment in the round of things that take turns in one place: each fades in, stays and fades out.
struct FadeCycle {
    enum class eStep { Hide, In, Idle, Out };

    static constexpr float DEFAULT_DISPTIME_SEC = 3;
    static constexpr float DEFAULT_FADETIME_SEC = 0.5f;

    /// By the scene's clock, so that all the rounds on a screen move in step.
    static FadeCycle Now(int count, float dispTime = DEFAULT_DISPTIME_SEC, float fadeTime = DEFAULT_FADETIME_SEC);

    float Alpha(float fadeTime = DEFAULT_FADETIME_SEC) const;

    int m_Idx = 0;
    eStep m_Step = eStep::Hide;
    float m_StepTime = 0;
};
