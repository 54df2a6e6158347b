/*
 * Runs the quest select screen: it fills the quest list for the category held in SelectQuest,
 * plays the screen in and out, and reports which button was pressed. Setup calls RefreshList,
 * which picks the Apply function for the category; that one empties the scroll list, builds
 * entries from the last quest to the first and has ApplySectionToScrollData number them. PlayIn,
 * or PlayInMapUIOnly for the map without the list, starts step In; Update moves it on to Idle, and
 * after PlayOut from Out to End. The button handlers store the choice in members before calling
 * out, so the callback can read it.
 */
#include "quest/scene/select/QuestSelectUI.h"

#include "assets/sound/SoundUtility.h"
#include "assets/sound/VoiceController.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/CharacterQuestListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "growth/CharaQuestUnlock.h"
#include "platform/ui/Text.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "quest/scene/event/QuestEventUICtrl.h"
#include "quest/scene/select/DropItemWindow.h"
#include "quest/scene/select/QuestListItem.h"
#include "quest/tables/ChapterUISettingDB.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/framework/overlays/web/WebViewGroup.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(QuestSelectUI, m_AnimUIPlayerArray, m_MainGroup, m_MapGroup, m_QuestListScroll, m_StoryObj, m_DropWindow,
       m_DifficultyButtonNormal, m_DifficultyButtonHard, m_DifficultyButtonStar, m_EventNameAnim, m_EventNameText,
       m_EventUICtrl);
REQUIRED(QuestSelectUI, m_MainGroup, m_MapGroup, m_QuestListScroll, m_StoryObj, m_DropWindow, m_DifficultyButtonNormal,
         m_DifficultyButtonHard, m_DifficultyButtonStar, m_EventNameAnim, m_EventNameText, m_EventUICtrl);
METHODS(QuestSelectUI, OnClickChapterSelectButtonCallBack, OnClickDifficultyButtonCallBack, OnClickShopButtonCallBack,
        OnClickChestButtonCallBack);
ENUM(QuestSelectUI::eStep, Hide, In, Idle, Out, End);
ENUM(QuestSelectUI::eButton, None, Chapter, Quest, Shop, Chest);
ENUM(QuestSelectUI::eMode, Select, Map);

namespace {

using QuestDefine::eDifficulty;
using QuestDefine::eUICategory;

QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

const DatabaseManager& Tables() {
    return DatabaseManager::Current();
}

bool HasDrops(int questID) {
    const auto drops = Quests().GetDropItemIDs(questID);
    return drops && !drops->empty();
}

// A quest that QuestManager does not hold counts as not cleared here, so CalcLastShownIndex tests
// for that case itself.
bool IsCleared(int questID) {
    const Ref<QuestData> quest = Quests().GetQuestData(questID);
    return quest && quest->IsCleared();
}

} // namespace

void QuestSelectUI::Setup() {
    m_QuestListScroll->Setup();
    const SelectQuest& sq = Quests().GetSelectQuest();
    m_StoryObj->SetActive(sq.Category() == eUICategory::Chapter &&
                          Quests().ChapterIdToPart(sq.ChapterID()) == QuestDefine::PART_1);
    RefreshList();
    // The entries must be in the list before a position can be looked up, so this follows
    // RefreshList. The quest kept for the scroll position goes before the selected one, but
    // without a selected quest neither is used.
    if (sq.QuestID() != -1) {
        SetScrollPositionByQuestID(sq.QuestIDForScrollPosition() != -1 ? sq.QuestIDForScrollPosition() : sq.QuestID());
    }
    m_EventUICtrl->Setup(Bind(this, &QuestSelectUI::OnClickChapterSelectButtonCallBack),
                         Bind(this, &QuestSelectUI::OnClickShopButtonCallBack),
                         Bind(this, &QuestSelectUI::OnClickChestButtonCallBack));
}

