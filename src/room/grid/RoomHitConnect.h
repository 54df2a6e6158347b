#pragma once

#include "platform/scene/Component.h"

class IRoomObjectControll;

/// Marks the collider of a room object's hit area with the object it belongs to.
class RoomHitConnect : public Component {
    COMPONENT(RoomHitConnect, Component);

public:
    Handle<IRoomObjectControll> m_Link;
};
