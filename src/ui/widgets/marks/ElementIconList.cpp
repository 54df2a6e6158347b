/*
 * Builds a row of element icons by cloning a template, from flags passed in or looked up for a
 * quest. Each Apply destroys the former icons and makes new ones, in the order of
 * UIDefine::ELEMENT_SORT and not that of the flags.
 */
#include "ui/widgets/marks/ElementIconList.h"

#include "quest/model/QuestManager.h"
#include "system/GameSystem.h"
#include "ui/framework/UIDefine.h"
#include "ui/widgets/marks/KindIcons.h"

FIELDS(ElementIconList, m_Template, m_IconSize);
REQUIRED(ElementIconList, m_Template);

void ElementIconList::Apply(std::span<const bool> elementsFlags) {
    for (const Handle<ElementIcon>& icon : std::exchange(m_Icons, {})) {
        icon->GetNode()->Destroy();
    }
    for (const eElementType element : UIDefine::ELEMENT_SORT) {
        // The flags may be shorter than the range of elements; one past their end counts as unset.
        if (HasIndex(elementsFlags, element) && elementsFlags[ToInt(element)]) {
            AddIcon(element);
        }
    }
    if (m_Icons.empty()) {
        AddIcon(eElementType::None);
    }
}

void ElementIconList::Apply(int questId) {
    Apply(GameSystem::Inst()->QuestMng()->GetEnemyTypes(questId).value_or(QuestManager::ElementFlags{}));
}

void ElementIconList::ApplyNowSelectedQuest() {
    Apply(GameSystem::Inst()->QuestMng()->GetSelectQuest().QuestID());
}

void ElementIconList::AddIcon(eElementType element) {
    const Handle<Node> node = m_Template->GetNode()->Clone(GetNode());
    // The template itself may stay inactive, since each clone is switched on here.
    node->SetActive(true);
    node->SetSize(m_IconSize);
    m_Icons.push_back(node->GetComponent<ElementIcon>());
    m_Icons.back()->Apply(element);
}