void QuestSelectUI::RefreshList() {
    m_SelectQuestID = -1;
    m_SelectEventID = -1;
    m_ChapterID = -1;
    const SelectQuest& sq = Quests().GetSelectQuest();
    // Only a chapter has difficulties: the other lists show no tabs at all.
    m_DifficultyButtonNormal->GetNode()->Parent()->SetActive(sq.Category() == eUICategory::Chapter);
    switch (sq.Category()) {
    case eUICategory::Offer: ApplyOfferQuestList(sq.OfferTitleType()); break;
    case eUICategory::Chara: ApplyCharaQuestList(sq.CharaID()); break;
    case eUICategory::Chapter: {
        m_ChapterID = sq.ChapterID();
        eDifficulty difficulty = eDifficulty::Normal;
        // Opens on the difficulty of the selected quest if that quest belongs to this chapter:
        // with one of its Hard quests selected, the Hard list comes up. A quest of another chapter
        // leaves it at Normal.
        if (sq.QuestID() != -1) {
            if (const Ref<ChapterData> holder = Quests().GetChapterDataFromQuestID(sq.QuestID());
                holder && holder->m_ChapterID == m_ChapterID) {
                difficulty = holder->m_Difficulty;
            }
        }
        ApplyChapterQuestList(m_ChapterID, difficulty);
        const bool hasHard = static_cast<bool>(Quests().GetChapterData(m_ChapterID, eDifficulty::Hard));
        const bool hasStar = static_cast<bool>(Quests().GetChapterData(m_ChapterID, eDifficulty::Star));
        m_DifficultyButtonHard->GetNode()->SetActive(hasHard);
        // A chapter with a Star list but no Hard list gets no Star button.
        m_DifficultyButtonStar->GetNode()->SetActive(hasHard && hasStar);
        break;
    }
    default:
        if (sq.GroupID() != -1) {
            ApplyEventQuestList(sq.GroupID());
        }
        break;
    }
}

Ref<QuestListItemData> QuestSelectUI::MakeEntry(int questID, eDifficulty difficulty, bool isStaminaReduction,
                                                std::string lockText) {
    // The section is -1 until ApplySectionToScrollData sets it. The null event makes a click
    // report event -1 and the row show no party conditions.
    auto entry = MakeRef<QuestListItemData>(-1, questID, difficulty, nullptr, std::move(lockText), isStaminaReduction,
                                            HasDrops(questID));
    entry->OnClick = Bind(this, &QuestSelectUI::OnClickQuestButtonCallBack);
    entry->OnClickDropItem = Bind(this, &QuestSelectUI::OnClickDropItemButtonCallBack);
    return entry;
}

void QuestSelectUI::Add(const Ref<QuestListItemData>& entry) {
    m_QuestListScroll->AddItem(entry);
}

void QuestSelectUI::ApplyChapterQuestList(int chapterID, eDifficulty difficulty) {
    m_SelectDifficulty = difficulty;
    m_QuestListScroll->RemoveAllData();
    const Ref<ChapterData> chapter = Quests().GetChapterData(chapterID, difficulty);
    // The list is already empty at this point. The blank name also makes PlayIn skip the name's
    // animation, and the difficulty is not stored as the last one opened.
    if (!chapter) {
        m_EventNameText->SetText("");
        return;
    }
    const Ref<StaminaReduction> reduction = Quests().GetStaminaReductionChapter(chapterID, difficulty);
    m_EventUICtrl->Apply(true, false, false, false, false, false, reduction);
    const std::vector<int>& ids = chapter->m_QuestIDs;
    // CalcLastShownIndex gives 0 for an empty list as well, and the loop below would then read
    // ids[0].
    if (!ids.empty()) {
        const int last = CalcLastShownIndex(ids);
        const bool isReduced = static_cast<bool>(reduction);
        if (Quests().IsExistTrialAndCollect(*chapter)) {
            // The collect quest appears once the trial is cleared, and the trial once the chapter
            // is. Both go in ahead of the other quests and stay out of the numbered vector, so
            // they keep section -1 and do not shift the count.
            if (Quests().IsClearQuest(chapter->m_TrialQuestID)) {
                Add(MakeEntry(chapter->m_CollectQuestID, difficulty, isReduced));
            }
            if (Quests().CheckChapterCleared(*chapter)) {
                Add(MakeEntry(chapter->m_TrialQuestID, difficulty, isReduced));
            }
        }
        std::vector<Ref<QuestListItemData>> numbered;
        for (int k = last; k >= 0; --k) {
            const Ref<QuestListItemData> entry = MakeEntry(ids[k], difficulty, isReduced);
            Add(entry);
            numbered.push_back(entry);
        }
        ApplySectionToScrollData(numbered);
    }
    m_EventNameText->SetServedText(chapter->m_ChapterName);
    Quests().SetLastOpenDifficulty(chapterID, difficulty);
}

