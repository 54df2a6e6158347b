#pragma once

#include "platform/scene/Component.h"

/// Marks a piece of floor or wall collider with its cell.
class RoomHitObject : public Component {
    COMPONENT(RoomHitObject, Component);

public:
    void SetGridInfo(int fpointx, int fpointy, int fcategoryid) {
        m_GridX = fpointx;
        m_GridY = fpointy;
        m_CategoryID = fcategoryid;
    }

    int m_GridX = 0;
    int m_GridY = 0;
    /// The floor's kind: main or sleep.
    int m_CategoryID = 0;
};
