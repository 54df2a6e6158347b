#pragma once

#include "comic/stage/ComicAction.h"

class Image;
class Sprite;

/// The comic's one panel: it comes in, idles and goes out with actions and fades, and zooms its picture.
class ComicCell : public Component {
    COMPONENT(ComicCell, Component);

public:
    enum class eState { Hide, In, Idle, Out };

    /// Hidden, without picture, actions, fades or zoom.
    void Clear();
    void Destroy() { Clear(); }
    void SetBGSprite(const Ref<Sprite>& picture);
    void SetupInOutAction(std::optional<ComicAction> inAction, std::optional<ComicAction> outAction, float fadeSec);
    void PlayIn() { SetState(eState::In); }
    void PlayOut() { SetState(eState::Out); }
    void ApplyState(eState state, float stateTime);
    /// The idle action, from its start.
    void PlayAction(std::optional<ComicAction> action);
    void SetActionSpeed(float speed) { m_ActionSpeed = speed; }
    /// Over `sec`, moves the picture to `position` and scales it to `scale`.
    void PlayZoom(float sec, Vector2 position, Vector2 scale);
    void SkipAction();
    void SkipZoom();
    bool IsExecutingAction() const;
    bool IsZoomMoving() const { return m_ZoomSec > 0 && m_ZoomSec > m_ZoomSecCount; }
    /// That of the state; none while hidden.
    const ComicAction* GetCurrentAction() const;
    eState GetState() const { return m_State; }
    float GetStateTime() const { return m_StateTime; }
    float GetAlpha() const { return m_CurrentAlpha; }
    const Handle<Node>& GetBody() const { return m_Body; }
    const Handle<Image>& GetBGImage() const { return m_BGImage; }

private:
    void Update() override;
    void SetState(eState state);
    void ApplyAction(const ComicAction* action, float sec);
    void ApplyZoom();

    Handle<Image> m_BGImage;
    Handle<Node> m_Body;
    Handle<Node> m_ZoomTarget;
    Handle<Node> m_OffsetTarget;
    std::optional<ComicAction> m_CellInAction;
    /// Its first pose is also the idle pose, when no idle action is set.
    std::optional<ComicAction> m_CellOutAction;
    std::optional<ComicAction> m_Action;
    float m_ActionSpeed = 1;
    float m_CurrentAlpha = 0;
    eState m_State = eState::Hide;
    float m_StateTime = 0;
    /// Of the fade-in while coming in, and of the fade-out while going out.
    float m_FadeSec = 0;
    float m_ZoomSecCount = 0;
    float m_ZoomSec = 0;
    Vector2 m_ZoomStartOffset;
    Vector2 m_ZoomEndOffset;
    Vector2 m_ZoomStartScale = Vector2::One();
    Vector2 m_ZoomEndScale = Vector2::One();
};
