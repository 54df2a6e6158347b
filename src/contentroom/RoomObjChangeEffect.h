#pragma once

#include "platform/core/Handle.h"

class EffectComponentBase;

/// The smoke that covers furniture of one footprint while it is swapped, and how large it is drawn.
class RoomObjChangeEffect {
public:
    RoomObjChangeEffect(int sizeMinXorY, int sizeMaxXorY, Handle<EffectComponentBase> effectTemplate,
                        float scaleMinXorY, float scaleMaxXorY)
        : m_SizeMinXorY(sizeMinXorY), m_SizeMaxXorY(sizeMaxXorY), m_EffectTemplate(std::move(effectTemplate)),
          m_ScaleMinXorY(scaleMinXorY), m_ScaleMaxXorY(scaleMaxXorY) {}

    /// The smaller side of the footprints it covers, in cells.
    int sizeMinXorY() const { return m_SizeMinXorY; }
    int sizeMaxXorY() const { return m_SizeMaxXorY; }
    /// Empty: that size changes without smoke.
    const Handle<EffectComponentBase>& effectTemplate() const { return m_EffectTemplate; }
    /// The effect's local scale along x.
    float scaleMinXorY() const { return m_ScaleMinXorY; }
    /// Along y.
    float scaleMaxXorY() const { return m_ScaleMaxXorY; }

private:
    int m_SizeMinXorY = 0;
    int m_SizeMaxXorY = 0;
    Handle<EffectComponentBase> m_EffectTemplate;
    float m_ScaleMinXorY = 1;
    float m_ScaleMaxXorY = 1;
};
