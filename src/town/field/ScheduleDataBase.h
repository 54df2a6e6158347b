#pragma once

#include "town/field/FieldTable.h"
#include "town/tables/ScheduleTables.h"

/// The set-up table, and the game's way into the shared schedule logic.
class ScheduleSetUpDataBase : public FieldTable<ScheduleSetupDB> {
public:
    /// Fills `dayList` for an owned character, going on from its table if it has one. `fixRoom` is not passed on.
    void CreateList(int64_t manageId, int64_t setTimeSec, UserScheduleData::ListPack& dayList, bool fixRoom) const;
    int ChangeFailTag(int tag, int title) const { return Rows().ChangeFailTag(tag, title); }
    void ChangeSegState(UserScheduleData::Seg& segment, int tag) const { Rows().ChangeSegState(segment, tag); }
};

class ScheduleHolydayCheck : public FieldTable<ScheduleHolydayDB> {
public:
    int GetSecToHolydayType(int64_t sec) const { return Rows().GetSecToHolydayType(sec); }
};

namespace ScheduleDataBase {

void DatabaseSetUp();
bool IsSetUp();
void DatabaseRelease();
const Ref<ScheduleSetUpDataBase>& GetScheduleSetUpDB();
const Ref<ScheduleHolydayCheck>& GetScheduleHolyday();

/// Gives the shared logic its copies, the first time. These tables and the schedule names must have been loaded.
void SetUpSharedBank();

} // namespace ScheduleDataBase
