// The page process's seal: the system calls that it may still make once its fonts are open.
#include "platform/web/PageProcess.h"

#include <linux/futex.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

/// A call that the process may make, where every condition on its arguments holds.
struct Allowed {
    int call;
    std::vector<scmp_arg_cmp> only;
};

scmp_arg_cmp ArgumentIs(unsigned argument, scmp_datum_t value) {
    return {.arg = argument, .op = SCMP_CMP_EQ, .datum_a = value, .datum_b = 0};
}

/// Memory that it maps or changes, whatever else it is, never holds code to run: the process runs none but its own.
constexpr scmp_arg_cmp NOT_EXECUTABLE{.arg = 2, .op = SCMP_CMP_MASKED_EQ, .datum_a = PROT_EXEC, .datum_b = 0};

std::vector<Allowed> AllowedCalls() {
    std::vector<Allowed> allowed{
        // The request, from its input.
        {SCMP_SYS(read), {ArgumentIs(0, STDIN_FILENO)}},
        // The answer, to its output; and to its errors, which lead nowhere, what a failed check of the standard
        // library says before it aborts.
        {SCMP_SYS(write), {ArgumentIs(0, STDOUT_FILENO)}},
        {SCMP_SYS(write), {ArgumentIs(0, STDERR_FILENO)}},
        // The memory of the layout: the heap, and the large blocks that the allocator maps, grows and gives back alone.
        {SCMP_SYS(brk), {}},
        {SCMP_SYS(mmap), {NOT_EXECUTABLE}},
        {SCMP_SYS(mremap), {}},
        {SCMP_SYS(munmap), {}},
        // And the hints that an allocator gives the system on those blocks, as the C library's does when a setting of
        // its own asks it to, and the address sanitizer's always: huge pages or none, no place in a core dump, and
        // those given back need no keeping. Each changes how the process's own memory is kept, and no other advice
        // is allowed.
        {SCMP_SYS(madvise), {ArgumentIs(2, MADV_HUGEPAGE)}},
        {SCMP_SYS(madvise), {ArgumentIs(2, MADV_NOHUGEPAGE)}},
        {SCMP_SYS(madvise), {ArgumentIs(2, MADV_DONTDUMP)}},
        {SCMP_SYS(madvise), {ArgumentIs(2, MADV_DONTNEED)}},
        // What is done once, as the unwinder's set-up at the first throw, wakes any thread that waits for it, of
        // which there is none.
        {SCMP_SYS(futex), {ArgumentIs(1, FUTEX_WAKE_PRIVATE)}},
        // Its end.
        {SCMP_SYS(exit_group), {}},
        // A failed check aborts, and a crash of the tests raises its signal: each sends a signal to the process
        // itself with the others held back, so that it ends on that signal rather than on the seal.
        {SCMP_SYS(rt_sigprocmask), {}},
        {SCMP_SYS(getpid), {}},
        {SCMP_SYS(gettid), {}},
        {SCMP_SYS(tgkill), {ArgumentIs(0, static_cast<scmp_datum_t>(getpid()))}},
    };
    // A report of the address sanitizer's reads the map of this process's memory from a file, which the seal forbids:
    // there a crash or memory that runs out ends on the seal, its report lost as it was before, to /dev/null.
    if (PageProcess::IS_SANITIZED) {
        // What the address sanitizer does besides: before a throw or a call that does not return, it asks whether it
        // runs on a signal's stack, to clear the marks of the stack that it leaves.
        allowed.push_back({SCMP_SYS(sigaltstack), {ArgumentIs(0, 0)}});
    }
    return allowed;
}

} // namespace

Status PageProcess::SealThisProcess() {
    const std::unique_ptr<void, void (*)(scmp_filter_ctx)> filter(seccomp_init(SCMP_ACT_KILL_PROCESS), seccomp_release);
    if (!filter)
        return Failure{"the page process cannot make its seal"};
    const auto failed = [](int error, std::string_view what) {
        return Failure{fmt::format("the page process cannot seal itself: {}: {}", what, std::strerror(-error))};
    };
    // A call of another architecture's numbering is refused as well, and every thread is sealed.
    if (const int error = seccomp_attr_set(filter.get(), SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS); error < 0)
        return failed(error, "the other architectures");
    if (const int error = seccomp_attr_set(filter.get(), SCMP_FLTATR_CTL_TSYNC, 1); error < 0)
        return failed(error, "its threads");
    for (const Allowed& allowed : AllowedCalls()) {
        const int error = seccomp_rule_add_array(filter.get(), SCMP_ACT_ALLOW, allowed.call,
                                                 static_cast<unsigned>(allowed.only.size()), allowed.only.data());
        if (error < 0)
            return failed(error, fmt::format("system call {}", allowed.call));
    }
    if (const int error = seccomp_load(filter.get()); error < 0)
        return failed(error, "the filter");
    return {};
}
