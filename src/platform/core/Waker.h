#pragma once

#include <atomic>
#include <cstdint>

/// What wakes a thread that sleeps in a poll, from any other thread: one eventfd, which that poll (or the transfer
/// library's, beside its own sockets) watches. The rule of every thread that waits on one, stated once here: it sleeps
/// until it is woken or its next deadline passes; while its waker cannot be opened (the system had no descriptor to
/// give), it sleeps no longer than `UNWOKEN_TURN_MS` at a time, looks for what it was handed, and opens the waker
/// again at each turn, until one opens.
class Waker {
public:
    /// How long a thread that cannot be woken sleeps at most: what a handed over piece of work waits to begin, no more.
    static constexpr int UNWOKEN_TURN_MS = 50;

    /// Opens it now, as `Open` does, or leaves it for the waiting thread to open before it first waits, for a thread
    /// that rarely waits and should hold no descriptor until it does.
    explicit Waker(bool isOpenedNow = true);
    ~Waker();
    Waker(const Waker&) = delete;
    Waker& operator=(const Waker&) = delete;

    /// Opens it when it is not open, from the thread that waits: false while the system has no descriptor for it.
    bool Open();
    /// From any thread. A thread whose waker is not open finds what it was woken for at the end of its turn.
    void Wake() const;
    /// What a poll watches for `POLLIN`; -1 while it is not open.
    int Descriptor() const { return m_Descriptor; }
    /// After a poll that found it readable: the next waits again.
    void Take() const;
    /// How long a thread may sleep that would sleep `milliseconds` (negative for "until woken"): that, or no longer
    /// than a turn while it cannot be woken.
    int Bound(int64_t milliseconds) const;
    /// Sleeps until woken or `milliseconds` have passed (negative for "until woken"), within `Bound`.
    void Wait(int64_t milliseconds) const;

    /// For tests: the next `count` openings fail as they do when every descriptor is taken, until the run is reset.
    /// The shipped game never calls it.
    static void RefuseNext(int count);

private:
    std::atomic<int> m_Descriptor = -1;
    /// A write that failed otherwise than on a full counter: a wake-up may have been lost, and waits are bounded.
    mutable std::atomic<bool> m_IsBroken = false;
};
