#pragma once

#include "room/event/IRoomEventCommand.h"

/// Room event commands in the order they were pushed.
class RoomEventQue {
public:
    explicit RoomEventQue(int size);

    void PushComCommand(Ref<IRoomEventCommand> cmd);
    int GetComCommandNum() const { return int(m_Table.size()); }
    const Ref<IRoomEventCommand>& GetComCommand(int index) const { return m_Table.at(index); }
    /// Drops the commands that disabled themselves, keeping the order of the others.
    void Flush();
    /// Runs each command queued at the start once, then flushes: a command pushed meanwhile runs from the next pass.
    void Update(RoomBuilderBase& builder);
    /// The slots the table was made with; it grows past them.
    int Capacity() const { return m_Size; }

private:
    std::vector<Ref<IRoomEventCommand>> m_Table;
    int m_Size = 0;
};
