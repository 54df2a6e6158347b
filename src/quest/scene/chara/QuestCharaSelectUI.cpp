/*
 * Runs a two-level picker: a list of works, filled by Setup, and a list of one work's characters,
 * rebuilt at each OpenCharaList. m_CurrentGroup records which list is open; None means that
 * neither has been opened since the start or the last PlayOut. A caller may therefore open a
 * character before PlayIn, which falls back to the works only while the group is None. A click on
 * a character stores the choice and raises m_OnClickButton, and Update moves the step on when the
 * animations have ended.
 */
#include "quest/scene/chara/QuestCharaSelectUI.h"

#include "character/tables/CharacterListDB.h"
#include "character/tables/CharacterQuestListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "quest/model/QuestRecords.h"
#include "quest/model/QuestUtility.h"
#include "quest/scene/chara/QuestCharaItems.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(QuestCharaSelectUI, m_AnimUIPlayerArray, m_TitleGroup, m_TitleScroll, m_CharaGroup, m_CharaScroll);
REQUIRED(QuestCharaSelectUI, m_TitleGroup, m_TitleScroll, m_CharaGroup, m_CharaScroll);
ENUM(QuestCharaSelectUI::eStep, Hide, In, Idle, Out, End);
ENUM(QuestCharaSelectUI::eGroup, None, Title, Chara);
ENUM(QuestCharaSelectUI::eButton, None, Chara);

namespace {

// Goes from the character's row to its m_NamedType and from there to the work; an ID without a row
// gives eTitleType::None.
eTitleType TitleOfChara(int charaID) {
    const DatabaseManager& tables = DatabaseManager::Current();
    const CharacterListDB_Param* chara = CharacterListDB_Ext::GetParamNullable(tables.CharaListDB(), charaID);
    return chara ? NamedListDB_Ext::GetTitleType(tables.GetNamedListDB(), chara->m_NamedType) : eTitleType::None;
}

/// The entry's place, or the first when it is not listed.
template <class Data, class Key>
int IndexOf(ScrollViewBase& scroll, Key Data::*key, Key value) {
    const auto& list = scroll.GetDataList();
    for (int i = 0; i < Count(list); ++i) {
        // Entries of another data class fail the cast and are passed over, but still count towards
        // the index, which is a place in the whole list.
        if (const auto* data = dynamic_cast<const Data*>(list[i].Get()); data && data->*key == value) {
            return i;
        }
    }
    return 0;
}

} // namespace

void QuestCharaSelectUI::Setup() {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    const auto perTitle = QuestUtility::GetCharaQuestDatasPerTitle();
    m_TitleScroll->Setup();
    for (const eTitleType title : QuestUtility::GetCharaQuestSortedKey(perTitle)) {
        const QuestUtility::CharaQuests& quests = perTitle.At(title);
        if (quests.empty()) {
            continue;
        }
        // Only unlocked quests are tested, so a new quest that is still locked does not mark its
        // work as new.
        const bool isNew = QuestUtility::IsExistNewCharaQuest(QuestUtility::GetUnlockedCharaQuestDatas(quests));
        m_TitleScroll->AddItem(
            MakeRef<QuestContentTitleItemData>(title, isNew, Bind(this, &QuestCharaSelectUI::OnClickTitleCallBack)));
    }
    m_CharaScroll->Setup();
}

void QuestCharaSelectUI::OpenTitleList() {
    m_CharaGroup->Close();
    m_TitleGroup->Open();
    m_CurrentGroup = eGroup::Title;
}

