/*
 * Writes queued files on another thread while the main thread only polls. GetManager makes the
 * node on demand, EntryFileWrite appends to the queue, and Update moves the front entry along: it
 * begins the write, polls it, then finishes and pops it. With the queue empty, Update clears the
 * shared handle and destroys the node, so a handle kept across frames can go stale.
 */
#include "data/save/SystemFileWriteManager.h"

#include "platform/core/Threads.h"
#include "platform/device/Files.h"

FIELDS(SystemFileWriteManager);

namespace {

PerRun<Handle<SystemFileWriteManager>> s_Inst;

} // namespace

Handle<SystemFileWriteManager> SystemFileWriteManager::Inst() {
    return *s_Inst;
}

Handle<SystemFileWriteManager> SystemFileWriteManager::GetManager() {
    if (!*s_Inst) {
        const Handle<Node> node = Node::Create("CashFileWrite");
        node->KeepAcrossScenes();
        *s_Inst = node->AddComponent<SystemFileWriteManager>();
    }
    return *s_Inst;
}

void SystemFileWriteManager::EntryFileWrite(std::string filename, Bytes data) {
    m_List.emplace_back(std::move(filename), std::move(data));
}

void SystemFileWriteManager::WaitForDisk() const {
    if (!m_List.empty())
        m_List.front().Wait();
}

void SystemFileWriteManager::Update() {
    // Popping and beginning fall in different updates: the next entry begins one frame after this
    // one is popped.
    if (!m_List.empty() && !m_List.front().UpFunc())
        m_List.pop_front();
    // The handle is emptied before the node is destroyed, so a request later in the same frame
    // gets a new writer.
    if (!m_List.empty())
        return;
    *s_Inst = {};
    GetNode()->Destroy();
}

void SystemFileWriteManager::OnDestroy() {
    for (FileWriteInfo& entry : m_List)
        entry.Finish();
    m_List.clear();
}

bool SystemFileWriteManager::FileWriteInfo::UpFunc() {
    if (!m_Written.valid()) {
        Begin();
        return true;
    }
    if (m_Written.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return true;
    Finish();
    return false;
}

void SystemFileWriteManager::FileWriteInfo::Begin() {
    // The bytes are moved out of the entry, so this may run once per entry. Copies of the lambda
    // share them, which leaves them at hand for the fallback below when no thread starts.
    const auto write = [path = m_Filename, data = std::make_shared<const Bytes>(std::move(m_Data))] {
        return Files::Write(path, *data);
    };
    try {
        m_Written = Threads::Async(write);
    } catch (const std::system_error&) {
        // With no thread to write it on, it is written here: the file matters more than the frame.
        std::promise<bool> written;
        written.set_value(write());
        m_Written = written.get_future();
    }
}

void SystemFileWriteManager::FileWriteInfo::Finish() {
    // An entry that never reached the front begins here, and get() then blocks until it is
    // written. get() also empties the future, so an entry is finished once.
    if (!m_Written.valid())
        Begin();
    if (!m_Written.get())
        Log::Warning("{} could not be written", m_Filename);
}

void SystemFileWriteManager::FileWriteInfo::Wait() const {
    if (m_Written.valid())
        m_Written.wait();
}
