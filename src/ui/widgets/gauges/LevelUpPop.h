#pragma once

// The LevelUpPop family: LevelUpPop and LvupPopPlayer.

class AnimUIPlayer;

/// The words that spring out of a gauge when a level is gained.
class LevelUpPop : public Component {
    COMPONENT(LevelUpPop, Component);

public:
    void Play();
    Handle<Node> RectTransform() const { return GetNode(); }

private:
    enum class eStep { None, PlayIn, PlayOut };

    void Update() override;

    Handle<AnimUIPlayer> m_Arrow;
    Handle<AnimUIPlayer> m_Label;
    eStep m_Step = eStep::None;
};

/// Plays its pop-ups in turn, with their sound, so that one can start while the last still fades.
class LvupPopPlayer : public Component {
    COMPONENT(LvupPopPlayer, Component);

public:
    static constexpr int INST_NUM = 2;

    void Play();
    void HidePopUp();
    Handle<Node> RectTransform() const { return GetNode(); }

private:
    std::array<Handle<LevelUpPop>, INST_NUM> m_Pops;
    int m_Idx = 0;
};
