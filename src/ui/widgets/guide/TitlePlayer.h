#pragma once

class ClipPlayer;

/// Plays a short title animation once: the first clip of its player.
class TitlePlayer : public Component {
    COMPONENT(TitlePlayer, Component);

public:
    void Play();
    bool IsPlaying() const { return m_Mode == eMode::Playing; }
    void SetEnableRender(bool flag) { GetNode()->SetActive(flag); }

private:
    enum class eMode { None = -1, Playing };

    void Update() override;

    Handle<ClipPlayer> m_Anim;
    bool m_RenderOffOnPlayEnd = false;
    eMode m_Mode = eMode::None;
};
