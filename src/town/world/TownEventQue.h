#pragma once

// The town's queued step commands: the base ITownEventCommand and the queue TownEventQue that the builder works off
// once a frame.

class TownBuilder;

/// What a command changes.
enum class eTownRequest { BuildBuf, BuildArea, ChangeBuf, ChangeArea, BackCharaBind };

/// A small step machine that changes what stands on a build point. It stays queued while it is enabled.
class ITownEventCommand : public Shareable {
public:
    virtual ~ITownEventCommand() = default;
    /// One step; gives the enabled flag after it.
    virtual bool CalcRequest(TownBuilder& builder) {
        (void)builder;
        return true;
    }

    /// What the command changes.
    eTownRequest m_Type = eTownRequest::BuildBuf;
    /// The command has more to do.
    bool m_Enable = false;
};

/// A fixed queue of commands; a full queue drops what is pushed.
class TownEventQue {
public:
    explicit TownEventQue(int size) : m_Max(size), m_Table(size) {}

    void PushComCommand(Ref<ITownEventCommand> command);
    int GetComCommandNum() const { return m_Num; }
    const Ref<ITownEventCommand>& GetComCommand(int index) const { return m_Table.at(index); }
    bool IsFull() const { return m_Num >= m_Max; }
    /// Removes the finished commands among the first `ran` (all by default); the others keep their order.
    void Flush(int ran = -1);

private:
    /// Commands stored.
    int m_Num = 0;
    /// Capacity.
    int m_Max;
    /// The slots.
    std::vector<Ref<ITownEventCommand>> m_Table;
};
