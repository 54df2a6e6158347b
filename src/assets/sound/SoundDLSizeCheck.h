#pragma once

#include "platform/core/Core.h"

namespace GameDefine {
enum class eDLScene;
}

/// Adds up the sizes of the sound files that are not installed yet. One object, made with MakeRef, serves one check:
/// start one of its routines, then poll it or `co_await WaitFor(check)`.
class SoundDLSizeCheck : public AsyncOperation, public Shareable {
public:
    enum class State { Wait, Checking, Done };
    struct VersionSet {
        /// With its extension.
        std::string fileName;
        uint32_t version = 0;
    };

    Routine CheckAsync_First(GameDefine::eDLScene scene);
    Routine CheckAsync_CueSheet(std::vector<std::string> cueSheets);
    Routine CheckAsync_FileList(std::vector<VersionSet> files);

    bool IsDone() const override { return m_State == State::Done; }
    /// A check cannot fail, so there is never anything to restart.
    bool IsError() const { return false; }
    void Restart() {}
    /// The total in bytes.
    int64_t GetResultCode() const { return m_ResultCode; }

private:
    /// Lists the files once the master data is there, and checks them.
    static Routine Run(Ref<SoundDLSizeCheck> self, std::function<std::vector<VersionSet>()> listFiles);
    Routine CheckAsync(std::vector<VersionSet> files);

    State m_State = State::Wait;
    int64_t m_ResultCode = 0;
};
