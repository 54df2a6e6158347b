#pragma once

enum class eRoomPartsAction { Move, Bind };

/// A small timed effect on one node of a room object. It ends by itself when its time is up, or when cancelled.
class IRoomPartsAction {
public:
    virtual ~IRoomPartsAction() = default;
    /// One frame; false once the action has ended.
    virtual bool PartsUpdate() { return false; }
    /// Stops what the action does outside itself.
    virtual void PartsCancel() {}

    eRoomPartsAction m_Type = eRoomPartsAction::Move;
    /// Given when the action was entered; 0 when it took another's place.
    uint32_t m_UID = 0;
    bool m_Active = true;
};
