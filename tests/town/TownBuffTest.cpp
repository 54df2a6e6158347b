/*
 * Checks how the buffs of a player's town add up for one character. The buildings go into the
 * current player's town first, then CalcTownBuff gathers the sums without being given a player,
 * and GetStatusBuff picks those that fit the character's class.
 */
#include "town/TownBuff.h"

#include "data/player/UserDataManager.h"
#include "support/TestTables.h"
#include "town/UserTownData.h"
#include "town/tables/TownObjectBuffDB.h"
#include "town/tables/TownObjectListDB.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(TownBuff, SumsTheLevelsBuffsThatApplyToACharacter) {
    using Condition = eTownObjectBuffTargetConditionType;
    using enum eTownObjectBuffType;
    enum { AREA = 1, CONTENT };
    const TestTables tables({
        MakeTable<TownObjectListDB>(
            "TownObjectList", {{.m_ID = AREA, .m_Category = eTownObjectCategory::Area},
                               {.m_ID = CONTENT, .m_Category = eTownObjectCategory::Contents, .m_BuffParamID = 9}}),
        MakeTable<TownObjectBuffDB>("TownObjectBuff",
                                    {{9,
                                      {{Condition::None, 0, Hp, {0.125f}},
                                       {Condition::ClassType, ToInt(eClassType::Knight), Atk, {1, 2.5f}}}}}),
    });
    const UserDataManager player;
    // Levels 1 and 2 give attack 1 and 2.5, together 3.5; levels 0 and 3 have no value in the row
    // and add nothing. The 0.125 for hit points comes out as 0.12. A priest fails the knight's
    // condition and keeps only the unconditional part.
    for (const int lv : {0, 1, 2, 3}) {
        const auto building = MakeRef<UserTownData::BuildObjectData>(lv, AREA, false, 0, lv, 0);
        building->m_Lv = lv;
        player.GetUserTownData()->AddBuildObjectData(building);
    }

    const TownBuff buff = TownBuff::CalcTownBuff();
    EXPECT_THAT(buff.GetStatusBuff({}, eClassType::Knight, {}), ElementsAre(0.12f, 3.5f, 0, 0, 0, 0));
    EXPECT_THAT(buff.GetStatusBuff({}, eClassType::Priest, {}), ElementsAre(0.12f, 0, 0, 0, 0, 0));
}

} // namespace
