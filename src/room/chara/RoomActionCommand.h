#pragma once

/// An order handed to a room character from outside its own choice: by its package, a touch or the content room.
/// It waits in the character's interrupt slot until the act in progress ends.
struct RoomActionCommand {
    enum class eActionCode { Non, Stop, Walk, Jump, Action, Event, Erase, Sleep, Pic };
    /// The small acts of `Action`, by `m_ParamI1`.
    enum class eTweetAction { Idle, Enjoy, Tweet, Rejoice };

    eActionCode m_Command = eActionCode::Non;
    /// Walk and Jump: the cell; Action: the eTweetAction; Erase: a message id; Sleep: the sleep action number.
    int m_ParamI1 = 0;
    int m_ParamI2 = 0;
    int m_ParamI3 = 0;
    int m_ParamI4 = 0;
    float m_ParamF[4] = {};
    std::string m_ParamName;
    /// An act may not drop the order while it waits.
    bool m_Lock = false;
};
