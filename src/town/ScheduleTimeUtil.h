#pragma once

#include <cstdint>

/// The day clock of the town and the rooms: the server's clock, in ticks from 1970-01-01 with no zone. It is marked
/// once a frame, so that all readers of a frame see the same instant.
namespace ScheduleTimeUtil {

/// The server's clock as it stands.
int64_t GetLocalTimeBase();
void SetMarkingTime();
/// The marked time; marks it first if it never was.
int64_t GetSystemTimeBase();
int64_t GetSystemTimeMs();

} // namespace ScheduleTimeUtil