// Finds the furthest quest that is cleared or has no data, and lets the one after it show as well.
// With five quests of which 0 and 1 are cleared, k stops at 1 and the result is 2, so three quests
// are listed; with none cleared the result is 0 and just the first is. A single quest skips the
// loop and gives 0 too.
int QuestSelectUI::CalcLastShownIndex(const std::vector<int>& questIDs) {
    // The chapter's last quest never widens the list.
    for (int k = Count(questIDs) - 2; k >= 0; --k) {
        if (!Quests().GetQuestData(questIDs[k]) || IsCleared(questIDs[k])) {
            return k + 1;
        }
    }
    return 0;
}

void QuestSelectUI::ApplyCharaQuestList(int charaID) {
    m_QuestListScroll->RemoveAllData();
    m_EventUICtrl->ApplyEmpty();
    const auto quests = QuestUtility::GetCharaQuestDatasByCharaID(charaID);
    if (quests.empty()) {
        m_EventNameText->SetText("");
        return;
    }
    std::vector<Ref<QuestListItemData>> numbered;
    for (auto it = quests.rbegin(); it != quests.rend(); ++it) {
        std::string lock;
        const auto* row = CharacterQuestListDB_Ext::GetParamByQuestID(Tables().CharaQuestListDB(), (*it)->m_QuestID);
        // A quest without a row in the table counts as open. Otherwise the header and the
        // condition text become the lock text, and a text that is not empty is what locks the
        // entry.
        if (row && !CharaQuestUnlock::CheckUnlockedCharaQuest(*row)) {
            lock = Tables().GetTextCommon(eText_CommonDB::CharaQuestOpenConditionHeader) +
                   UIUtility::GetCharaQuestUnlockString(*row);
        }
        const Ref<QuestListItemData> entry = MakeEntry((*it)->m_QuestID, eDifficulty::Normal, false, lock);
        Add(entry);
        numbered.push_back(entry);
    }
    ApplySectionToScrollData(numbered);
    m_EventNameText->SetText(CharacterListDB_Ext::GetParam(Tables().CharaListDB(), charaID).m_Name);
}

void QuestSelectUI::ApplyOfferQuestList(eTitleType titleType) {
    m_QuestListScroll->RemoveAllData();
    m_EventUICtrl->ApplyEmpty();
    const auto quests = Quests().GetAvailableOfferQuestDatas(titleType);
    if (quests.empty()) {
        m_EventNameText->SetText("");
        return;
    }
    std::vector<Ref<QuestListItemData>> numbered;
    for (auto it = quests.rbegin(); it != quests.rend(); ++it) {
        const Ref<QuestListItemData> entry = MakeEntry((*it)->m_QuestID, eDifficulty::Normal, false);
        Add(entry);
        numbered.push_back(entry);
    }
    ApplySectionToScrollData(numbered);
    m_EventNameText->SetText(Tables().GetTextCommon(eText_CommonDB::OfferQuest));
}

void QuestSelectUI::ApplyEventQuestList(int groupID) {
    m_QuestListScroll->RemoveAllData();
    const Ref<EventGroupData> group = Quests().GetEventGroupData(groupID);
    const Ref<EventQuestPeriodGroup> period = Quests().GetQuestPeriodGroup(groupID);
    if (!group) {
        return;
    }
    const Ref<StaminaReduction> reduction =
        group->m_GroupID != -1 ? Quests().GetStaminaReductionEventGroup(group->m_GroupID) : nullptr;
    m_EventUICtrl->ApplyEventUI(group, true, reduction);
    std::vector<Ref<QuestListItemData>> entries;
    if (period) {
        const auto& quests = period->m_EventQuestPeriodGroupQuests;
        for (auto it = quests.rbegin(); it != quests.rend(); ++it) {
            const EventQuestPeriodGroupQuest& periodQuest = **it;
            const Ref<EventData> event = Quests().GetEventData(periodQuest.m_EventQuestID);
            // A period quest has three outcomes: with event data that is out of period it is left
            // out, with data in period it becomes a normal entry, and with no event data it is
            // listed as locked with its start time.
            if (event && event->m_IsOutOfPeriod) {
                continue;
            }
            if (event) {
                // Built here and not by MakeEntry because the entry has to carry the event, which
                // gives the row its time left and party conditions and the click its event ID.
                auto entry = MakeRef<QuestListItemData>(-1, event->m_QuestID, eDifficulty::Normal, event, "",
                                                        static_cast<bool>(reduction), HasDrops(event->m_QuestID));
                entry->OnClick = Bind(this, &QuestSelectUI::OnClickQuestButtonCallBack);
                entry->OnClickDropItem = Bind(this, &QuestSelectUI::OnClickDropItemButtonCallBack);
                entries.push_back(entry);
                continue;
            }
            const DateTime& start = periodQuest.m_StartAt;
            // Made with the default constructor, so it has neither event nor callbacks. The lock
            // text makes QuestListItem set the row's button not interactable, which matters as
            // there is no OnClick to call.
            auto locked = MakeRef<QuestListItemData>();
            locked->m_QuestID = periodQuest.m_QuestID;
            locked->m_LockText = Tables().GetTextCommon(eText_CommonDB::QuestStartAtTimeText, start.Year(),
                                                        start.Month(), start.Day(), start.Hour(), start.Minute());
            locked->m_IsStaminaReduction = static_cast<bool>(reduction);
            entries.push_back(locked);
        }
    }
    ApplySectionToScrollData(entries);
    for (const auto& entry : entries) {
        Add(entry);
    }
    m_EventNameText->SetServedText(group->m_GroupName);
}

