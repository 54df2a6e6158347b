#pragma once

// The edits of the town that wait for their server commands to finish:
//   FieldBuilCmdBase      an edit and its completion
//   FieldBuildCmdAdd, FieldBuildCmdRemove, FieldBuildCmdLevelUp   its kinds with their keys
//   FieldBuildCmdQue      the queue of them

class FieldBuilCmdBase {
public:
    enum class eCmd { Add, Move, Swap, Remove, LevelUp };

    explicit FieldBuilCmdBase(eCmd cmd) : m_Cmd(cmd) {}
    virtual ~FieldBuilCmdBase() = default;

    void CheckCallback(bool isSuccess) const { m_Callback(isSuccess); }

    eCmd m_Cmd;
    Callback<bool> m_Callback;
};

class FieldBuildCmdAdd : public FieldBuilCmdBase {
public:
    FieldBuildCmdAdd(int point, int64_t manageID, int objID)
        : FieldBuilCmdBase(eCmd::Add), m_BuildPoint(point), m_ManageID(manageID), m_ObjID(objID) {}
    int m_BuildPoint;
    int64_t m_ManageID;
    int m_ObjID;
};

class FieldBuildCmdRemove : public FieldBuilCmdBase {
public:
    FieldBuildCmdRemove(int point, int64_t manageID)
        : FieldBuilCmdBase(eCmd::Remove), m_BuildPoint(point), m_ManageID(manageID) {}
    int m_BuildPoint;
    int64_t m_ManageID;
};

class FieldBuildCmdLevelUp : public FieldBuilCmdBase {
public:
    explicit FieldBuildCmdLevelUp(int64_t manageID) : FieldBuilCmdBase(eCmd::LevelUp), m_ManageID(manageID) {}
    int64_t m_ManageID;
};

class FieldBuildCmdQue {
public:
    void AddComQue(Ref<FieldBuilCmdBase> command, Callback<bool> callback) {
        command->m_Callback = std::move(callback);
        m_List.push_back(std::move(command));
    }
    /// The first of that kind, or null.
    Ref<FieldBuilCmdBase> GetQue(FieldBuilCmdBase::eCmd type) const {
        return FindFirst(m_List, [type](const auto& entry) { return entry->m_Cmd == type; });
    }
    void RemoveQue(FieldBuilCmdBase::eCmd type) { RemoveFirst(m_List, GetQue(type)); }
    int Num() const { return Count(m_List); }

private:
    std::vector<Ref<FieldBuilCmdBase>> m_List;
};
