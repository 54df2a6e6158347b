#pragma once

// The town's short presentations: the base ITownPartsAction, the package TownPartsActionPakage that each object
// handler runs once a frame, and the frame-timed call-backs TownPartsFrameEvent.

/// One short presentation of a town object, advanced once a frame until it reports that it has finished.
class ITownPartsAction {
public:
    virtual ~ITownPartsAction() = default;
    /// One frame; false when the action has finished and leaves its package.
    virtual bool PartsUpdate() { return false; }
    /// Clean-up when the package is released with the action still held.
    virtual void Destory() {}

    /// The key under which the package holds the action; 0 for unkeyed actions.
    int m_UID = 0;
    /// True while the action runs.
    bool m_Active = false;
};

/// The running actions of one object handler, at most eight, in the order they entered.
class TownPartsActionPakage {
public:
    static constexpr int MAX_ACTION = 8;

    TownPartsActionPakage() : m_Table(MAX_ACTION) {}

    /// Unkeyed, it replaces a held action of the very same class; otherwise it is appended, and dropped when eight
    /// are held.
    void EntryAction(Ref<ITownPartsAction> action, int uid);
    Ref<ITownPartsAction> GetAction(int uid) const;
    template <class T>
    Ref<T> GetAction() const {
        for (int i = 0; i < m_Num; ++i) {
            const ITownPartsAction& held = *m_Table[i];
            if (typeid(held) == typeid(T)) {
                return m_Table[i].template As<T>();
            }
        }
        return nullptr;
    }
    bool IsEmpty() const { return m_Num == 0; }
    int Num() const { return m_Num; }
    /// Every held action once, in order; those that finished leave and the others close up.
    void PakageUpdate();
    /// Each held action is cleaned up; the package holds nothing afterwards.
    void Release();

private:
    int m_Num = 0;
    std::vector<Ref<ITownPartsAction>> m_Table;
};

/// Calls back at given frames, 30 to the second; the call-backs are stacked and then played.
class TownPartsFrameEvent : public ITownPartsAction {
public:
    /// Called with its key code; false to be called again the next frame, holding back the calls after it. One bound
    /// to an owner that has gone counts as done.
    class CallEvent {
    public:
        CallEvent() = default;
        template <class Function>
            requires std::is_invocable_r_v<bool, Function&, int> CallEvent(BoundFunction<Function> bound)
                : m_Owner(std::move(bound.identity.owner)), m_Function(std::move(bound.function)) {}

            bool operator()(int key) const {
                if (!m_Function || (m_Owner.IsSet() && !m_Owner.IsAlive())) {
                    return true;
                }
                const auto function = m_Function;
                return function(key);
            }

        private:
            Lifeline m_Owner;
            std::function<bool(int)> m_Function;
    };

    struct StackQue {
        /// Seconds from the start.
        float m_Time = 0;
        CallEvent m_Callback;
        int m_KeyCode = 0;
    };

    TownPartsFrameEvent() { m_Active = true; }
    void Stack(int frame, CallEvent callback, int key);
    /// Orders the stacked calls by time; before the first update, else the action ends at once.
    void Play();
    bool PartsUpdate() override;

private:
    std::vector<StackQue> m_Que;
    float m_Times = 0;
    int m_PlayIndex = 0;
    int m_PlayMax = 0;
};
