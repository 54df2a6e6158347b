#pragma once

#include "town/logic/SharedRecords.h"
#include "town/tables/ScheduleTables.h"

namespace CommonLogic {

class ScheduleUpParam;

/// Draws a character's day from the bank's set-up rows.
class ScheduleSetUpDataBase {
public:
    static constexpr int TIME_HOUR_TO_SEC = 3600;
    static constexpr int SLEEP_TAG = 0;
    static constexpr int ROOM_TAG = 1;

    /// Neighbouring rows of one build priority, listed into a day by the pack's own rule.
    class ScheudlePackBase {
    public:
        virtual ~ScheudlePackBase() = default;
        /// A Buff pack for key 2, a Content pack for key 1, a Normal pack for any other key.
        static std::unique_ptr<ScheudlePackBase> Create(int key);
        virtual void ListUp(const TownAccessCheck::ChrCheckDataBase& /*character*/, ScheduleUpParam& /*layout*/,
                            const UserTownData& /*town*/) const {}

        /// In table order.
        std::vector<ScheduleSetupDB_Param> m_List;
    };
    /// Every accepted row, with its own tag.
    class ScheudlePackNormal final : public ScheudlePackBase {
    public:
        void ListUp(const TownAccessCheck::ChrCheckDataBase& character, ScheduleUpParam& layout,
                    const UserTownData& town) const override;
    };
    /// Up to three visits to buff facilities that stand open and let the character in.
    class ScheudlePackBuff final : public ScheudlePackBase {
    public:
        static constexpr int MAX_VISITS = 3;
        void ListUp(const TownAccessCheck::ChrCheckDataBase& character, ScheduleUpParam& layout,
                    const UserTownData& town) const override;
    };
    /// Work at one content building, drawn by weight; the character's own work weighs twice.
    class ScheudlePackContent final : public ScheudlePackBase {
    public:
        /// One candidate building.
        struct Up {
            float m_Per = 0;
            /// The building's place in the town's list.
            int m_Index = 0;
            eTitleType m_Title = eTitleType::None;
        };
        void ListUp(const TownAccessCheck::ChrCheckDataBase& character, ScheduleUpParam& layout,
                    const UserTownData& town) const override;

    private:
        static std::optional<eTitleType> DrawWork(const TownAccessCheck::ChrCheckDataBase& character,
                                                  const UserTownData& town);
    };
    /// The packs of one kind of day.
    struct ScheduleCategory {
        int m_ListUpNum = 0;
        std::vector<std::unique_ptr<ScheudlePackBase>> m_Pack;
    };

    /// Groups the rows.
    void SetUpResource();
    void CreateList(const UserCharacterData& character, int64_t setTimeSec, UserScheduleData::ListPack& dayList,
                    bool fixRoom, const UserTownData& town) const;
    // These work on the bank's rows, as the client's copy does on its loaded table.
    static int ChangeFailTag(int tag, int title);
    static void ChangeSegState(UserScheduleData::Seg& segment, int tag);
    static UserScheduleData::eType ChangeXlsKeyToType(eXlsScheduleMakePoint place);
    /// Whether the town has a place of the kind; the character and the tag do not enter.
    static bool CheckTownBuildToPoint(eXlsScheduleMakePoint placeKind, const TownAccessCheck::ChrCheckDataBase& check,
                                      int tag, const UserTownData& town);

private:
    /// Weekdays, then holidays.
    std::array<ScheduleCategory, 2> m_CategoryDB;
};

} // namespace CommonLogic
