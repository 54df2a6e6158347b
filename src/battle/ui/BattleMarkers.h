#pragma once

// The BattleMarkers family: TurnOwnerMarker and TargetMarker.

class BattleUI;
class ClipPlayer;
class Image;
class Sprite;

/// The marker that bobs over the acting battler.
class TurnOwnerMarker : public Component {
    COMPONENT(TurnOwnerMarker, Component);

public:
    /// In the interface's units from the screen's centre.
    void SetPosition(float x, float y);
    void SetEnableRender(bool flag) { GetNode()->SetActive(flag); }
    bool IsEnableRender() const { return GetNode()->IsActiveSelf(); }

private:
    void Update() override;

    /// How far the picture bobs, in interface units, and how fast, in radians a second.
    float m_Radius = 4;
    float m_AnimSpeed = 4;
    Handle<Node> m_ImageTransform;
    float m_Time = 0;
};

/// A marker that follows a battler targeted by the chosen command, in the look of how the hit will land.
class TargetMarker : public Component {
    COMPONENT(TargetMarker, Component);

public:
    enum class eMode { Normal, Weak, Resist };

    void Setup(const Handle<BattleUI>& owner);
    /// Places the marker at once.
    void SetTransform(const Handle<Node>& refTransform, Vector3 offsetFromRefTransform);
    void SetMode(eMode mode);
    void SetEnableRender(bool flag) { GetNode()->SetActive(flag); }
    bool IsEnableRender() const { return GetNode()->IsActiveSelf(); }
    void UpdatePosition();

private:
    void Update() override { UpdatePosition(); }

    std::vector<Handle<ClipPlayer>> m_Animations;
    std::vector<Handle<Image>> m_Images;
    Handle<Node> m_TargetParent;
    Ref<Sprite> m_NormalSprite;
    Ref<Sprite> m_WeakSprite;
    Ref<Sprite> m_ResistSprite;
    Handle<Image> m_WeakLabelImage;
    Handle<Image> m_ResistLabelImage;
    Handle<BattleUI> m_Owner;
    Handle<Node> m_RefTransform;
    /// World units.
    Vector3 m_OffsetFromRefTransform;
};
