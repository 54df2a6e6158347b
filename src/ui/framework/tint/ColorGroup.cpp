/*
 * Blends one tint into many graphics while keeping the colour each had before. ChangeColor only
 * stores the tint and marks this group and the active ones above it; LateUpdate then calls
 * UpdateColor, which runs nested groups first, tints the graphics, lets button parts repaint and
 * finally records what is on screen. That record is how the next run tells a colour set by other
 * code from one the groups left behind. The lists of what a group reaches are cached until the
 * tree changes shape.
 */
#include "ui/framework/tint/ColorGroup.h"

#include "platform/render/Material.h"
#include "platform/scene/SceneTree.h"
#include "platform/ui/Text.h"
#include "ui/framework/tint/GraphForButton.h"

ENUM(ColorGroup::eColorBlendMode, Normal, Mul, Set);
FIELDS(ColorGroup, m_IgnoreParentColorGroup, m_Color, m_Material, m_MaterialChange, m_Rate, m_ColorBlendMode,
       m_IgnoreGraphicList);

namespace {

// The largest channel gap decides: 1/255 (about 0.004) counts as equal, 3/255 (about 0.012) as
// different.
bool Differs(const Color& a, const Color& b) {
    constexpr float NOTICEABLE = 0.01f;
    const Color gap = a - b;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) > NOTICEABLE;
}

} // namespace

void ColorGroup::ChangeColor(const Color& colour, eColorBlendMode blendMode, float rate) {
    m_Color = colour;
    m_ColorBlendMode = blendMode;
    m_Rate = rate;
    m_MaterialChange = false;
    m_Material = {};
    m_IsDirty = true;
    // Those above that are active, and all on its own node.
    for (const auto& group : Reached().enclosing) {
        // This group's update paints over the tint of the groups above, so they have to run again
        // on top of it.
        if (group && (group->GetNode() == GetNode() || group->GetNode()->IsActiveInHierarchy())) {
            group->m_IsDirty = true;
        }
    }
    if (!m_IsDonePrepare) {
        Prepare();
    }
}

void ColorGroup::ChangeColor(const Color& colour, const Ref<Material>& material, eColorBlendMode blendMode,
                             float rate) {
    ChangeColor(colour, blendMode, rate);
    // Set after the call above, which clears both material fields.
    m_Material = material;
    m_MaterialChange = true;
}

void ColorGroup::RevertColor() {
    m_IsDirty = true;
    m_Color = Color::White();
    m_MaterialChange = false;
    m_Material = {};
    // In Normal mode a rate of 0 gives own * 1 + white * 0, so the blend in the pending update
    // yields the own colour again.
    m_Rate = 0;
    m_ColorBlendMode = eColorBlendMode::Normal;
    for (ColorStatus& status : m_ColorStatusList) {
        if (status.graph && !Contains(m_IgnoreGraphicList, status.graph)) {
            status.m_CurrentColor = status.m_DefaultColor;
            status.graph->SetColor(status.m_DefaultColor);
            status.graph->SetMaterial(status.material);
        }
    }
}

void ColorGroup::UpdateColor() {
    for (const auto& group : Reached().nested) {
        if (!group) {
            continue;
        }
        // Nested groups go first, so their result is the own colour this group starts from. Two
        // Mul tints of 0.5 at rate 1 turn a white graphic to 0.5 and then to 0.25.
        group->UpdateColor();
        if (group->m_IgnoreParentColorGroup) {
            for (const auto& graphic : group->Reached().graphics) {
                if (graphic) {
                    AddIgnoreGraphic(graphic);
                }
            }
        }
    }
    for (const auto& graphic : Reached().graphics) {
        if (graphic && !Contains(m_IgnoreGraphicList, graphic)) {
            Tint(graphic);
        }
    }
    // The parts of a button win over the tint.
    for (const auto& part : Reached().parts) {
        if (part) {
            part->ResetState();
        }
    }
    // Has to follow the button parts, or their colours would look like new own colours at the next
    // tint.
    SaveCurrentColor();
    m_IsDirty = false;
}

