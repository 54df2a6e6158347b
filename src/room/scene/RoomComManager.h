#pragma once

#include "room/scene/IMainComCommand.h"

/// The room scene's commands in the order they were posted, read once a frame and then emptied. A command posted
/// while the queue is full is lost.
class RoomComManager {
public:
    /// The room scene's capacity.
    static constexpr int ROOM_SCENE_CAPACITY = 16;

    explicit RoomComManager(int capacity) : m_Max(capacity) { m_Table.reserve(size_t(std::max(capacity, 0))); }

    void PushComCommand(Ref<IMainComCommand> command) {
        if (m_Num >= m_Max) {
            return;
        }
        m_Table.push_back(std::move(command));
        ++m_Num;
    }
    int GetComCommandNum() const { return m_Num; }
    /// None past the commands waiting.
    Ref<IMainComCommand> GetComCommand(int index) const {
        return index >= 0 && index < m_Num ? m_Table[size_t(index)] : nullptr;
    }
    void Flush() {
        m_Table.clear();
        m_Num = 0;
    }

private:
    std::vector<Ref<IMainComCommand>> m_Table;
    int m_Num = 0;
    int m_Max = 0;
};
