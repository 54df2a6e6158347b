#pragma once

#include "room/parts/IRoomPartsAction.h"

/// The running parts actions of one owner, at most eight, advanced once a frame. It runs one action of a class at a
/// time, bindings aside.
class RoomPartsActionPakage {
public:
    static constexpr int TABLE_SIZE = 8;

    RoomPartsActionPakage();

    void EntryAction(std::unique_ptr<IRoomPartsAction> paction, uint32_t fuid);
    void PakageUpdate();
    template <class T>
    T* GetAction() const {
        for (int i = 0; i < m_Num; ++i) {
            const IRoomPartsAction& action = *m_Table[i];
            if (typeid(action) == typeid(T)) {
                return static_cast<T*>(m_Table[i].get());
            }
        }
        return nullptr;
    }
    IRoomPartsAction* GetAction(uint32_t fuid) const;
    /// Drops a running action at once, without cancelling it.
    void RemoveAction(const IRoomPartsAction* action);
    void CancelAction();
    /// The package cannot be used afterwards.
    void Release();
    int Num() const { return m_Num; }
    IRoomPartsAction* At(int i) const { return i >= 0 && i < m_Num ? m_Table[i].get() : nullptr; }

private:
    int m_Num = 0;
    std::vector<std::unique_ptr<IRoomPartsAction>> m_Table;
};