// The entries run from the last quest to the first, so the walk goes backwards. A quest without a
// type icon takes its own section if it has one, and the count goes on from there; one with an
// icon gets the current number without using it up; an unknown quest uses one. Seen from the first
// quest, plain, icon, plain with section 5, plain give 1, 2, 5, 6.
void QuestSelectUI::ApplySectionToScrollData(const std::vector<Ref<QuestListItemData>>& entries) {
    int counter = 1;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        QuestListItemData& entry = **it;
        const Ref<QuestData> quest = Quests().GetQuestData(entry.m_QuestID);
        const bool isPlain = quest && quest->m_Param.m_TypeIconID == -1;
        if (isPlain && quest->m_Param.m_Section != -1) {
            counter = quest->m_Param.m_Section;
        }
        entry.m_Section = counter;
        if (!quest || isPlain) {
            ++counter;
        }
    }
}

void QuestSelectUI::SetScrollPositionByQuestID(int questID) {
    const auto& entries = m_QuestListScroll->GetDataList();
    for (int i = 0; i < Count(entries); ++i) {
        if (entries[i].As<QuestListItemData>()->m_QuestID == questID) {
            m_QuestListScroll->SetScrollValueFromIdx(i);
            return;
        }
    }
}

void QuestSelectUI::PlayIn() {
    m_Mode = eMode::Select;
    ChangeStep(eStep::In);
    m_MainGroup->Open();
    PlayInWithoutList();
    if (!m_EventNameText->GetText().empty()) {
        m_EventNameAnim->PlayIn();
    }
}

void QuestSelectUI::PlayInWithoutList() {
    for (const auto& anim : m_AnimUIPlayerArray) {
        anim->PlayIn();
    }
    const SelectQuest& sq = Quests().GetSelectQuest();
    // Cleared first so that the group of an earlier event is not kept for another category.
    // Without a group ID the first group of the event type stands in.
    m_CurrentGroupData = nullptr;
    if (sq.Category() == eUICategory::Event) {
        m_CurrentGroupData = sq.GroupID() != -1 ? Quests().GetEventGroupData(sq.GroupID())
                                                : Quests().GetFirstEventGroupDataFromEventType(sq.EventType());
    }
    m_MapGroup->Open();
}

// Does not open m_MainGroup, and Update does not wait for it in this mode. PlayInWithoutList has
// to come before the event UI is applied, since it sets m_CurrentGroupData.
void QuestSelectUI::PlayInMapUIOnly() {
    m_Mode = eMode::Map;
    ChangeStep(eStep::In);
    PlayInWithoutList();
    if (m_CurrentGroupData) {
        m_EventUICtrl->ApplyEventUI(m_CurrentGroupData, true,
                                    m_CurrentGroupData->m_GroupID != -1
                                        ? Quests().GetStaminaReductionEventGroup(m_CurrentGroupData->m_GroupID)
                                        : nullptr);
    }
    m_EventNameText->SetText("");
}

void QuestSelectUI::PlayOut() {
    ChangeStep(eStep::Out);
    m_MainGroup->Close();
    m_MapGroup->Close();
    for (const auto& anim : m_AnimUIPlayerArray) {
        anim->PlayOut();
    }
    m_EventNameAnim->PlayOut();
    StopVoice();
}

void QuestSelectUI::Destroy() {
    m_QuestListScroll->Destroy();
}

bool QuestSelectUI::IsAnimInState(int state) const {
    return std::ranges::any_of(m_AnimUIPlayerArray, [&](const auto& anim) { return anim->State() == state; });
}

