#pragma once

#include "platform/device/Device.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

/// Another running game on a data folder: a child that installs the device there, claims the folder and waits to be
/// killed, at the latest with the test.
class AnotherGame {
public:
    explicit AnotherGame(const DeviceSetup& setup) {
        int ready[2];
        if (pipe(ready) != 0) {
            ADD_FAILURE() << "no pipe for another game";
            return;
        }
        m_Pid = fork();
        if (m_Pid == 0) {
            Device::Install(setup);
            const char claimed = Device::FolderClaim() ? 1 : 0;
            (void)!write(ready[1], &claimed, 1);
            pause();
            _exit(0);
        }
        close(ready[1]);
        char claimed = 0;
        if (m_Pid < 0 || read(ready[0], &claimed, 1) != 1 || claimed != 1)
            ADD_FAILURE() << "the other game did not claim " << setup.dataFolder;
        close(ready[0]);
    }
    AnotherGame(const AnotherGame&) = delete;
    AnotherGame& operator=(const AnotherGame&) = delete;
    ~AnotherGame() { End(); }

    /// Kills it, as a game may end, and waits until it has gone.
    void End() {
        if (m_Pid > 0 && kill(m_Pid, SIGKILL) == 0)
            waitpid(m_Pid, nullptr, 0);
        m_Pid = -1;
    }

private:
    pid_t m_Pid = -1;
};
