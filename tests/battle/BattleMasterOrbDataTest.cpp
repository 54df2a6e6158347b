/*
 * Checks which master skills an orb offers at a given level. The fixture holds two orbs with the
 * same skills and level thresholds that differ in title type, and SkillsOf sets one up and lists
 * the skill IDs of its commands.
 */
#include "battle/system/BattleMasterOrbData.h"
#include "battle/BattleFixture.h"
#include "battle/command/BattleCommandData.h"
#include "battle/tables/SkillContentListDB.h"
#include "battle/tables/SkillListDB.h"
#include "support/TestTables.h"

namespace {

constexpr int CLASS_ORB = 1;
constexpr int CONTENT_ORB = 2;

// The row's ID has to match a row of the skill list, so the fixture uses 11 to 13 in both tables.
SkillContentListDB_Param Heal(int skillID) {
    return {.m_ID = skillID, .m_Datas = {{-1, eSkillTargetType::MyAll, eSkillContentType::Recover, {30}}}};
}

class BattleMasterOrbDataTest : public testing::Test {
protected:
    BattleMasterOrbDataTest() {
        // Skill IDs and levels are parallel lists: skill 12 at position 1 needs level 5.
        orbs.m_Params = {
            {.m_ID = CLASS_ORB,
             .m_TitleType = eTitleType::None,
             .m_SkillIDs = {11, 12, 13},
             .m_SkillAvailableLvs = {1, 5, 10}},
            {.m_ID = CONTENT_ORB,
             .m_TitleType = eTitleType::Title_0001,
             .m_SkillIDs = {11, 12, 13},
             .m_SkillAvailableLvs = {1, 5, 10}},
        };
    }

    // Also checks, on each call, that the commands are master skills and that CommandNum agrees
    // with the list, so tests need only compare IDs.
    std::vector<int> SkillsOf(int orbID, int orbLv) {
        BattleMasterOrbData orb;
        orb.Setup(orbs, orbID, orbLv);
        std::vector<int> skills;
        for (const Ref<BattleCommandData>& command : orb.Commands()) {
            EXPECT_EQ(command->CommandType(), BattleCommandData::eCommandType::MasterSkill);
            skills.push_back(command->SkillID());
        }
        EXPECT_EQ(orb.CommandNum(), Count(skills));
        return skills;
    }

    MasterOrbListDB orbs;
    TestTables tables{{
        MakeBattleDefine(),
        MakeTable<SkillListDB>("SkillList_MST", {{.m_ID = 11}, {.m_ID = 12}, {.m_ID = 13}}),
        MakeTable<SkillContentListDB>("SkillContentList_MST", {Heal(11), Heal(12), Heal(13)}),
    }};
};

TEST_F(BattleMasterOrbDataTest, AContentOrbOffersItsSkillsUpToTheFirstThatItsLevelHasNotUnlocked) {
    // Level 7 meets the thresholds 1 and 5 but not 10, which leaves 11 and 12. A threshold is met
    // when the level equals it, so 10 unlocks all three, and level 0 misses even the first.
    EXPECT_EQ(SkillsOf(CONTENT_ORB, 7), (std::vector{11, 12}));
    EXPECT_EQ(SkillsOf(CONTENT_ORB, 10), (std::vector{11, 12, 13}));
    EXPECT_TRUE(SkillsOf(CONTENT_ORB, 0).empty());
    // A class orb offers all of them at any level.
    EXPECT_EQ(SkillsOf(CLASS_ORB, 1), (std::vector{11, 12, 13}));
}

TEST_F(BattleMasterOrbDataTest, APartyWithoutAnOrbHasNoCommands) {
    BattleMasterOrbData orb;
    // An orb ID of -1 means no orb: setup accepts it, and asking for a command then gives null.
    orb.Setup(orbs, -1, 1);
    EXPECT_FALSE(orb.IsAvailable());
    EXPECT_EQ(orb.CommandNum(), 0);
    EXPECT_FALSE(orb.GetCommandDataAt(0));
}

} // namespace
