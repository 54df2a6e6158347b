#pragma once

class MovieCanvas;
class MoviePlayUI;

/// Plays one full-screen movie, which the player may skip.
class AdvertiseMovePlayer : public Component {
    COMPONENT(AdvertiseMovePlayer, Component);

public:
    /// By the file's name without its extension; a missing file is installed first. False, and nothing changes, while
    /// another movie is prepared or played.
    bool Setup(const std::string& moveName, bool isImmediatePlay);
    bool IsDonePrepare() const { return m_Step == eStep::Wait || m_Step == eStep::Playing; }
    /// False unless a movie is ready and waiting.
    bool Play();
    /// Runs at the movie's end, and on a skip, after which the movie goes on until ForceStop.
    void SetPlayEndCallback(Callback<> callback) { m_OnPlayEnd = std::move(callback); }
    void ForceStop();
    void EnableRender(bool flg);
    void OnExecSkip() { m_SkipFlg = true; }
    void Destroy();

    const Handle<MovieCanvas>& movieCanvas() const { return m_MovieCanvas; }
    const Handle<MoviePlayUI>& moviePlayUI() const { return m_MoviePlayUI; }

private:
    enum class eStep { Invalid = -1, Prepare, Wait, Playing };

    void Update() override;
    void OnDestroy() override { Destroy(); }
    void OnReady();

    Handle<MovieCanvas> m_MovieCanvas;
    Handle<MoviePlayUI> m_MoviePlayUI;
    /// Optional.
    Handle<Node> m_BG;
    Callback<> m_OnPlayEnd;
    std::string m_MovieName;
    bool m_isImmediatePlay = false;
    eStep m_Step = eStep::Invalid;
    bool m_SkipFlg = false;
};