void ColorGroup::Prepare() {
    for (const auto& part : Reached().parts) {
        if (part) {
            part->Prepare();
        }
    }
    m_IsDonePrepare = true;
}

void ColorGroup::AddIgnoreGraphic(const Handle<Graphic>& graphic) {
    if (!Contains(m_IgnoreGraphicList, graphic)) {
        m_IgnoreGraphicList.push_back(graphic);
    }
}

void ColorGroup::LateUpdate() {
    if (!m_IsDonePrepare) {
        Prepare();
    }
    if (m_IsDirty) {
        UpdateColor();
    }
}

const ColorGroup::Reach& ColorGroup::Reached() {
    if (m_Reach.structure == SceneTree::structureVersion) {
        return m_Reach;
    }
    m_Reach.structure = SceneTree::structureVersion;
    m_Reach.nested = GetComponentsInChildren<ColorGroup>(Inactive::Include);
    // The search includes this node too. Left in the list, the group would make UpdateColor call
    // itself without end.
    std::erase_if(m_Reach.nested, [this](const auto& group) { return group->GetNode() == GetNode(); });
    m_Reach.graphics = GetComponentsInChildren<Graphic>(Inactive::Include);
    m_Reach.parts = GetComponentsInChildren<GraphForButton>(Inactive::Include);
    m_Reach.enclosing = GetNode()->GetComponentsInParent<ColorGroup>(Inactive::Include);
    return m_Reach;
}

// The first call for a graphic records its present colour and material as its own, so it has to
// come before the graphic is tinted. The reference holds only until another graphic is added.
ColorGroup::ColorStatus& ColorGroup::StatusOf(const Handle<Graphic>& graphic) {
    const auto known = std::ranges::find(m_ColorStatusList, graphic, &ColorStatus::graph);
    if (known != m_ColorStatusList.end()) {
        return *known;
    }
    return m_ColorStatusList.emplace_back(
        ColorStatus{graphic, graphic->GetColor(), graphic->GetColor(), graphic->GetMaterial()});
}

void ColorGroup::Tint(const Handle<Graphic>& graphic) {
    ColorStatus& status = StatusOf(graphic);
    // With an own colour of 1.0 and 0.5 last seen, a graphic now at 0.8 matches neither, so 0.8
    // becomes its own. One back at 1.0 was merely repainted, for example by a nested group, and
    // keeps its record.
    if (Differs(graphic->GetColor(), status.m_CurrentColor) && Differs(graphic->GetColor(), status.m_DefaultColor)) {
        status.m_DefaultColor = graphic->GetColor();
    }
    if (m_ColorBlendMode != eColorBlendMode::Mul && graphic.As<Text>()) {
        return;
    }
    graphic->SetColor(Blend(status.m_DefaultColor));
    if (m_MaterialChange) {
        graphic->SetMaterial(m_Material);
    }
}

// For an own channel of 0.8, a red tint channel of 0.5 and a rate of 0.5, Mul gives 0.6 (halfway
// to 0.4), Normal 0.65 and Set 0.25, whatever the own colour is.
Color ColorGroup::Blend(const Color& own) const {
    switch (m_ColorBlendMode) {
    case eColorBlendMode::Mul: return LerpUnclamped(own, own * m_Color, m_Rate);
    case eColorBlendMode::Normal: return own * (1 - m_Rate) + m_Color * m_Rate;
    case eColorBlendMode::Set: return LerpUnclamped(Color::Black(), m_Color, m_Rate);
    }
    return own;
}

void ColorGroup::SaveCurrentColor() {
    // The nested groups too, or they would take this group's tint for a new colour of their own.
    const auto save = [](ColorGroup& group) {
        for (ColorStatus& status : group.m_ColorStatusList) {
            if (status.graph) {
                status.m_CurrentColor = status.graph->GetColor();
            }
        }
    };
    for (const auto& group : Reached().nested) {
        if (group) {
            save(*group);
        }
    }
    save(*this);
}
