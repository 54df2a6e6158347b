#include "net/AnswerReader.h"

#include "engine/core/Job.h"
#include "engine/core/JobQueue.h"
#include "net/ResponseCommon.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Json.h"
#include "platform/device/ReadTally.h"

Result<Value> AnswerReader::Parse(std::string_view json) {
    return Json::Parse(json, {.maxBytes = MAX_BYTES, .maxValues = MAX_VALUES});
}

AnswerReading::AnswerReading(std::string json, const TypeInfo* expected)
    : m_Work(MakeRef<Work>(Work{.json = std::move(json), .expected = expected})), m_Job(MakeRef<Job>()) {
    m_Job->SetFunction(
        [](Work& work) {
            work.value = AnswerReader::Parse(work.json);
            work.record = ResponseCommon::ReadOnWorker(work.expected, work.value, work.json);
        },
        m_Work);
    // A run that is repeated exactly reads at once, as it opens bundles.
    if (JobQueue::IsCreated() && !AssetBundle::IsLockstep()) {
        JobQueue::Enqueue(m_Job);
        return;
    }
    // In a worker's place: its reads are not the frame's.
    const Files::UntalliedReads asAWorker;
    m_Job->Invoke();
}

bool AnswerReading::IsDone() const {
    return m_Job->IsDone();
}
