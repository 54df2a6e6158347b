#pragma once

#include "room/chara/RoomActionCommand.h"

/// What a room character is to do next: up to four queued states, each with the order handed to the character when it
/// is entered. The residents of the player's own room and the characters of a content room queue alike.
class RoomCharaActStack {
public:
    enum class eState { Non, SetUp, SetUpWait, Update, Sleep, WakeUp, End };

    /// A state to enter, with the order handed to the character when it is entered.
    struct StackActCommand {
        eState m_StackState = eState::Non;
        std::optional<RoomActionCommand> m_SetUpCmd;
    };
    static constexpr int16_t STACK_QUE_MAX = 4;

    RoomCharaActStack() { m_StackQue.reserve(size_t(STACK_QUE_MAX)); }

    int StackQueNum() const { return Count(m_StackQue); }
    bool IsStackActCmd() const { return !m_StackQue.empty(); }
    const StackActCommand* GetStackQue() const { return m_StackQue.empty() ? nullptr : &m_StackQue.front(); }
    /// A fifth entry is dropped.
    void StackActCmd(eState fstate, RoomActionCommand::eActionCode fcmd, int fkey, bool flock) {
        if (Count(m_StackQue) >= STACK_QUE_MAX) {
            return;
        }
        StackActCommand entry{.m_StackState = fstate};
        if (fcmd != RoomActionCommand::eActionCode::Non) {
            entry.m_SetUpCmd = RoomActionCommand{.m_Command = fcmd, .m_ParamI1 = fkey, .m_Lock = flock};
        }
        m_StackQue.push_back(std::move(entry));
    }
    void SetNextQue() {
        if (!m_StackQue.empty()) {
            m_StackQue.erase(m_StackQue.begin());
        }
    }

    std::vector<StackActCommand> m_StackQue;
};
