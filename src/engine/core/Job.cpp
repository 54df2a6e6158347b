#include "engine/core/Job.h"

void Job::Invoke() {
    m_state = JobState::Prosessing;
    try {
        if (m_func) {
            m_func();
        }
    } catch (...) {
        // Whatever the work throws stays with the job: its producer reads IsError.
        m_isError = true;
    }
    m_state = JobState::Done;
}

void Job::Clear() {
    m_state = JobState::Wait;
    m_isError = false;
    m_jobFlagMask = 0;
    m_func = nullptr;
    m_arg = nullptr;
}
