#include "room/event/RoomEventQue.h"

#include "platform/core/Log.h"

RoomEventQue::RoomEventQue(int size) : m_Size(std::max(0, size)) {
    m_Table.reserve(m_Size);
}

void RoomEventQue::PushComCommand(Ref<IRoomEventCommand> cmd) {
    if (!cmd) {
        return;
    }
    // The table grows past its slots rather than dropping the command: a night swap of a furnished room queues a
    // command for every piece, and one dropped would leave that piece in the daytime.
    if (int(m_Table.size()) == m_Size) {
        Log::Warning("room: {} event commands are queued, over the {} the queue was made for", m_Size + 1, m_Size);
    }
    m_Table.push_back(std::move(cmd));
}

void RoomEventQue::Flush() {
    std::erase_if(m_Table, [](const Ref<IRoomEventCommand>& cmd) { return !cmd->m_Enable; });
}

void RoomEventQue::Update(RoomBuilderBase& builder) {
    const int count = GetComCommandNum();
    for (int i = 0; i < count; ++i) {
        // Copied: a command may push others, which reallocates the table.
        const auto cmd = m_Table[i];
        cmd->CalcRequest(builder);
    }
    Flush();
}
