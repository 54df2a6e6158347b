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

constexpr int CONTENT_PRIORITY = 1;
constexpr int BUFF_PRIORITY = 2;
constexpr int MAX_BUFF_VISITS = 3;

bool IsAccepted(const Row& row) {
    return ScheduleUtil::Range(0, 100) < row.m_BuildUpPer;
}

bool StandsOn(const Building& building, int pointKind) {
    return TownUtility::GetPointToBuildType(building.m_BuildPointIndex) == pointKind;
}

void ListUpNormal(const std::vector<Row>& rows, ScheduleUpParam& layout) {
    for (const Row& row : rows) {
        if (IsAccepted(row)) {
            layout.AddRow(row, row.m_ScheduleTagSelf);
        }
    }
}

void ListUpBuff(const std::vector<Row>& rows, const ChrCheckDataBase& character, ScheduleUpParam& layout,
                const UserTownData& town) {
    int visits = 0;
    for (const Row& row : rows) {
        const auto serves = [&](const Building& building) {
            TownAccessCheck::BuildCheckDataBase check;
            check.SetBuildParam(building);
            return building.m_IsOpen && StandsOn(building, TownDefine::AREA_BUFID) &&
                   IsAccessSearchBuild(character, check, row.m_ScheduleTagSelf);
        };
        if (visits < MAX_BUFF_VISITS && std::ranges::any_of(town.m_BuildObjectDatas, serves) && IsAccepted(row)) {
            ++visits;
            layout.AddRow(row, row.m_ScheduleTagSelf);
        }
    }
}

/// The work whose building the character visits; its own is twice as likely. None in a town without any.
std::optional<eTitleType> DrawWork(const ChrCheckDataBase& character, const UserTownData& town) {
    std::vector<eTitleType> works;
    for (const Building& building : town.m_BuildObjectDatas) {
        if (StandsOn(building, TownDefine::AREA_CONTENTID)) {
            works.push_back(ScheduleDatabaseBank::GetTownObject(building.m_ObjID).m_TitleType);
        }
    }
    if (works.empty()) {
        return std::nullopt;
    }
    const auto total = static_cast<float>(Count(works) + std::ranges::count(works, character.m_Title));
    float roll = ScheduleUtil::Range(0.0f, 1.0f);
    const int drawn =
        FindIndex(works, [&](eTitleType work) { return (roll -= (work == character.m_Title ? 2 : 1) / total) <= 0; });
    return drawn < 0 ? eTitleType::None : works[drawn];
}

void ListUpContent(const std::vector<Row>& rows, const ChrCheckDataBase& character, ScheduleUpParam& layout,
                   const UserTownData& town) {
    const std::optional<eTitleType> work = DrawWork(character, town);
    int lastAcceptedWork = -1;
    for (const Row& row : rows) {
        if (!work || row.m_Content != ToInt(*work) || !IsAccepted(row)) {
            continue;
        }
        if (row.m_BuildType != eXlsScheduleMakeType::Derive || lastAcceptedWork == row.m_Content) {
            layout.AddRow(row, *work == character.m_Title ? row.m_ScheduleTagSelf : row.m_ScheduleTagOther);
        }
        lastAcceptedWork = row.m_Content;
    }
}

} // namespace

void ScheduleSetUpDataBase::SetUpResource() {
    m_CategoryDB = {};
    for (const Row& row : ScheduleDatabaseBank::scheduleSetupDBs().m_Params) {
        for (const bool isHoliday : {false, true}) {
            std::vector<Pack>& packs = m_CategoryDB[isHoliday];
            if (!(isHoliday ? row.m_Holyday : row.m_Week)) {
                continue;
            }
            if (packs.empty() || packs.back().back().m_BuildPriority != row.m_BuildPriority) {
                packs.emplace_back();
            }
            packs.back().push_back(row);
        }
    }
}

void ScheduleSetUpDataBase::CreateList(const UserCharacterData& character, int64_t setTimeSec,
                                       UserScheduleData::ListPack& dayList, bool fixRoom,
                                       const UserTownData& town) const {
    const ChrCheckDataBase check(character);
    ScheduleUpParam layout;
    for (const Pack& pack : m_CategoryDB[ScheduleDatabaseBank::scheduleHolydayDBs().GetSecToHolydayType(setTimeSec)]) {
        switch (pack.front().m_BuildPriority) {
        case CONTENT_PRIORITY: ListUpContent(pack, check, layout, town); break;
        case BUFF_PRIORITY: ListUpBuff(pack, check, layout, town); break;
        default: ListUpNormal(pack, layout);
        }
    }
    dayList.m_SettingTime = dayList.m_ChangeStateTime = ScheduleUtil::SecToTick(setTimeSec);
    dayList.m_Table = layout.CreateSheduleTable(fixRoom);
}

bool ScheduleSetUpDataBase::CheckTownBuildToPoint(eXlsScheduleMakePoint place, const UserTownData& town) {
    using enum eXlsScheduleMakePoint;
    if (place == Content) {
        return std::ranges::any_of(town.m_BuildObjectDatas,
                                   [](const Building& building) { return StandsOn(building, TownDefine::AREA_CTXID); });
    }
    return place == Sleep || place == Room || place == Menu;
}

} // namespace CommonLogic
