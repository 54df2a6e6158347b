#pragma once

#include "town/UserFieldCharaData.h"
#include "town/field/FieldTable.h"
#include "town/tables/ScheduleTables.h"

/// The schedule tags, and the cards' own names for them.
namespace ScheduleNameUtil {

/// The loaded tag table, and the loaded table of the cards' own names for tags.
using ScheduleNameData = FieldTable<ScheduleNameDB>;
using ScheduleNameReplaceData = FieldTable<ScheduleNameReplaceDB>;

void DatabaseSetUp();
/// The cards' names are not waited for.
bool IsSetUp();
void DatabaseRelease();
// Empty until loaded.
Ref<ScheduleNameDB> GetScheduleDataBase();
Ref<ScheduleNameReplaceDB> GetScheduleNameReplaceDataBase();

/// The first row stands in for an unknown tag.
const ScheduleNameDB_Param& GetScheduleNameTag(int tag);
/// Draws the drop that the character will leave after this tag. Only the entry and the tag matter.
void CalcScheduleTagToDropItemKey(UserFieldCharaData::RoomInCharaData& entry, int tag, int64_t time, int charaID,
                                  eTownMoveState moveState);

} // namespace ScheduleNameUtil
