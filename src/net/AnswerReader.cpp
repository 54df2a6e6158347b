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

// The answers below are handled in the frame that completes them in time that grows with their entries, at the dev
// build 1 to 8 microseconds a value where an entry holds as few values as it may, so that 200,000 values would keep a
// frame waiting 170 ms to a second. Each holds fewer, at least 25 times its largest real answer.

/// A receipt grants at most 99 presents, some 6 values each with the player's records beside them: under 800 values.
constexpr size_t PRESENT_RECEIPT_MAX_VALUES = 20'000;
/// Nothing caps the box or its history. Their presents are made where the answer is read, and the present window sorts
/// them and makes an entry only for each cell in view, so that the frame that takes the answer costs some 1 microsecond
/// a present at the dev build where a present holds no more than its id. A present as served is a map of its eleven
/// fields, 12 values, so this is 4,000 of them: over 25 times a box of 150, the fullest that receiving all (99 at a
/// time) is written for.
constexpr size_t PRESENT_BOX_MAX_VALUES = 48'000;
/// The friend limit is 65 at the highest rank, a friend with a favourite and a support character some 17 values:
/// with the guests under 1,200 values.
constexpr size_t FRIEND_LIST_MAX_VALUES = 30'000;
/// No table caps the mission log; a mission of the served log holds 13 values, so this is 1,500 of them.
constexpr size_t MISSION_LOG_MAX_VALUES = 20'000;
/// No table caps the offers; an offer holds some 10 values with its title's, so this is 2,000 of them.
constexpr size_t OFFERS_MAX_VALUES = 20'000;
/// At most 4 training slots, at the highest rank: a completion with its rewards and the player's records is under 200
/// values, and the dearest to handle, some 5 microseconds a value.
constexpr size_t TRAINING_MAX_VALUES = 5'000;
/// No table caps the store's products; a product holds some 15 values, so this is 1,300 of them.
constexpr size_t STORE_MAX_VALUES = 20'000;

constexpr std::array<std::pair<std::string_view, size_t>, 10> LIST_BOUNDS{{
    {"player/present/get", PRESENT_RECEIPT_MAX_VALUES},
    {"player/present/get_all", PRESENT_BOX_MAX_VALUES},
    {"player/present/get_received", PRESENT_BOX_MAX_VALUES},
    {"player/friend/get_all", FRIEND_LIST_MAX_VALUES},
    {"player/mission/get_all", MISSION_LOG_MAX_VALUES},
    {"player/offer/get_all", OFFERS_MAX_VALUES},
    {"player/offer/order", OFFERS_MAX_VALUES},
    {"player/training/get_list", TRAINING_MAX_VALUES},
    {"player/training/completes", TRAINING_MAX_VALUES},
    {"player/store/get_all", STORE_MAX_VALUES},
}};

} // namespace

size_t AnswerReader::MaxValuesFor(std::string_view path) {
    if (Contains(PLAYER_LISTS, path)) {
        return PLAYER_LISTS_MAX_VALUES;
    }
    const auto* bound = std::ranges::find(LIST_BOUNDS, path, &std::pair<std::string_view, size_t>::first);
    return bound == LIST_BOUNDS.end() ? MAX_VALUES : bound->second;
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
