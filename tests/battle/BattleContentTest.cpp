/*
 * Checks the game's own tables as the started root loads them, where the other battle tests use
 * hand-made ones. It walks the four skill lists for rows that would leave a command without
 * contents or action, then follows links from orbs, weapons and cards to the rows they name.
 */
#include "battle/BattleDefine.h"
#include "battle/tables/PassiveSkillListDB.h"
#include "battle/tables/SkillContentListDB.h"
#include "battle/tables/SkillListDB.h"
#include "data/master/DatabaseManager.h"
#include "party/tables/MasterOrbListDB.h"
#include "support/GameRoot.h"
#include "system/GameSystem.h"
#include "weapon/tables/WeaponListDB.h"

namespace {

TEST(BattleContent, EverySkillDoesSomethingAndNamesItsAction) {
    const DatabaseManager& db = *StartGameRoot().DbMng();
    for (int slot : {DatabaseManager::IDX_SKILL_PL, DatabaseManager::IDX_SKILL_EN, DatabaseManager::IDX_SKILL_MST,
                     DatabaseManager::IDX_SKILL_CARD}) {
        const SkillListDB& skills = db.GetSkillListDB(slot);
        // An empty list would let the loop below pass without checking anything, so the test stops
        // here.
        ASSERT_FALSE(skills.m_Params.empty()) << skills.Name();
        for (const SkillListDB_Param& skill : skills.m_Params) {
            SCOPED_TRACE(testing::Message() << skills.Name() << " " << skill.m_ID);
            // The same slot picks both tables, so a skill is looked up in the content list that
            // belongs to its own list.
            EXPECT_FALSE(SkillContentListDB_Ext::GetParam(db.GetSkillContentListDB(slot), skill.m_ID).m_Datas.empty());
            EXPECT_FALSE(skill.m_SAP.empty());
            EXPECT_EQ(skill.m_Recasts.size(), 3u);
            EXPECT_EQ(skill.m_LoadFactors.size(), 3u);
        }
    }
    // The alchemist's flask leaves a card that fires twice.
    const SkillContentListDB_Data card =
        SkillContentListDB_Ext::GetData(db.GetSkillContentListDB(DatabaseManager::IDX_SKILL_PL), 141, 1);
    EXPECT_EQ(card.m_Type, eSkillContentType::Card);
    EXPECT_EQ(card.m_Args, (std::vector<float>{2, 1}));
    EXPECT_EQ(SkillContentListDB_Ext::GetRefIdsOnCardType(db.GetSkillContentListDB(DatabaseManager::IDX_SKILL_PL), 141),
              std::vector{1});
}

TEST(BattleContent, TheFirstOrbAndThePassivesAreThere) {
    const DatabaseManager& db = *StartGameRoot().DbMng();
    const MasterOrbListDB_Param& orb = MasterOrbListDB_Ext::GetParam(db.GetMasterOrbListDB(), 1);
    EXPECT_EQ(MasterOrbListDB_Ext::GetMasterOrbType(orb), eMasterOrbType::ClassOrb);
    for (int skill : orb.m_SkillIDs) {
        // The lookup does not return a pointer that could be tested for null, so comparing the ID
        // is what shows that the right row was found.
        EXPECT_EQ(SkillListDB_Ext::GetParam(db.GetSkillListDB(DatabaseManager::IDX_SKILL_MST), skill).m_ID, skill);
    }
    const int weaponPassive = db.GetWeaponListDB().Get(2000).m_PassiveSkillID;
    const PassiveSkillListDB_Param* revive =
        PassiveSkillListDB_Ext::GetParam(db.PassiveSkillListDB_WPN(), weaponPassive);
    // This lookup does return a pointer, so the test must stop on null before reading through it.
    ASSERT_TRUE(revive);
    EXPECT_EQ(revive->m_Datas.at(0).m_Type, ePassiveSkillContentType::Revive);
    const auto& abilities = db.GetPassiveSkillListDB(DatabaseManager::IDX_PASSIVE_SKILL_ABL).m_Params;
    // Has to stop the test on a mismatch, since both entries are indexed right after.
    ASSERT_EQ(abilities.size(), 2u);
    EXPECT_EQ(abilities[0].m_Datas.at(0).m_Trigger, ePassiveSkillTrigger::OnStart);
    EXPECT_EQ(abilities[1].m_Datas.at(0).m_Trigger, ePassiveSkillTrigger::OnDamage);
}

} // namespace
