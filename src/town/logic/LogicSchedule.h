#pragma once

#include "data/master/Table.h"
#include "net/wire/Town.h"
#include "town/UserScheduleData.h"
#include "town/logic/SharedRecords.h"

class UserCharacterData;
class UserTownData;

/// A character's schedule at a given moment, and what it drops on the way.
namespace CommonLogic::LogicSchedule {

using Drops = std::vector<WWWTypes::DropPresent>;

/// Whether a schedule is out of date: from another game day, or a stretch of it has ended since it last changed.
enum class eType { None = 0, ChangeDay = 2, Get = 3 };

UserCharacterData CopyUserCharacterData(const ::UserCharacterData& source);
UserTownData CopyUserTownData(const ::UserTownData& source);
/// The first building on the grid that serves the tag, finished or not; -1 for none.
int64_t SearchNowAccessBuildObject(int tag, const UserCharacterData& character, const UserTownData& town);

struct CreateListParam {
    DateTime m_NowTime;
    bool m_FixRoom = false;
    UserCharacterData m_UserCharacterData;
    UserTownData m_UserTownData;
    std::optional<std::string> m_LastScheduleTable;
    int m_LastTouchItemResultNo = -1;
    int m_LastFlag = 0;
};

/// Keeps the last schedule within its day, else draws a new one, and settles the drops since its last change.
WWWTypes::ChangeScheduleMember GetScheduleCore(const CreateListParam& request);

// In the lotteries a chance of c hits c + 1 times in 101.

struct TapItem {
    int resultNo = -1;
    /// UserFieldCharaData's TOUCH_ITEM bits.
    int flag = 0;
};

TapItem LotteryTapItem(int tag);
/// Draws for the present tag, when the character has done something else since `pastSec`.
void LotteryTapItem(const UserScheduleData::ListPack& day, int pastSec, int nowSec, TapItem& item);
void LotteryDropPresent(int tag, DateTime time, const UserCharacterData& character, const UserTownData& town,
                        Drops& drops);
/// One draw for each new task that ends from `beginSec` up to `endSec` of the day.
void LotteryDropPresent(const UserScheduleData::ListPack& day, const UserCharacterData& character,
                        const UserTownData& town, int64_t dayKey, int beginSec, int endSec, Drops& drops);
std::vector<int> GetPossibleDropItemList(int tag, const UserCharacterData& character, const UserTownData& town);

} // namespace CommonLogic::LogicSchedule
