#pragma once

class IFldNetComManager;

/// A job of several requests that the scene's runner polls once a frame until it reports that it is done. It binds to
/// the runner that is live when it is made, and sends only through it. Always made with MakeRef.
class IFldNetComModule : public Tracked, public Shareable {
public:
    /// Called with the module when one of its commands has finished.
    using CallBack = Callback<const Ref<IFldNetComModule>&>;

    explicit IFldNetComModule(IFldNetComManager* pmanager);
    virtual ~IFldNetComModule() = default;

    void EntryCallback(CallBack callback) { m_Callback = std::move(callback); }
    /// True to be polled again next frame; false when done, and the runner then lets go of it.
    virtual bool UpFunc() { return true; }

protected:
    /// Its runner, or null when none was live: such a module sends nothing.
    IFldNetComManager* Runner() const { return m_NetMng.IsAlive() ? m_NetMngPtr : nullptr; }

    Lifeline m_NetMng;
    IFldNetComManager* m_NetMngPtr = nullptr;
    CallBack m_Callback;
};
