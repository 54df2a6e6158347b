#pragma once

/// How a room object is edited.
enum class eEditObject { Non, Floor, Wall, Msgboard, Chara };

struct EditObjectState {
    eEditObject m_State = eEditObject::Non;
    /// A bed off the main floor, edited from the menu.
    bool m_MenuType = false;
};
