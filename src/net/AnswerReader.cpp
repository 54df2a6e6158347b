#include "net/AnswerReader.h"

#include "engine/core/Job.h"
#include "engine/core/JobQueue.h"
#include "platform/core/Json.h"

Result<Value> AnswerReader::Parse(std::string_view json) {
    return Json::Parse(json, {.maxBytes = MAX_BYTES, .maxValues = MAX_VALUES});
}

AnswerReading::AnswerReading(std::string json) : m_Work(MakeRef<Work>(Work{std::move(json)})), m_Job(MakeRef<Job>()) {
    m_Job->SetFunction([](Work& work) { work.value = AnswerReader::Parse(work.json); }, m_Work);
    if (JobQueue::IsCreated()) {
        JobQueue::Enqueue(m_Job);
    } else {
        m_Job->Invoke();
    }
}

bool AnswerReading::IsDone() const {
    return m_Job->IsDone();
}
