#pragma once

#include "comic/stage/ComicAction.h"

class CanvasGroup;
class Image;
class Sprite;

/// A picture placed in the cell. It plays an action with a fade-in, and can be moved, turned and scaled over time.
/// Its root holds its place in the cell, the offset part the moves, the action part the action and the pivot.
class ComicSprite : public Component {
    COMPONENT(ComicSprite, Component);

public:
    void Clear();
    /// Shows the picture at its own size.
    void Setup(const std::string& refName, const Ref<Sprite>& picture, int priority);
    void PlayAction(std::optional<ComicAction> action, float fadeSec);
    void SetActionSpeed(float speed) { m_ActionSpeed = speed; }
    void SetActionPivot(float x, float y);
    // Each move starts from the target of the one before it.
    void SetLerpPosition(float x, float y, float sec, eComicActionCurveType curve);
    void SetLerpRotate(float r, float sec, eComicActionCurveType curve);
    void SetLerpScale(float x, float y, float sec, eComicActionCurveType curve);
    void SkipAction();
    bool IsExecutingAction() const;
    bool IsMoving() const;
    const std::string& GetName() const { return m_RefName; }
    int GetPriority() const { return m_Priority; }
    const Handle<Image>& GetImage() const { return m_Image; }
    const Handle<Node>& GetOffsetTarget() const { return m_OffsetTarget; }

private:
    void Update() override;
    void ApplyActionAndFade(float sec);
    void ApplyMoves();

    Handle<Image> m_Image;
    Handle<Node> m_OffsetTarget;
    Handle<Node> m_ActTarget;
    Handle<CanvasGroup> m_FadeTarget;
    std::string m_RefName;
    int m_Priority = 0;
    std::optional<ComicAction> m_CurrentAciton;
    float m_FadeSec = 0;
    float m_ActionTimeCount = 0;
    float m_ActionSpeed = 1;
    float m_LerpPosCount = 0;
    float m_LerpPosTime = 0;
    Vector2 m_LerpStartPos;
    Vector2 m_LerpFinalPos;
    eComicActionCurveType m_LerpCurvePos = eComicActionCurveType::None;
    float m_LerpRotateCount = 0;
    float m_LerpRotateTime = 0;
    float m_LerpStartRotate = 0;
    float m_LerpFinalRotate = 0;
    eComicActionCurveType m_LerpCurveRotate = eComicActionCurveType::None;
    float m_LerpScaleCount = 0;
    float m_LerpScaleTime = 0;
    Vector2 m_LerpStartScale = Vector2::One();
    Vector2 m_LerpFinalScale = Vector2::One();
    eComicActionCurveType m_LerpCurveScale = eComicActionCurveType::None;
};
