#pragma once

class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CsbHandler;

/// The curtain that the loading screen draws over a change of scene.
class SceneChange : public Component {
    COMPONENT(SceneChange, Component);

public:
    /// In covers the screen, and Out uncovers it.
    enum class eAnimType { In, Out };
    enum class eStep { None = -1, In, Overlay, Out };

    void Play(eAnimType animType);
    /// Straight to where Play would end.
    void PlayQuick(eAnimType animType);
    bool IsPlaying() const;
    bool IsComplete() const { return m_Step == eStep::None || m_Step == eStep::Overlay; }

private:
    void OnStart() override { Prepare(); }
    void Update() override;
    /// Once: on the first frame, or earlier when it is played before that.
    void Prepare();
    void AdjustScale();
    void Show(eAnimType animType);
    void Rest(eStep step);

    Handle<Node> m_BodyObj;
    Handle<CsbHandler> m_CsbHndl;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    std::array<Handle<CorvelAnimClipHolder>, 2> m_CorvelAnimClipHolders;
    Handle<Node> m_BaseTransform;
    int m_BaseWidth = 1334;
    int m_BaseHeight = 750;
    eStep m_Step = eStep::None;
    bool m_IsPrepared = false;
    /// The window's size when the scale was last fitted to it.
    Vector2 m_FittedScreen;
};
