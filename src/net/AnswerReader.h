#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Result.h"
#include "platform/core/Value.h"

class Job;
struct CommonResponse;
class TypeInfo;

/// Reads the server's answers within bounds that no real answer comes near, so that a small answer which stands for
/// a huge one is refused as a broken answer instead of taking the game's memory and frames. Safe on any thread.
namespace AnswerReader {

// The largest answer of the served tour, a new player's whole state after a draw of ten, is 22,671 bytes holding 770
// values. A player of years holds far more, so the bounds stand some two hundred times above it; an answer refused
// at them has taken some 40 MB at most.

/// JSON text, after inflation; also what a body may bring.
constexpr size_t MAX_BYTES = size_t{4} << 20;
/// Scalars and containers alike.
constexpr size_t MAX_VALUES = 200'000;

/// The values that the answers to that path may hold: MAX_VALUES, or a lower bound for the answers that bring the
/// player's lists, whose handling in the frame grows with their length.
size_t MaxValuesFor(std::string_view path);

/// The reason in the failure says which bound an answer passed, or where it stops being JSON.
Result<Value> Parse(std::string_view json, size_t maxValues = MAX_VALUES);

} // namespace AnswerReader

/// One answer's text, read on a worker of the job queue, with the record that it is expected to fill where one is
/// named; in the lockstep of bundles (AssetBundle::IsLockstep), or where no worker runs, at once.
class AnswerReading : public Shareable {
public:
    explicit AnswerReading(std::string json, size_t maxValues = AnswerReader::MAX_VALUES,
                           const TypeInfo* expected = nullptr);

    bool IsDone() const;
    std::string& Json() { return m_Work->json; }
    Result<Value>& Read() { return m_Work->value; }
    /// Empty where none was expected, or where only the main thread may read it.
    Ref<CommonResponse>& Record() { return m_Work->record; }

private:
    struct Work {
        std::string json;
        size_t maxValues = AnswerReader::MAX_VALUES;
        Result<Value> value = Failure{"it has not been read"};
        const TypeInfo* expected = nullptr;
        Ref<CommonResponse> record;
    };

    Ref<Work> m_Work;
    Ref<Job> m_Job;
};
