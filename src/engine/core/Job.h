#pragma once

#include "platform/core/Ref.h"

#include <atomic>
#include <functional>

/// One unit of work for the JobQueue. The work touches nothing but its argument, which carries the results back;
/// the producer polls IsDone and reads the argument only afterwards.
class Job {
public:
    enum class JobState { Wait, Prosessing, Done };

    /// `func` takes an `Argument&`. It runs on a worker, so neither may hold a Handle or a Callback.
    template <class Function, class Argument>
    void SetFunction(Function func, const Ref<Argument>& arg) {
        m_arg = arg.Shared();
        m_func = [func = std::move(func), arg] { func(*arg); };
    }
    /// `Argument` is the type that was given to SetFunction.
    template <class Argument>
    Ref<Argument> GetObject() const {
        return Ref<Argument>(std::static_pointer_cast<Argument>(m_arg));
    }

    /// Jobs that share one of the low 16 bits never run at the same time.
    void SetJobFlagMask(int bits) { m_jobFlagMask = bits; }
    int GetJobFlagMask() const { return m_jobFlagMask; }

    bool IsWait() const { return m_state == JobState::Wait; }
    bool IsProsessing() const { return m_state == JobState::Prosessing; }
    bool IsDone() const { return m_state == JobState::Done; }
    /// The work threw.
    bool IsError() const { return m_isError; }

    /// Runs the work on the calling thread.
    void Invoke();
    /// Makes a finished job as good as new.
    void Clear();

private:
    std::atomic<JobState> m_state = JobState::Wait;
    std::atomic<bool> m_isError = false;
    int m_jobFlagMask = 0;
    std::function<void()> m_func;
    std::shared_ptr<void> m_arg;
};
