#pragma once

#include "net/INetComHandle.h"
#include "town/field/net/IFldNetComModule.h"

/// The runner of a scene's server requests, shared by the town and the rooms: a first-in-first-out queue of request
/// handles of which only the head is in flight, and the modules that it polls each frame. Each table grows by 5 and
/// never shrinks; its entries stand together from index 0.
class IFldNetComManager : public Component {
    COMPONENT(IFldNetComManager, Component);

public:
    /// The runner most recently set up; null once it is destroyed.
    static IFldNetComManager* Instance();

    /// Makes this the live runner, with room for 10 handles and 10 modules.
    void AwakeCom();
    void DestroyCom();

    /// `fopenui` shows the connecting indicator, and counts only when the handle is sent at once.
    void SendCom(const Ref<INetComHandle>& phandle, INetComHandle::ResponseCallbak pcallback, bool fopenui);
    void AddModule(const Ref<IFldNetComModule>& pmodule);

    /// Retires the head once its request is done, at most one a frame. True while handles remain.
    bool UpCom();
    /// Polls every module, a module added in the pass included. True while modules remain.
    bool UpModule();
    bool IsWorking() const { return m_ComNum > 0 || m_ModNum > 0; }

    int GetNetComHandle() const;
    int GetNetComModule() const;
    Ref<INetComHandle> AtNetComHandle(int index) const;
    Ref<IFldNetComModule> AtNetComModule(int index) const;
    void SetDebugMode(bool fset) { (void)fset; }

    int ComMax() const { return m_ComMax; }
    int ModMax() const { return m_ModMax; }

protected:
    void OnDestroy() override;

private:
    static constexpr int TABLE_START = 10;
    static constexpr int TABLE_STEP = 5;

    /// Entry 0 is in flight.
    std::vector<Ref<INetComHandle>> m_ComTable;
    int m_ComNum = 0;
    int m_ComMax = 0;
    std::vector<Ref<IFldNetComModule>> m_ModuleTable;
    int m_ModNum = 0;
    int m_ModMax = 0;
    /// This runner showed the connecting indicator, and owes its close.
    bool m_OpenUI = false;
};
