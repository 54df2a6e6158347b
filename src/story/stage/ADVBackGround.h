#pragma once

#include "story/StoryEnums.h"

class Image;
class Sprite;

/// One layer of the background, as wide as the stage and as high as its picture asks. Without a picture it is free,
/// whatever its id.
class ADVBackGround : public Component {
    COMPONENT(ADVBackGround, Component);

public:
    /// Puts back everything but its tint.
    void Initialize();
    void Destroy() { SetSprite(nullptr); }
    uint32_t ID() const { return m_ID; }
    void SetID(uint32_t id) { m_ID = id; }
    bool IsEmpty() const { return !GetSprite(); }
    Handle<Node> RectTransform() const { return GetNode(); }

    void SetEnableRender(bool flg) { GetNode()->SetActive(flg); }
    void SetSprite(const Ref<Sprite>& sprite);
    const Ref<Sprite>& GetSprite() const;
    void SetDirty();
    /// Gives it the height that keeps its picture's proportions.
    void FitHeight();

    void SetAnchor(eADVScreenAnchor anchor);
    void SetPivot(Vector2 pivot) { GetNode()->SetPivot(pivot); }
    /// From the middle of its anchor line, times the scale last asked for.
    void MoveTo(Vector2 pos, float sec, eADVCurveType curveType);
    void ScaleTo(float scale, float sec, eADVCurveType curveType);
    /// Counts as scaling, and not as moving.
    void PointScaleTo(float scale, float sec, float x, float y, eADVCurveType curveType);
    void ChangeColor(Color startColor, Color endColor, float sec, eADVCurveType curveType);
    bool IsMoving() const { return m_IsMoving; }
    bool IsScale() const { return m_IsScale; }

private:
    void LateUpdate() override { FitHeight(); }
    Vector3 AnchorPosToLocalPos(Vector2 pos) const;
    void Slide(Vector2 pos, float sec, eADVCurveType curveType, Callback<> onComplete);
    void OnCompleteMove() { m_IsMoving = false; }
    void OnCompleteScale() { m_IsScale = false; }
    void OnUpdateColorChange(float value);

    Handle<Image> m_Image;
    uint32_t m_ID = 0;
    Color m_StartColor;
    Color m_EndColor;
    bool m_IsMoving = false;
    bool m_IsScale = false;
    float m_FinalScale = 1;
};
