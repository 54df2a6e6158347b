/*
 * Lowers the process's soft limit of open files for a scope, and opens /dev/null until a chosen
 * number of descriptors is left.
 */
#include "support/FileLimits.h"

#include "platform/device/OpenFiles.h"

#include <fcntl.h>
#include <unistd.h>

SoftLimit::SoftLimit(rlim_t files) {
    getrlimit(RLIMIT_NOFILE, &m_Before);
    rlimit lower = m_Before;
    lower.rlim_cur = std::min(files, m_Before.rlim_max);
    setrlimit(RLIMIT_NOFILE, &lower);
}

SoftLimit::~SoftLimit() {
    setrlimit(RLIMIT_NOFILE, &m_Before);
}

// With a limit of 64, 10 open and 4 to leave free, it opens 50.
void HeldFiles::Hold() {
    // Counted once: a count reads a folder, which takes a file of its own.
    for (int left = OpenFiles::Limit() - OpenFiles::CountOpen(); left > m_Free; --left) {
        const int file = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (file < 0)
            break;
        m_Files.push_back(file);
    }
}

void HeldFiles::Release() {
    // The list is emptied first, so the destructor closes nothing twice after an early Release.
    for (const int file : std::exchange(m_Files, {})) {
        close(file);
    }
}
