#pragma once

#include "platform/core/Reflection.h"

#include <memory>

/// Tests start and end the game many times in one process, so whatever is static must be put back between runs.
namespace RunReset {

bool Register(void (*reset)());
void Register(std::function<void()> reset);
void RunAll();

} // namespace RunReset

/// A static that is made on first use and dropped when the run ends: `static PerRun<State> s_State; s_State->count`.
template <class T>
class PerRun {
public:
    T& operator*() {
        if (!m_Value) {
            m_Value = new T();
            RunReset::Register(std::function<void()>([this] {
                delete m_Value;
                m_Value = nullptr;
            }));
        }
        return *m_Value;
    }
    T* operator->() { return &**this; }

private:
    T* m_Value = nullptr;
};

/// `ON_RUN_RESET { s_Count = 0; }` at namespace scope.
#define ON_RUN_RESET RUN_RESET_NAMED(UNIQUE_NAME(ResetRun))
#define RUN_RESET_NAMED(name)                                                                                          \
    static void name();                                                                                                \
    [[maybe_unused]] static const bool UNIQUE_NAME(s_Reset) = RunReset::Register(&name);                               \
    static void name()