void QuestSelectUI::Update() {
    // The step becomes Idle when the animations have left their in state, no background is loading
    // and the groups are in. The way out waits for both groups in either mode, which is why
    // PlayOut closes both.
    if (m_Step == eStep::In && !IsAnimInState(AnimUIPlayer::STATE_IN) &&
        !GameSystem::Inst()->BackGroundManager()->IsLoadingAny() &&
        (m_Mode != eMode::Select || m_MainGroup->IsDonePlayIn()) && m_MapGroup->IsDonePlayIn()) {
        ChangeStep(eStep::Idle);
    } else if (m_Step == eStep::Out && !IsAnimInState(AnimUIPlayer::STATE_OUT) && m_MainGroup->IsDonePlayOut() &&
               m_MapGroup->IsDonePlayOut()) {
        ChangeStep(eStep::End);
        SetEnableInput(false);
    }
}

void QuestSelectUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::In:
    case eStep::Out: ApplyShowing(eShowing::Moving); break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}

bool QuestSelectUI::IsReadyPlayVoice() const {
    // A missing help view counts as not open.
    const Handle<WebViewGroup>& help = m_EventUICtrl->WebviewGroup();
    return (m_Step == eStep::In || m_Step == eStep::Idle) && !(help && help->IsOpen());
}

void QuestSelectUI::PlayVoice() {
    std::string cueSheet;
    std::string cueName;
    if (!ChapterUISettingDB_Ext::TryGetVoice(Tables().GetChapterUISettingDB(), Quests().GetSelectQuest().ChapterID(),
                                             cueSheet, cueName)) {
        return;
    }
    VoiceController& voices = *GameSystem::Inst()->VoiceCtrl();
    // A sheet written as a number names a character, whose own voice says the line.
    if (const auto charaID = Strings::ParseInt(cueSheet)) {
        const auto& chara = CharacterListDB_Ext::GetParam(Tables().CharaListDB(), *charaID);
        const SoundDefine::Selector selector = SoundUtility::GetCharaSelector(*charaID);
        m_VoiceReqID =
            voices.RequestByNamedAndCueName(chara.m_NamedType, cueName, selector.m_Selector, selector.m_Label, false);
        return;
    }
    // The two file names are made from the sheet: a sheet abc asks for abc.cbk and abc.wbk.
    m_VoiceReqID = voices.Request(cueSheet, cueName, {}, {}, cueSheet + ".cbk", cueSheet + ".wbk", false);
}

void QuestSelectUI::StopVoice() {
    VoiceController& voices = *GameSystem::Inst()->VoiceCtrl();
    if (m_VoiceReqID != -1 && voices.IsPlaying(m_VoiceReqID)) {
        voices.StopRequest(m_VoiceReqID);
    }
    // Reset even when the line has finished by itself, so a later call does not ask about an old
    // request.
    m_VoiceReqID = -1;
}

void QuestSelectUI::OpenURL() {
    m_EventUICtrl->OnClickHelpButtonCallBack();
}

void QuestSelectUI::OnClickChapterSelectButtonCallBack() {
    m_SelectButton = eButton::Chapter;
    OnClickChapterButton();
}

void QuestSelectUI::OnClickQuestButtonCallBack(int questID, int eventID) {
    m_SelectButton = eButton::Quest;
    m_SelectQuestID = questID;
    m_SelectEventID = eventID;
    // A callback that is not set or returns false cancels the press: m_SelectButton goes back to
    // None, while the quest and event IDs stay stored.
    if (!OnClickQuestButton || !OnClickQuestButton()) {
        m_SelectButton = eButton::None;
    }
}

void QuestSelectUI::OnClickDifficultyButtonCallBack(eDifficulty difficulty) {
    // Pressing the difficulty already chosen leaves the list as it is instead of rebuilding it;
    // ApplyChapterQuestList stores the new choice.
    if (difficulty != m_SelectDifficulty) {
        ApplyChapterQuestList(m_ChapterID, difficulty);
    }
}

void QuestSelectUI::OnClickDropItemButtonCallBack(int questID) {
    // A quest without drop data opens the window with an empty list.
    m_DropWindow->Open(Quests().GetDropItemIDs(questID).value_or(std::vector<int>{}));
}

void QuestSelectUI::OnClickShopButtonCallBack() {
    m_SelectButton = eButton::Shop;
    OnClickShopButton();
}

void QuestSelectUI::OnClickChestButtonCallBack() {
    m_SelectButton = eButton::Chest;
    // Shares the shop's callback; m_SelectButton, set first, is what tells the two apart.
    OnClickShopButton();
}
