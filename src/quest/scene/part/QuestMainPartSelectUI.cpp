/*
 * Shows the list of story parts and remembers the one that was tapped. Setup adds an entry for
 * each part, with its marks and a callback into this screen. Update drives the play-in and
 * play-out, offers a tips window when the play-in settles and hides the node at the end.
 */
#include "quest/scene/part/QuestMainPartSelectUI.h"

#include <ranges>

#include "quest/model/QuestManager.h"
#include "quest/scene/part/QuestPartUIItem.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(QuestMainPartSelectUI, m_Scroll);
REQUIRED(QuestMainPartSelectUI, m_Scroll);

void QuestMainPartSelectUI::Setup() {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    const QuestManager& quests = *game->QuestMng();
    m_Scroll->Setup();
    // The list is walked backwards, so parts 0, 1 and 2 are added as 2, 1 and 0.
    for (const int part : quests.GetPartList() | std::views::reverse) {
        m_Scroll->AddItem(MakeRef<QuestPartUIItemData>(part, quests.IsExistNewChapterQuest(part),
                                                       quests.CheckExistChapterStaminaReduction(part),
                                                       Bind(this, &QuestMainPartSelectUI::OnClickPartButtonCallBack)));
    }
}

void QuestMainPartSelectUI::PlayIn() {
    ChangeStep(eStep::In);
    PlayAnims(true);
}

void QuestMainPartSelectUI::PlayOut() {
    ChangeStep(eStep::Out);
    PlayAnims(false);
}

void QuestMainPartSelectUI::Destroy() {
    m_Scroll->Destroy();
}

void QuestMainPartSelectUI::Update() {
    const auto game = GameSystem::Inst();
    // The step is noted before UpdateSteps can change it, so the tips are asked for only in the
    // update that goes from In to Idle and not in every idle one.
    const bool isSettling = m_Step == eStep::In;
    UpdateSteps(!game->BackGroundManager()->IsLoadingAny());
    if (isSettling && m_Step == eStep::Idle) {
        game->TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::FIRST_ADD_QUEST);
    } else if (m_Step == eStep::End) {
        // Played out, the screen shows nothing more.
        GetNode()->SetActive(false);
    }
}

void QuestMainPartSelectUI::OnClickPartButtonCallBack(int partType) {
    // Stored before the event is raised, as the listener reads the part through SelectPart().
    m_SelectPart = partType;
    m_OnClickQuestPart();
}
