#pragma once

/// Marks the node that hosts the components that last for the whole run.
class CGlobalInstance : public Component {
    COMPONENT(CGlobalInstance, Component);

public:
    /// Does nothing when there is one. The other two need it to have run.
    static void CreateInstance();

    template <class T>
    static Handle<T> EntryClass() {
        return ms_Instance->GetNode()->GetOrAddComponent<T>();
    }
    template <class T>
    static Handle<T> GetClass() {
        return ms_Instance->GetComponent<T>();
    }

private:
    static Handle<CGlobalInstance> ms_Instance;
};
