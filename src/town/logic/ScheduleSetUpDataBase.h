#pragma once

#include "town/logic/SharedRecords.h"
#include "town/tables/ScheduleTables.h"

namespace CommonLogic {

/// Draws a character's day from the bank's set-up rows.
class ScheduleSetUpDataBase {
public:
    /// Groups the rows.
    void SetUpResource();
    void CreateList(const UserCharacterData& character, int64_t setTimeSec, UserScheduleData::ListPack& dayList,
                    bool fixRoom, const UserTownData& town) const;
    static bool CheckTownBuildToPoint(eXlsScheduleMakePoint place, const UserTownData& town);

private:
    /// Neighbouring rows of one priority, which also says how they are drawn.
    using Pack = std::vector<ScheduleSetupDB_Param>;

    /// The packs of a weekday, then of a holiday.
    std::array<std::vector<Pack>, 2> m_CategoryDB;
};

} // namespace CommonLogic
