#include "net/AnswerReader.h"

#include "engine/core/Job.h"
#include "engine/core/JobQueue.h"
#include "net/ResponseCommon.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Json.h"
#include "platform/device/ReadTally.h"

namespace {

/// The player's lists are copied into the player's state in the frame that the answer completes, in time that grows
/// with their length: at the dev build up to 3 microseconds a value, reading the record and handling it together (rooms
/// each in a group of their own are the dearest), so that 200,000 values would keep a frame waiting well over half a
/// second. These answers hold fewer: 25,000 values, still 32 times the 770 of a new player's whole state after a draw
/// of ten, the largest of the served tour.
constexpr size_t PLAYER_LISTS_MAX_VALUES = 25'000;
constexpr std::array PLAYER_LISTS{
    std::string_view("player/get_all"),
    std::string_view("player/room/get_all"),
    std::string_view("player/room_object/get_all"),
    std::string_view("player/town_facility/get_all"),
    std::string_view("player/field_party/member/get_all"),
};

} // namespace

size_t AnswerReader::MaxValuesFor(std::string_view path) {
    return Contains(PLAYER_LISTS, path) ? PLAYER_LISTS_MAX_VALUES : MAX_VALUES;
}

Result<Value> AnswerReader::Parse(std::string_view json, size_t maxValues) {
    return Json::Parse(json, {.maxBytes = MAX_BYTES, .maxValues = std::min(maxValues, MAX_VALUES)});
}

AnswerReading::AnswerReading(std::string json, size_t maxValues, const TypeInfo* expected)
    : m_Work(MakeRef<Work>(Work{.json = std::move(json), .maxValues = maxValues, .expected = expected})),
      m_Job(MakeRef<Job>()) {
    m_Job->SetFunction(
        [](Work& work) {
            work.value = AnswerReader::Parse(work.json, work.maxValues);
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
