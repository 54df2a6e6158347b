#pragma once

/// The frame clock: the platform's frame time counted in game frames.
class Frame {
public:
    /// Takes the target frame rate as it is now.
    static void Create() { Instance()->Init(); }
    /// Never null.
    static Frame* Instance();

    Frame() { Init(); }
    void Init();
    void Update();
    void LateUpdate();

    /// This frame's advance in frames. The others are taken late, so an update sees those of the frame before.
    float UpdateDelta() const { return m_UpdateDelta; }
    float Delta() const { return m_Delta; }
    float DeltaOrg() const { return m_DeltaOrg; }
    float DeltaSec() const { return m_DeltaSec; }
    float DeltaSecOrg() const { return m_DeltaSecOrg; }
    /// 0 while time stands still.
    float Fps() const { return m_Fps; }

    float FrameToSecond(float frame) const { return frame / m_GameFps; }
    int SecondToFrame(float sec) const { return TruncToInt(m_GameFps * sec); }

private:
    float FramesAdvanced() const;

    int m_GameFps = 0;
    int m_MaxSkip = 0;
    float m_Fps = 0;
    float m_DeltaOrg = 0;
    float m_DeltaSecOrg = 0;
    float m_Delta = 0;
    float m_DeltaSec = 0;
    float m_UpdateDelta = 0;
};
