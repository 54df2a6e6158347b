#pragma once

#include "engine/core/Job.h"

/// The one pool of background work: two worker threads that take jobs in the order queued, or as many of them as the
/// system lets it start, none included. Call it from the main thread only.
namespace JobQueue {

/// Starts the workers. A job queued before this is dropped. Without a worker, Enqueue runs each job at once.
void Create();
/// Whether Create has been called since the last reset, so that a queued job will run.
bool IsCreated();
/// Blocks while CorvelDefs::JOB_QUEUE_JOB_MAX jobs are waiting.
void Enqueue(const Ref<Job>& job);
/// Stops the workers and runs what still waits on the calling thread, as Enqueue does with every job from then on.
void Release();
/// For tests: the next look for a job fails as a broken list would, outside any job.
void BreakNextDequeue();
/// Until the next reset, Enqueue runs each job at once, so that a replay takes the same frames every time.
void UseLockstep();

} // namespace JobQueue
