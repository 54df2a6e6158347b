#pragma once

#include "engine/core/Job.h"
#include "platform/core/Routine.h"

template <class Function, class Argument>
Ref<Job> MakeJob(Function work, const Ref<Argument>& argument) {
    const auto job = MakeRef<Job>();
    job->SetFunction(std::move(work), argument);
    return job;
}

/// Queues the job and ends when it is done. A burst of jobs waits here, since a full queue would block the frame.
Routine RunJob(Ref<Job> job);
