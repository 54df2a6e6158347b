#pragma once

#include "platform/scene/Component.h"

class Graphic;
class GraphForButton;
class Material;

/// Tints every graphic on and below its node as one. It remembers each graphic's own colour, so that a tint can be
/// changed or taken back, and adopts a colour that other code has set since as the graphic's own.
class ColorGroup : public Component {
    COMPONENT(ColorGroup, Component);

public:
    /// Towards the tint, towards the product with it, or from black towards the tint. Only Mul reaches texts.
    enum class eColorBlendMode { Normal, Mul, Set };

    /// Takes effect late in the frame. `rate` runs from 0 (no tint) to 1.
    void ChangeColor(const Color& colour, eColorBlendMode blendMode, float rate);
    /// Also puts `material` on every graphic.
    void ChangeColor(const Color& colour, const Ref<Material>& material, eColorBlendMode blendMode, float rate);
    /// Gives the graphics their own colours and materials back at once.
    void RevertColor();
    /// Applies the tint now.
    void UpdateColor();
    void Prepare();
    void AddIgnoreGraphic(const Handle<Graphic>& graphic);
    /// Whether groups above leave this one's graphics alone.
    bool IgnoreParentColorGroup() const { return m_IgnoreParentColorGroup; }

private:
    struct ColorStatus {
        Handle<Graphic> graph;
        /// As the group last saw it.
        Color m_CurrentColor;
        Color m_DefaultColor;
        Ref<Material> material;
    };

    /// What the group reaches, inactive nodes included, as it was when the tree last changed its shape. A cell of a
    /// scrolled list turns dark or light one entry after another, and searching afresh each time fills new lists.
    struct Reach {
        uint64_t structure = UINT64_MAX;
        /// Below it, not on its node.
        std::vector<Handle<ColorGroup>> nested;
        std::vector<Handle<Graphic>> graphics;
        std::vector<Handle<GraphForButton>> parts;
        /// On its node and above it.
        std::vector<Handle<ColorGroup>> enclosing;
    };

    void LateUpdate() override;
    const Reach& Reached();
    ColorStatus& StatusOf(const Handle<Graphic>& graphic);
    void Tint(const Handle<Graphic>& graphic);
    Color Blend(const Color& own) const;
    void SaveCurrentColor();

    bool m_IgnoreParentColorGroup = false;
    Color m_Color = Color::Black();
    Ref<Material> m_Material;
    bool m_MaterialChange = false;
    float m_Rate = 0;
    eColorBlendMode m_ColorBlendMode = eColorBlendMode::Normal;
    std::vector<ColorStatus> m_ColorStatusList;
    std::vector<Handle<Graphic>> m_IgnoreGraphicList;
    bool m_IsDirty = true;
    bool m_IsDonePrepare = false;
    Reach m_Reach;
};
