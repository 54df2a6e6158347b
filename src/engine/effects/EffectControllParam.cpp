/*
 * Applies one variant of an effect, picked by index: one type shows and hides target nodes, the
 * other recolours model objects found by name. An index outside m_Args changes nothing.
 */
#include "engine/effects/EffectControllParam.h"

#include "engine/core/model/CsbHandler.h"
#include "engine/effects/EffectHandler.h"

FIELDS(EffectControllParam_Visible::Arg, m_Indices);
FIELDS(EffectControllParam_Visible, m_Args, m_TargetGos);
FIELDS(EffectControllParam_Color::Arg, m_Indices, m_Color);
FIELDS(EffectControllParam_Color, m_TargetGoPaths, m_Args);

void EffectControllParam_Visible::Apply(int index) const {
    if (!HasIndex(m_Args, index))
        return;
    // Visits the unlisted targets too, so what an earlier variant showed is hidden: of three
    // targets, m_Indices {0, 2} switches node 1 off.
    for (int i = 0; i < Count(m_TargetGos); ++i)
        m_TargetGos[i]->SetActive(Contains(m_Args[index].m_Indices, i));
}

void EffectControllParam_Color::Apply(int index, const EffectHandler& effHndl) const {
    if (!HasIndex(m_Args, index) || !effHndl.GetCsbHandler())
        return;
    for (const int target : m_Args[index].m_Indices) {
        if (const auto object = effHndl.GetCsbHandler()->GetCsbObjectHandlerByName(m_TargetGoPaths.at(target))) {
            Color& color = object->EditWork().m_MeshColor;
            color = m_Args[index].m_Color.WithAlpha(color.a);
        }
    }
}
