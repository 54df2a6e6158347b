/*
 * Turns the skill list of one orb row into ready master-skill commands. Setup has to run first;
 * until then, or after an id of -1, the accessors answer with null or an empty list.
 */
#include "battle/system/BattleMasterOrbData.h"

#include "battle/command/BattleCommandData.h"

// With an id of -1 the row of an earlier Setup stays in m_MasterOrbParam, so check IsAvailable
// before using it.
void BattleMasterOrbData::Setup(const MasterOrbListDB& db, int orbID, int orbLv) {
    m_OrbID = orbID;
    m_OrbLv = orbLv;
    m_Commands.reset();
    if (orbID == -1) {
        return;
    }
    m_MasterOrbParam = MasterOrbListDB_Ext::GetParam(db, orbID);
    m_Commands.emplace();
    const bool isContentOrb = MasterOrbListDB_Ext::GetMasterOrbType(m_MasterOrbParam) == eMasterOrbType::ContentOrb;
    const std::vector<int>& unlockLvs = m_MasterOrbParam.m_SkillAvailableLvs;
    // The shorter list sets the limit. A content orb at level 5 with unlock levels 1, 5 and 10
    // gets two commands.
    for (int i = 0; i < Count(unlockLvs) && i < Count(m_MasterOrbParam.m_SkillIDs); ++i) {
        // A locked skill locks those after it too.
        if (isContentOrb && orbLv < unlockLvs[i]) {
            break;
        }
        const Ref<BattleCommandData> command = MakeRef<BattleCommandData>();
        command->Setup(BattleCommandData::eCommandType::MasterSkill, -1, nullptr, m_MasterOrbParam.m_SkillIDs[i], 1, 1,
                       0, -1, true, false);
        m_Commands->push_back(command);
    }
}

Ref<BattleCommandData> BattleMasterOrbData::GetCommandDataAt(int index) const {
    if (!m_Commands || index < 0 || index >= Count(*m_Commands)) {
        return nullptr;
    }
    return (*m_Commands)[index];
}

const std::vector<Ref<BattleCommandData>>& BattleMasterOrbData::Commands() const {
    static const std::vector<Ref<BattleCommandData>> none;
    return m_Commands ? *m_Commands : none;
}
