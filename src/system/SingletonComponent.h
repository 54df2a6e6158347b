#pragma once

/// Base of a component of which there is one: `class Fader : public SingletonComponent<Fader>`. A second one destroys
/// its node. A subclass's OnCreate starts with `if (!CheckInstance()) return;`.
template <class T>
class SingletonComponent : public Component {
public:
    /// Empty when there is none on an active node.
    static const Handle<T>& Inst() {
        if (!instance) {
            instance = World::FindComponent<T>();
        }
        return instance;
    }

protected:
    void OnCreate() override { CheckInstance(); }

    bool CheckInstance() {
        if (!IsInstance()) {
            GetNode()->Destroy();
            return false;
        }
        // One that sits under the root object lasts as long as that does, and stays where it is.
        if (m_IsKeepAcrossScenes && !GetNode()->Parent()) {
            GetNode()->KeepAcrossScenes();
        }
        return true;
    }

    bool IsInstance() const { return Inst().Get() == this; }

    bool m_IsKeepAcrossScenes = true;

private:
    static inline Handle<T> instance;
};

/// The same for the services on the root object. A second one removes only itself.
template <class T>
class RootSingletonComponent : public Component {
public:
    static const Handle<T>& Instance() {
        if (!instance) {
            instance = World::FindComponent<T>();
        }
        return instance;
    }

protected:
    void OnCreate() override { CheckInstance(); }

    bool CheckInstance() {
        if (!instance) {
            instance = static_cast<T*>(this);
        }
        if (instance.Get() != this) {
            DestroyComponent();
        }
        return instance.Get() == this;
    }

private:
    static inline Handle<T> instance;
};
