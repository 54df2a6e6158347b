#pragma once

#include "engine/core/shading/FakeReflectionCtrlBank.h"

/// Makes the image on its node a shine that sweeps over the image's shape.
class ReflectFrameImage : public Component {
    COMPONENT(ReflectFrameImage, Component);

public:
    bool isActive() const { return m_Active; }
    void Activate(bool flg);

private:
    void OnCreate() override;

    FakeReflectionCtrlBank::eType m_ReflectionType = FakeReflectionCtrlBank::eType::Icon;
    bool m_Active = false;
};
