#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

class Sprite;

/// The way in which the shown part of an image grows. The two turning ones start at the top.
enum class FillMethod { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// Shows a sprite, or without one a plain box. A sprite with a border keeps its corners as it stretches.
class Image : public Graphic, public LayoutSource {
    COMPONENT(Image, Graphic);

public:
    const Ref<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// The share that is shown, from 0 to 1.
    float FillAmount() const { return m_Fill; }
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method);
    /// Off stretches a sprite's border along with the rest.
    void SetSliced(bool sliced);
    /// Shows the whole sprite in its own proportions, placed in the rectangle by the pivot.
    void SetKeepAspect(bool keep);

    /// The sprite's size in interface units.
    Vector2 NativeSize() const;
    /// Gives the node that size; nothing without a sprite.
    void SetNativeSize();

    const Texture* MainTexture() const override;
    LayoutSize Measure(Axis axis) override;

protected:
    void PopulateMesh(UIMesh& mesh) override;
    bool IsMeshStale() const override { return m_Fill != m_MeshFill || m_Sprite.Get() != m_MeshSprite; }

private:
    bool IsSliced() const;
    Rect DrawnRect() const;
    Rect FilledPart(const Rect& whole) const;
    void AddSlices(UIMesh& mesh, const Rect& whole, const Rect& shown) const;
    void AddSector(UIMesh& mesh, const Rect& whole, const Rect& uv) const;

    Ref<Sprite> m_Sprite;
    float m_Fill = 1;
    FillMethod m_FillMethod = FillMethod::Right;
    bool m_Sliced = true;
    bool m_KeepAspect = false;

    float m_MeshFill = 1;
    /// Only compared.
    const Sprite* m_MeshSprite = nullptr;
};
