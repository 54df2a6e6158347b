#pragma once

class AnimUIPlayer;
class Image;
class Sprite;

/// A small character standing on a quest map, turning to its next picture once a second.
class QuestMapSDChara : public Component {
    COMPONENT(QuestMapSDChara, Component);

public:
    static constexpr float CHANGE_TIME = 1.0f;

    /// Each starts at the first picture.
    void PlayIn();
    void Show();
    void PlayOut();
    void Hide();
    /// The picture at that index, counted round; nothing without pictures.
    void ApplySprite(int idx);

    int CharaID() const { return m_CharaID; }
    int SpriteIdx() const { return m_SpriteIdx; }

private:
    void Update() override;

    int m_CharaID = -1;
    std::vector<Ref<Sprite>> m_Sprites;
    Handle<Image> m_Image;
    Handle<AnimUIPlayer> m_AnimUIPlayer;
    int m_SpriteIdx = 0;
    float m_CurrentTime = 0;
};
