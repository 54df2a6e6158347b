/*
 * Shows a quest's restriction in icons or text, with a separate setup method for each kind that
 * fills only its own field.
 */
#include "quest/scene/select/QuestLimit.h"

#include "character/tables/NamedListDB.h"
#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Text.h"
#include "ui/widgets/marks/GrowthMarks.h"
#include "ui/widgets/marks/KindIcons.h"

// The setup methods use their fields untested, so an object needs the field of the limit that it
// is told to show.
FIELDS(QuestLimit, m_ClassIcon, m_ElementIcon, m_NamedText, m_Rare, m_CostText, m_TitleText);

void QuestLimit::SetupClassLimit(eClassType classType) {
    m_ClassIcon->Apply(classType);
}

void QuestLimit::SetupElementLimit(eElementType element) {
    m_ElementIcon->Apply(element);
}

void QuestLimit::SetupNamedLimit(eCharaNamedType named) {
    // The name is looked up in the master tables, so these must be loaded before the call; the
    // same holds for the title.
    m_NamedText->SetText(NamedListDB_Ext::GetParam(DatabaseManager::Current().GetNamedListDB(), named).m_NickName);
}

void QuestLimit::SetupRareLimit(eRare rare) {
    m_Rare->Apply(rare);
}

void QuestLimit::SetupCostLimit(int cost) {
    // For a cost of 50 the text is the CharaCost label, then 50, then the suffix for "or less", so
    // the number itself is still allowed.
    m_CostText->SetText(DatabaseManager::Current().GetTextCommon(eText_CommonDB::CharaCost) + ToText(cost) + "以下");
}

void QuestLimit::SetupTitleLimit(eTitleType title) {
    m_TitleText->SetText(TitleListDB_Ext::GetParam(DatabaseManager::Current().GetTitleListDB(), title).m_DisplayName);
}
