/*
 * Sends server requests one after another and polls modules beside them. SendCom appends a handle
 * and starts it only if the queue was empty; UpCom retires a finished head and starts the one
 * behind it, so the queue advances only while UpCom keeps being called. UpModule drops a module
 * once it reports false. AwakeCom has to come first, because it sizes both tables and registers
 * the instance that new modules bind to.
 */
#include "town/field/net/IFldNetComManager.h"

#include "town/field/net/FieldNetUtil.h"

FIELDS(IFldNetComManager);

namespace {

PerRun<Handle<IFldNetComManager>> s_Instance;

template <class T>
void Grow(std::vector<T>& table, int& max, int step) {
    max += step;
    table.resize(max);
}

} // namespace

// The lifeline is taken along with the pointer, so that Runner() can answer null once the manager
// is gone instead of handing out a stale pointer.
IFldNetComModule::IFldNetComModule(IFldNetComManager* pmanager) : m_NetMngPtr(pmanager) {
    if (pmanager) {
        m_NetMng = pmanager->GetLifeline();
    }
}

IFldNetComManager* IFldNetComManager::Instance() {
    return *s_Instance ? &**s_Instance : nullptr;
}

void IFldNetComManager::AwakeCom() {
    *s_Instance = Handle<IFldNetComManager>(this);
    m_ComTable.assign(TABLE_START, nullptr);
    m_ModuleTable.assign(TABLE_START, nullptr);
    m_ComMax = m_ModMax = TABLE_START;
}

// Clears the instance only if it is still this one, so a runner set up later keeps its place when
// an older one is destroyed.
void IFldNetComManager::DestroyCom() {
    if (Instance() == this) {
        *s_Instance = {};
    }
}

void IFldNetComManager::OnDestroy() {
    DestroyCom();
}

void IFldNetComManager::SendCom(const Ref<INetComHandle>& phandle, INetComHandle::ResponseCallbak pcallback,
                                bool fopenui) {
    const Ref<INetComHandle>& handle = phandle;
    if (m_ComNum >= m_ComMax) {
        Grow(m_ComTable, m_ComMax, TABLE_STEP);
    }
    handle->SetCallback(std::move(pcallback));
    m_ComTable[m_ComNum] = handle;
    const bool isHead = m_ComNum == 0;
    // Counted before it starts, so that a callback that runs inside the start and sends again queues behind it.
    ++m_ComNum;
    if (isHead) {
        handle->CreateComParam();
        if (fopenui) {
            FieldNetUtil::ShowConnecting(true);
            m_OpenUI = true;
        }
    }
}

void IFldNetComManager::AddModule(const Ref<IFldNetComModule>& pmodule) {
    if (m_ModNum >= m_ModMax) {
        Grow(m_ModuleTable, m_ModMax, TABLE_STEP);
    }
    m_ModuleTable[m_ModNum] = pmodule;
    ++m_ModNum;
}

bool IFldNetComManager::UpCom() {
    if (m_ComNum == 0 || !m_ComTable[0]->IsComEnd()) {
        return m_ComNum > 0;
    }
    std::move(m_ComTable.begin() + 1, m_ComTable.begin() + m_ComNum, m_ComTable.begin());
    --m_ComNum;
    // With a single handle the shift above moves nothing, and without this line the finished one
    // would stay held at entry 0.
    m_ComTable[m_ComNum] = nullptr;
    if (m_ComNum > 0) {
        m_ComTable[0]->CreateComParam();
    } else if (m_OpenUI) {
        FieldNetUtil::ShowConnecting(false);
        m_OpenUI = false;
    }
    return m_ComNum > 0;
}

bool IFldNetComManager::UpModule() {
    if (m_ModNum <= 0) {
        return false;
    }
    bool isEmptied = false;
    for (int i = 0; i < m_ModNum; ++i) {
        // Held for the call: the module may be the last holder of itself.
        const Ref<IFldNetComModule> module = m_ModuleTable[i];
        if (module && !module->UpFunc()) {
            m_ModuleTable[i] = nullptr;
            isEmptied = true;
        }
    }
    // Closed up only after the pass, so that indexes hold still while modules run and perhaps add
    // others: A, null, C becomes A, C with a count of 2.
    if (isEmptied) {
        const auto kept = std::remove(m_ModuleTable.begin(), m_ModuleTable.begin() + m_ModNum, nullptr);
        m_ModNum = static_cast<int>(kept - m_ModuleTable.begin());
    }
    return m_ModNum > 0;
}

int IFldNetComManager::GetNetComHandle() const {
    return static_cast<int>(std::ranges::count_if(m_ComTable, [](const auto& entry) { return entry != nullptr; }));
}

int IFldNetComManager::GetNetComModule() const {
    return static_cast<int>(std::ranges::count_if(m_ModuleTable, [](const auto& entry) { return entry != nullptr; }));
}

Ref<INetComHandle> IFldNetComManager::AtNetComHandle(int index) const {
    return HasIndex(m_ComTable, index) ? m_ComTable[index] : nullptr;
}

Ref<IFldNetComModule> IFldNetComManager::AtNetComModule(int index) const {
    return HasIndex(m_ModuleTable, index) ? m_ModuleTable[index] : nullptr;
}
