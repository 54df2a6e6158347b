#pragma once

#include "party/tables/MasterOrbListDB.h"

class BattleCommandData;
class MasterOrbListDB;

/// The master orb that the party carries into a battle, with a master-skill command for each skill it offers.
class BattleMasterOrbData {
public:
    /// Builds the commands from the orb's row: a content orb offers its skills up to the first one its level has
    /// not unlocked, a class orb all of them. An id of -1 leaves the orb without commands.
    void Setup(const MasterOrbListDB& db, int orbID, int orbLv);

    int OrbID() const { return m_OrbID; }
    int OrbLv() const { return m_OrbLv; }
    const MasterOrbListDB_Param& MasterOrbParam() const { return m_MasterOrbParam; }
    /// 0 without a list.
    int CommandNum() const { return m_Commands ? Count(*m_Commands) : 0; }
    bool IsAvailable() const { return m_OrbID != -1; }
    /// None without a list or outside it.
    Ref<BattleCommandData> GetCommandDataAt(int index) const;
    const std::vector<Ref<BattleCommandData>>& Commands() const;

private:
    int m_OrbID = -1;
    int m_OrbLv = 1;
    std::optional<std::vector<Ref<BattleCommandData>>> m_Commands;
    MasterOrbListDB_Param m_MasterOrbParam;
};