void QuestCharaSelectUI::OpenCharaList(eTitleType titleType) {
    // With no list open yet, as when the screen starts on a character, the works are scrolled to
    // this one, so that stepping back shows it. After a click in that list its position is left as
    // the player had it.
    if (m_CurrentGroup == eGroup::None) {
        m_TitleScroll->SetScrollValueFromIdx(
            IndexOf(*m_TitleScroll, &QuestContentTitleItemData::m_TitleType, titleType));
    }
    m_CharaScroll->RemoveAllData();
    const auto perChara = QuestUtility::GetCharaQuestDatasPerCharaID();
    for (const int key : QuestUtility::GetCharaQuestSortedKey(perChara)) {
        const QuestUtility::CharaQuests& quests = perChara.At(key);
        if (quests.empty()) {
            continue;
        }
        // The first quest stands for the whole group: its evolved character, not the map's key,
        // becomes the entry's ID and decides the work.
        const int charaID = quests.front()->m_EvolutionAfterCharaID;
        if (TitleOfChara(charaID) != titleType) {
            continue;
        }
        const QuestUtility::CharaQuests unlocked = QuestUtility::GetUnlockedCharaQuestDatas(quests);
        std::string lockText;
        bool isNew = false;
        // A character with no unlocked quest is still listed, but with the text for its first
        // quest, which disables the cell. With three quests and none unlocked it gets the first
        // one's text and no new mark; with one unlocked the text stays empty.
        if (unlocked.empty()) {
            const CharacterQuestListDB_Param* row = CharacterQuestListDB_Ext::GetParamByQuestID(
                DatabaseManager::Current().CharaQuestListDB(), quests.front()->m_QuestID);
            // Without a row there is no unlock text, and an empty text would show the character as
            // open, so it is left out.
            if (!row) {
                continue;
            }
            lockText = UIUtility::GetCharaQuestUnlockString(*row);
        } else {
            isNew = QuestUtility::IsExistNewCharaQuest(unlocked);
        }
        m_CharaScroll->AddItem(MakeRef<QuestCharaItemData>(charaID, isNew, lockText,
                                                           Bind(this, &QuestCharaSelectUI::OnClickCharaCallBack)));
    }
    m_CharaScroll->Refresh();
    m_CharaGroup->Open();
    m_TitleGroup->Close();
    m_CurrentGroup = eGroup::Chara;
}

void QuestCharaSelectUI::OpenCharaList(int charaID) {
    // The list has to be filled before the character's place in it can be looked up.
    OpenCharaList(TitleOfChara(charaID));
    m_CharaScroll->SetScrollValueFromIdx(IndexOf(*m_CharaScroll, &QuestCharaItemData::m_CharaID, charaID));
}

void QuestCharaSelectUI::PlayIn() {
    ChangeStep(eStep::In);
    for (const auto& anim : m_AnimUIPlayerArray) {
        anim->PlayIn();
    }
    // A list opened before this call is kept.
    if (m_CurrentGroup == eGroup::None) {
        OpenTitleList();
    }
}

void QuestCharaSelectUI::PlayOut() {
    ChangeStep(eStep::Out);
    for (const auto& anim : m_AnimUIPlayerArray) {
        anim->PlayOut();
    }
    m_TitleGroup->Close();
    m_CharaGroup->Close();
    // Makes the next PlayIn start from the works again, unless a list is opened before it.
    m_CurrentGroup = eGroup::None;
}

void QuestCharaSelectUI::Destroy() {
    m_TitleScroll->Destroy();
    m_CharaScroll->Destroy();
}

bool QuestCharaSelectUI::IsAnimInState(int state) const {
    // One player still in the state is enough, so a step waits for the slowest. With no players
    // the result is false and only the groups hold the step back.
    return std::ranges::any_of(m_AnimUIPlayerArray, [&](const auto& anim) { return anim->State() == state; });
}

bool QuestCharaSelectUI::IsGroupPlaying() const {
    return m_TitleGroup->IsPlayingInOut() || m_CharaGroup->IsPlayingInOut();
}

void QuestCharaSelectUI::Update() {
    if (m_Step == eStep::In && !IsAnimInState(AnimUIPlayer::STATE_IN) && !IsGroupPlaying()) {
        ChangeStep(eStep::Idle);
    } else if (m_Step == eStep::Out && !IsAnimInState(AnimUIPlayer::STATE_OUT) && !IsGroupPlaying()) {
        ChangeStep(eStep::End);
    }
}

// Input is on only in Idle, so clicks are shut out while the screen moves in or out. End keeps the
// node active, unlike Hide.
void QuestCharaSelectUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide:
        SetEnableInput(false);
        GetNode()->SetActive(false);
        break;
    case eStep::Idle:
        GetNode()->SetActive(true);
        SetEnableInput(true);
        break;
    case eStep::In:
    case eStep::Out:
        GetNode()->SetActive(true);
        SetEnableInput(false);
        break;
    case eStep::End: SetEnableInput(false); break;
    }
}

void QuestCharaSelectUI::OnClickTitleCallBack(eTitleType title) {
    OpenCharaList(title);
}

void QuestCharaSelectUI::OnClickCharaCallBack(int charaID) {
    // Stored before the event is raised, because the listener reads the choice back through the
    // getters.
    m_SelectButton = eButton::Chara;
    m_SelectCharaID = charaID;
    m_OnClickButton();
}
