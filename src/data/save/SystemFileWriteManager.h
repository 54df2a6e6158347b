#pragma once

#include "platform/scene/Component.h"

#include <deque>
#include <future>

/// Writes whole files off the main thread, one at a time, in the order of the requests. It exists only while it has
/// work, so ask for it each time. A write that fails is reported and dropped.
class SystemFileWriteManager : public Component {
    COMPONENT(SystemFileWriteManager, Component);

public:
    /// The live writer, if any.
    static Handle<SystemFileWriteManager> Inst();
    static Handle<SystemFileWriteManager> GetManager();

    void EntryFileWrite(std::string filename, Bytes data);
    /// Blocks while a write is under way, so that a replay takes the same frames on any disk. A write ends once the
    /// platform's writer holds the file, so this waits for the disk itself only in the tests' lockstep, where the
    /// writer's steps run inside the write; otherwise the disk is waited for on the writer's thread.
    void WaitForDisk() const;

private:
    class FileWriteInfo {
    public:
        FileWriteInfo(std::string filename, Bytes data) : m_Filename(std::move(filename)), m_Data(std::move(data)) {}

        /// True while the file is not finished.
        bool UpFunc();
        void Finish();
        void Wait() const;

    private:
        void Begin();

        std::string m_Filename;
        Bytes m_Data;
        /// Valid once the write has begun.
        std::future<bool> m_Written;
    };

    void Update() override;
    /// Also reached when the program ends: what is still queued is written first.
    void OnDestroy() override;

    std::deque<FileWriteInfo> m_List;
};
