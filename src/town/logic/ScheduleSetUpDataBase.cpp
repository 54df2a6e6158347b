/*
 * Turns the schedule set-up table into a character's list for a day. SetUpResource sorts the rows
 * once into packs for weekdays and for holidays; CreateList then picks one of the two and lets its
 * packs, in table order, add rows to a shared ScheduleUpParam, which lays out the final table. The
 * kind of pack decides how a row is chosen: by chance alone, by an open building that serves it,
 * or by a work drawn from the town's content buildings. SetUpResource reads the bank's tables, so
 * they must be in place before it runs.
 */
#include "town/logic/ScheduleSetUpDataBase.h"

#include "town/TownUtility.h"
#include "town/logic/ScheduleDatabaseBank.h"
#include "town/logic/ScheduleTimeUtil.h"
#include "town/logic/ScheduleUpParam.h"

namespace CommonLogic {
namespace {

using Row = ScheduleSetupDB_Param;
using Building = UserTownData::BuildObjectData;
using TownAccessCheck::ChrCheckDataBase;

// The roll runs from 0 to 99, so the column is an exact percentage: 30 accepts 30 rolls in 100, 0
// none and 100 all.
bool IsAccepted(const Row& row) {
    return ScheduleUtil::Range(0, 100) < row.m_BuildUpPer;
}

bool StandsOn(const Building& building, int pointKind) {
    return TownUtility::GetPointToBuildType(building.m_BuildPointIndex) == pointKind;
}

} // namespace

// The key is a row's build priority; any value but 1 and 2 gives the plain pack.
std::unique_ptr<ScheduleSetUpDataBase::ScheudlePackBase> ScheduleSetUpDataBase::ScheudlePackBase::Create(int key) {
    switch (key) {
    case 2: return std::make_unique<ScheudlePackBuff>();
    case 1: return std::make_unique<ScheudlePackContent>();
    default: return std::make_unique<ScheudlePackNormal>();
    }
}

// Chance alone decides here, so neither the character nor the town is looked at.
void ScheduleSetUpDataBase::ScheudlePackNormal::ListUp(const ChrCheckDataBase& /*character*/, ScheduleUpParam& layout,
                                                       const UserTownData& /*town*/) const {
    for (const Row& row : m_List) {
        if (IsAccepted(row)) {
            layout.AddRow(row, row.m_ScheduleTagSelf);
        }
    }
}

void ScheduleSetUpDataBase::ScheudlePackBuff::ListUp(const ChrCheckDataBase& character, ScheduleUpParam& layout,
                                                     const UserTownData& town) const {
    int visits = 0;
    for (const Row& row : m_List) {
        // Only rows that were added count towards the limit, so rows early in the table have the
        // better chance.
        if (visits >= MAX_VISITS) {
            break;
        }
        // Stricter than SearchNowAccessBuildObject: the building must also be open and stand in
        // the buff area.
        const auto serves = [&](const Building& building) {
            TownAccessCheck::BuildCheckDataBase check;
            check.SetBuildParam(building);
            return building.m_IsOpen && StandsOn(building, TownDefine::AREA_BUFID) &&
                   IsAccessSearchBuild(character, check, row.m_ScheduleTagSelf);
        };
        // The chance is rolled only once a building is found, so a row that nobody serves uses no
        // random number.
        if (std::ranges::any_of(town.m_BuildObjectDatas, serves) && IsAccepted(row)) {
            ++visits;
            layout.AddRow(row, row.m_ScheduleTagSelf);
        }
    }
}

/// None in a town without a content building; None as a work when the draw passes every building.
std::optional<eTitleType> ScheduleSetUpDataBase::ScheudlePackContent::DrawWork(const ChrCheckDataBase& character,
                                                                               const UserTownData& town) {
    std::vector<Up> candidates;
    for (int index = 0; index < Count(town.m_BuildObjectDatas); ++index) {
        const Building& building = town.m_BuildObjectDatas[index];
        if (StandsOn(building, TownDefine::AREA_CONTENTID)) {
            const eTitleType work = ScheduleDatabaseBank::GetTownObject(building.m_ObjID).m_TitleType;
            // A building of the character's own title weighs double. Beside two others the weights
            // are 2, 1 and 1, which makes shares of 0.5, 0.25 and 0.25.
            candidates.push_back({work == character.m_Title ? 2.0f : 1.0f, index, work});
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    float total = 0;
    for (const Up& up : candidates) {
        total += up.m_Per;
    }
    // With those shares a roll of 0.6 leaves 0.1 after the first building and falls below zero at
    // the second. Rounding in the shares can leave a rest after the last one.
    float roll = ScheduleUtil::Range(0.0f, 1.0f);
    for (const Up& up : candidates) {
        if ((roll -= up.m_Per / total) <= 0) {
            return up.m_Title;
        }
    }
    return eTitleType::None;
}

void ScheduleSetUpDataBase::ScheudlePackContent::ListUp(const ChrCheckDataBase& character, ScheduleUpParam& layout,
                                                        const UserTownData& town) const {
    // Drawn once for the whole pack, so that all its rows deal with the same work.
    const std::optional<eTitleType> work = DrawWork(character, town);
    int lastAcceptedWork = -1;
    for (const Row& row : m_List) {
        if (!work || row.m_Content != ToInt(*work) || !IsAccepted(row)) {
            continue;
        }
        // A Derive row builds on another: it is added only if an earlier row of the drawn work has
        // passed its roll.
        if (row.m_BuildType != eXlsScheduleMakeType::Derive || lastAcceptedWork == row.m_Content) {
            // The row has one tag for work on the character's own title and another for helping
            // with a different one.
            layout.AddRow(row, *work == character.m_Title ? row.m_ScheduleTagSelf : row.m_ScheduleTagOther);
        }
        lastAcceptedWork = row.m_Content;
    }
}

void ScheduleSetUpDataBase::SetUpResource() {
    // Emptied first, so that a repeated call does not add the rows twice.
    for (ScheduleCategory& category : m_CategoryDB) {
        category = {};
    }
    for (const Row& row : ScheduleDatabaseBank::scheduleSetupDBs().m_Params) {
        // A row may be marked for both kinds of day and then goes into both categories; index 0 is
        // for weekdays, 1 for holidays.
        for (const bool isHoliday : {false, true}) {
            ScheduleCategory& category = m_CategoryDB[isHoliday];
            if (!(isHoliday ? row.m_Holyday : row.m_Week)) {
                continue;
            }
            // A pack is an unbroken run of one priority within its category: priorities 0, 0, 2, 0
            // make three packs, not two. Reordering the table therefore changes the packs, and
            // with them where the visit limit starts afresh. Reading the last row is possible
            // because each new pack gets its first row right below.
            if (category.m_Pack.empty() ||
                category.m_Pack.back()->m_List.back().m_BuildPriority != row.m_BuildPriority) {
                category.m_Pack.push_back(ScheudlePackBase::Create(row.m_BuildPriority));
                category.m_ListUpNum = Count(category.m_Pack);
            }
            category.m_Pack.back()->m_List.push_back(row);
        }
    }
}

void ScheduleSetUpDataBase::CreateList(const UserCharacterData& character, int64_t setTimeSec,
                                       UserScheduleData::ListPack& dayList, bool fixRoom,
                                       const UserTownData& town) const {
    const ChrCheckDataBase check(character);
    ScheduleUpParam layout;
    const ScheduleCategory& category =
        m_CategoryDB[ScheduleDatabaseBank::scheduleHolydayDBs().GetSecToHolydayType(setTimeSec)];
    // One layout goes through all packs, so later packs add to what earlier ones have put there.
    for (const auto& pack : category.m_Pack) {
        pack->ListUp(check, layout, town);
    }
    // Both times start at the moment of creation. LastDayOf needs a setting time other than 0 to
    // accept the list again, and the next settlement counts from the change time.
    dayList.m_SettingTime = dayList.m_ChangeStateTime = ScheduleUtil::SecToTick(setTimeSec);
    dayList.m_Table = layout.CreateSheduleTable(fixRoom);
}

int ScheduleSetUpDataBase::ChangeFailTag(int tag, int title) {
    return ScheduleDatabaseBank::scheduleSetupDBs().ChangeFailTag(tag, title);
}

// Changes the segment in place by the bank's set-up table, so the bank must be filled.
void ScheduleSetUpDataBase::ChangeSegState(UserScheduleData::Seg& segment, int tag) {
    ScheduleDatabaseBank::scheduleSetupDBs().ChangeSegState(segment, tag);
}

UserScheduleData::eType ScheduleSetUpDataBase::ChangeXlsKeyToType(eXlsScheduleMakePoint place) {
    return ScheduleSetupDB::ChangeXlsKeyToType(place);
}

bool ScheduleSetUpDataBase::CheckTownBuildToPoint(eXlsScheduleMakePoint placeKind, const ChrCheckDataBase& /*check*/,
                                                  int /*tag*/, const UserTownData& town) {
    using enum eXlsScheduleMakePoint;
    if (placeKind == Content) {
        return std::ranges::any_of(town.m_BuildObjectDatas,
                                   [](const Building& building) { return StandsOn(building, TownDefine::AREA_CTXID); });
    }
    // These three need no building, so the town does not matter for them; kinds that are not named
    // in this method are refused.
    return placeKind == Sleep || placeKind == Room || placeKind == Menu;
}

} // namespace CommonLogic
