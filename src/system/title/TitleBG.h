#pragma once

class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CsbHandler;

/// The picture behind the title: a model that plays its intro once, and then a loop.
class TitleBG : public Component {
    COMPONENT(TitleBG, Component);

public:
    enum class eAnimType { None = -1, Intro, Loop, Num };

    void Play(eAnimType type);
    eAnimType CurrentAnimType() const { return m_CurrentAnimType; }
    /// In seconds.
    float GetPlayTime() const;
    float GetNormalizePlayTime() const;
    /// The intro holds its last pose, which does not count as playing.
    bool IsPlaying() const;

private:
    void OnCreate() override;

    Handle<CsbHandler> m_CsbHndl;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    std::vector<Handle<CorvelAnimClipHolder>> m_CorvelAnimClipHolders;
    eAnimType m_CurrentAnimType = eAnimType::None;
};
