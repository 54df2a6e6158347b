#pragma once

#include "platform/core/Property.h"

namespace WWWTypes {
struct PlayerTownFacility;
}

/// A town facility that the player owns, whether it stands on the grid or not. Times are milliseconds of the day clock.
class UserTownObjectData {
public:
    /// In Wait and OnWait the next level is under construction.
    enum class eOpenState { Non, Open, Wait, PreWait, OnWait };

    UserTownObjectData() = default;
    UserTownObjectData(int objID, int64_t manageID) : m_ManageID(manageID), ObjID_(objID) {}
    explicit UserTownObjectData(const WWWTypes::PlayerTownFacility& facility);

    /// Whether the facilities have come from the server.
    static bool IsSetUpConnect();
    static void SetConnect(bool isSetUp);

    int64_t m_ManageID = -1;
    /// Its build point changed, and the server has yet to be told.
    bool m_ChangeState = false;
    PROPERTY(int, ObjID, -1);
    /// The level in force, also while the next is being built.
    PROPERTY(int, Lv);
    PROPERTY(int64_t, BuildTime);
    PROPERTY(int64_t, ActionTime);
    /// -1 once taken off the grid.
    PROPERTY(int, BuildPoint);
    PROPERTY(eOpenState, OpenState);

    bool IsUnderConstruction() const { return OpenState() == eOpenState::Wait || OpenState() == eOpenState::OnWait; }
    /// The level `levels` higher; the present one when that would pass the highest.
    int AddChkLevel(int levels) const;
};
