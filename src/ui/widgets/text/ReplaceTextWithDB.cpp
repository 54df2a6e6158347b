/*
 * Tries on each update until the game system is available, then writes one table entry into the
 * text component of its own node and stops trying.
 */
#include "ui/widgets/text/ReplaceTextWithDB.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"

ENUM(ReplaceTextWithDB::eDBType, None, Common, Message);
FIELDS(ReplaceTextWithDB, m_DBType, m_CommonIndex, m_MessageIndex);

void ReplaceTextWithDB::Update() {
    if (!m_IsReplaced) {
        ReplaceInRuntime();
    }
}

void ReplaceTextWithDB::ReplaceInRuntime() {
    const auto& game = GameSystem::Inst();
    // Leaves m_IsReplaced false, so Update comes back here the next time.
    if (!game || !game->IsAvailable()) {
        return;
    }
    const DatabaseManager& db = *game->DbMng();
    GetComponent<Text>()->SetText(m_DBType == eDBType::Common ? db.GetTextCommon(m_CommonIndex)
                                                              : db.GetTextMessage(m_MessageIndex));
    m_IsReplaced = true;
}
