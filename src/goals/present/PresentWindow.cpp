#include "goals/present/PresentWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "growth/EditUtility.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/tutorial/TutorialMessage.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/framework/overlays/reward/RewardSetDisplayGroup.h"
#include "ui/widgets/filter/FilterSortArgs.h"
#include "ui/widgets/filter/UISettings.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(PresentScrollItem, m_NormalObj, m_HistoryObj, m_VariableIconWithFrameCloner, m_NameText, m_DeadLineText,
       m_DescriptText, m_CreatedText, m_ReceivedText, m_GetIcon);
REQUIRED(PresentScrollItem, m_VariableIconWithFrameCloner, m_NameText, m_GetIcon);
METHODS(PresentScrollItem, OnClickGetButtonCallBack);
FIELDS(PresentWindow, m_Scroll, m_NormalObj, m_HistoryObj, m_ResultGroup, m_GetMultiButton, m_DescriptText);
REQUIRED(PresentWindow, m_Scroll, m_NormalObj, m_HistoryObj, m_ResultGroup, m_GetMultiButton);
METHODS(PresentWindow, OnClickGetMultiButtonCallBack, OnClickHistoryButtonCallBack, OnClickReturnButtonCallBack,
        OnClickReloadButtonCallBack, OpenFilterWindow);

namespace {

using UsingType = UISettings::eUsingType_Filter;
using Category = UISettings::eFilterCategory;

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

PresentManager& Presents() {
    return *GameSystem::Inst()->PresentMng();
}

bool IsTutorialPresent() {
    return GameSystem::Inst()->TutorialMng()->GetTutoarialSeq() == eTutorialSeq::SignupComplete_NextIsPresentGet;
}

std::string DateText(DateTime date) {
    return Db().GetTextCommon(eText_CommonDB::PresentDate, date.Year(), date.Month(), date.Day(), date.Hour(),
                              date.Minute());
}

void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

UISettings::eFilterFlag_PresentType KindChoice(ePresentType type) {
    using enum UISettings::eFilterFlag_PresentType;
    switch (type) {
    case ePresentType::Chara: return Chara;
    case ePresentType::Weapon: return Weapon;
    case ePresentType::Item: return Item;
    case ePresentType::Gold: return Gold;
    default: return Etc;
    }
}

} // namespace

// The entries

PresentScrollItemData::PresentScrollItemData(const PresentData& present, bool isHistory)
    : m_PresentMngID(present.m_MngID), m_Type(present.m_Type), m_ID(present.m_ID), m_Name(present.m_Title),
      m_Descript(present.m_Message), m_IsExistDeadline(!present.m_IsIndefinitePeriod), m_DeadLine(present.m_Date),
      m_ReceivedAt(present.m_ReceivedDate), m_CreatedAt(present.m_CreatedDate), m_IsHistroy(isHistory) {}

namespace {

/// What PassedThrough counts.
PerRun<int64_t> s_PassedThrough;

/// Counts a pass over `count` presents.
void Pass(size_t count) {
    *s_PassedThrough += static_cast<int64_t>(count);
}

/// What a list is sorted by, read once from each present: two numbers that ascend in the list's order.
struct SortKey {
    uint64_t first;
    uint64_t second;
    const PresentData* present;
};

/// The signed number as one that ascends with it.
uint64_t Ascending(int64_t value) {
    return static_cast<uint64_t>(value) ^ (uint64_t{1} << 63);
}

/// The box order: the newest first, and of equals the higher id (PresentData::CompareTo). The history order: the latest
/// received first, and of equals the lower id.
SortKey KeyOf(const PresentData& present, bool isHistory) {
    if (isHistory) {
        return {~Ascending(present.m_ReceivedDate.Ticks()), Ascending(present.m_MngID), &present};
    }
    return {~Ascending(present.m_CreatedDate.Ticks()), ~Ascending(present.m_MngID), &present};
}

bool IsBefore(const SortKey& a, const SortKey& b) {
    return a.first != b.first ? a.first < b.first : a.second < b.second;
}

/// Sorts the keys, the equal in their order, digit by digit from the last: some passes over the keys however many they
/// are, where a sort by comparisons makes some fifteen comparisons for each key of a box of thousands. Only the digits
/// in which the keys differ take a pass, so that ids that share their high digits, or a box of one date, cost less.
void SortByDigits(std::vector<SortKey>& keys) {
    if (keys.size() < 2) {
        return;
    }
    constexpr int DIGIT_BITS = 11;
    constexpr uint64_t DIGIT = (uint64_t{1} << DIGIT_BITS) - 1;
    uint64_t firstDiffers = 0;
    uint64_t secondDiffers = 0;
    for (const SortKey& key : keys) {
        firstDiffers |= key.first ^ keys.front().first;
        secondDiffers |= key.second ^ keys.front().second;
    }
    std::vector<SortKey> sorted(keys.size());
    std::vector<uint32_t> starts(DIGIT + 1);
    // Walked by plain pointers: at the dev build each step through a container's iterator or index is a call.
    const size_t count = keys.size();
    const auto pass = [&](uint64_t SortKey::*number, int shift) {
        Pass(count);
        const SortKey* const from = keys.data();
        SortKey* const to = sorted.data();
        uint32_t* const place = starts.data();
        std::fill_n(place, DIGIT + 1, 0);
        for (size_t key = 0; key < count; ++key) {
            ++place[(from[key].*number >> shift) & DIGIT];
        }
        uint32_t start = 0;
        for (uint64_t digit = 0; digit <= DIGIT; ++digit) {
            start += std::exchange(place[digit], start);
        }
        for (size_t key = 0; key < count; ++key) {
            to[place[(from[key].*number >> shift) & DIGIT]++] = from[key];
        }
        keys.swap(sorted);
    };
    for (int shift = 0; shift < 64; shift += DIGIT_BITS) {
        if ((secondDiffers >> shift) & DIGIT) {
            pass(&SortKey::second, shift);
        }
    }
    for (int shift = 0; shift < 64; shift += DIGIT_BITS) {
        if ((firstDiffers >> shift) & DIGIT) {
            pass(&SortKey::first, shift);
        }
    }
}

template <typename Presents>
PresentWindow::Listed InListOrder(const Presents& presents, bool isHistory) {
    std::vector<SortKey> keys(std::ranges::size(presents));
    Pass(keys.size());
    SortKey* key = keys.data();
    for (const Ref<PresentData>& present : presents) {
        *key++ = KeyOf(*present, isHistory);
    }
    SortByDigits(keys);
    PresentWindow::Listed listed(keys.size());
    const PresentData** next = listed.data();
    for (const SortKey* sorted = keys.data(); sorted != keys.data() + keys.size(); ++sorted) {
        *next++ = sorted->present;
    }
    return listed;
}

/// Whether `now` is `before` with some presents taken out, which are put in `gone`.
bool IsTakenFrom(const PresentManager::Presents& before, const PresentManager::Presents& now,
                 std::unordered_set<const PresentData*>& gone) {
    if (now.size() > before.size()) {
        return false;
    }
    Pass(before.size());
    size_t kept = 0;
    for (const Ref<PresentData>& present : before) {
        if (kept < now.size() && now[kept] == present) {
            ++kept;
        } else if (gone.insert(present.Get()); gone.size() > before.size() - now.size()) {
            // A list read afresh: none of its presents is one of those before.
            return false;
        }
    }
    return kept == now.size();
}

} // namespace

PresentWindow::Listed PresentWindow::Sorted(const PresentManager::Presents& presents, bool isHistory) {
    return InListOrder(presents, isHistory);
}

int64_t PresentWindow::PassedThrough() {
    return *s_PassedThrough;
}

// The cells

void PresentScrollItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const Ref<PresentScrollItemData> entry = m_Data.As<PresentScrollItemData>();
    if (!entry) {
        return;
    }
    m_NameText->SetServedText(entry->m_Name);
    if (m_DescriptText) {
        m_DescriptText->SetServedText(entry->m_Descript);
    }
    SetText(m_DeadLineText, entry->m_IsExistDeadline ? DateText(entry->m_DeadLine)
                                                     : Db().GetTextCommon(eText_CommonDB::PresentNoExistDeadLine));
    SetText(m_CreatedText, DateText(entry->m_CreatedAt));
    SetText(m_ReceivedText, DateText(entry->m_ReceivedAt));
    if (m_HistoryObj) {
        m_HistoryObj->SetActive(entry->m_IsHistroy);
    }
    if (m_NormalObj) {
        m_NormalObj->SetActive(!entry->m_IsHistroy);
    }
    const Handle<VariableIconWithFrame> icon = m_VariableIconWithFrameCloner->GetInst<VariableIconWithFrame>();
    switch (entry->m_Type) {
    case ePresentType::Chara:
    case ePresentType::Item:
    case ePresentType::Weapon:
    case ePresentType::TownFacility:
    case ePresentType::RoomObject:
    case ePresentType::MasterOrb:
    case ePresentType::MRLPoint:
    case ePresentType::Gold:
    case ePresentType::UnlimitedGem:
    case ePresentType::LimitedGem: icon->ApplyPresent(entry->m_Type, entry->m_ID); break;
    default:
        // A reused cell would go on showing the icon of the present it showed before.
        icon->DestroyAllIcon();
        break;
    }
}

void PresentScrollItem::SetEnableGet(bool flag) {
    m_GetIcon->GetNode()->SetActive(flag);
    m_IsEnableClick = flag;
}

void PresentScrollItem::OnClickGetButtonCallBack() {
    const Ref<PresentScrollItemData> entry = m_Data.As<PresentScrollItemData>();
    if (entry && !entry->m_IsHistroy && m_IsEnableClick) {
        entry->ExecuteGetPresent();
    }
}

// The window

void PresentWindow::Setup() {
    // A callback that holds no more than the window, which each entry copies without an allocation of its own.
    m_OnClickEntry = Bind(this, [this](int64_t mngID) { OnClickExecuteGetCallBack(mngID); });
    m_Scroll->Setup();
    // In box mode from the first filling of the list, which is the one filling.
    m_Mode = eMode::Normal;
    Refresh();
    m_ResultGroup->OnEnd() += Bind(this, [this] { m_OnEndResultWindow(); });
    SetText(m_DescriptText, Db().GetTextCommon(eText_CommonDB::PresentDescript, MULTIMAX));
}

void PresentWindow::Refresh() {
    const bool isBoxChanged = RefreshBox();
    m_GetMultiButton->SetInteractable(!m_DataList.empty());
    const bool isHistoryChanged = RefreshHistory();
    // The filter and the list are passes over every entry: a list that has not changed keeps what they made of it.
    if (isBoxChanged || !m_IsFiltered) {
        ExecuteFilter();
    } else {
        // The filter's pass would leave receive-all usable only for what it kept: a filter that keeps nothing leaves
        // nothing to receive.
        if (!IsTutorialPresent()) {
            m_GetMultiButton->SetInteractable(!m_FilteredDataList.empty());
        }
        if (m_Mode == eMode::History && isHistoryChanged) {
            SetMode(m_Mode);
        }
    }
    // Outside the tutorial the filter has applied the mode already: the list is filled once.
    if (IsTutorialPresent()) {
        SetMode(m_Mode);
    }
}

// Each answer changes one list, or a receipt takes some presents out of the box and puts them before the history, so
// what was made of the presents that stay is kept rather than made again: a box or a history may hold a great many.
// What comes out is what sorting the lists afresh gives, as the sorts keep the order of equals.

bool PresentWindow::RefreshBox() {
    const PresentManager::Presents& box = Presents().GetPresentList();
    Pass(box.size());
    if (box == m_ShownBox) {
        return false;
    }
    std::unordered_set<const PresentData*> gone;
    if (IsTakenFrom(m_ShownBox, box, gone)) {
        Pass(m_DataList.size());
        std::erase_if(m_DataList, [&](const PresentData* present) { return gone.contains(present); });
    } else {
        m_DataList = Sorted(box, false);
    }
    m_ShownBox = box;
    return true;
}

bool PresentWindow::RefreshHistory() {
    const PresentManager::Presents& history = Presents().GetHistoryList();
    Pass(history.size());
    if (history == m_ShownHistory) {
        return false;
    }
    const size_t added = history.size() - std::min(history.size(), m_ShownHistory.size());
    Pass(m_ShownHistory.size());
    if (!std::equal(m_ShownHistory.begin(), m_ShownHistory.end(), history.begin() + static_cast<ptrdiff_t>(added),
                    history.end())) {
        m_HistoryList = Sorted(history, true);
        m_ShownHistory = history;
        return true;
    }
    // Those received before them: merged in, the new first of equals, as they come first in the history.
    const Listed newer = InListOrder(std::span(history).first(added), true);
    Listed merged(history.size());
    Pass(history.size());
    std::ranges::merge(newer, m_HistoryList, merged.begin(), [](const PresentData* a, const PresentData* b) {
        return IsBefore(KeyOf(*a, true), KeyOf(*b, true));
    });
    m_HistoryList = std::move(merged);
    m_ShownHistory = history;
    return true;
}

void PresentWindow::ExecuteFilter() {
    m_IsFiltered = true;
    if (IsTutorialPresent()) {
        m_FilteredDataList = m_DataList;
        return;
    }
    m_FilteredDataList.clear();
    if (!m_DataList.empty()) {
        Filter();
    }
    m_GetMultiButton->SetInteractable(!m_FilteredDataList.empty());
    SetMode(m_Mode);
}

void PresentWindow::Filter() {
    // Each choice asks the category's all choice first, and a category with no choice on admits everything. The
    // settings do not change in a pass, so each is asked once.
    UISettings& settings = *GameSystem::Inst()->GetUISettings();
    const auto admits = [&](Category category, int choice) {
        return settings.GetFilterFlagWithAll(UsingType::Present, category, choice);
    };
    const std::array<bool, 2> deadlines{admits(Category::DeadLine, ToInt(UISettings::eFilterFlag_DeadLine::Exist)),
                                        admits(Category::DeadLine, ToInt(UISettings::eFilterFlag_DeadLine::NoExist))};
    std::array<bool, 5> kinds{};
    for (int kind = 0; kind < Count(kinds); ++kind) {
        kinds[kind] = admits(Category::PresentType, kind);
    }
    Pass(m_DataList.size());
    if (std::ranges::all_of(deadlines, std::identity()) && std::ranges::all_of(kinds, std::identity())) {
        m_FilteredDataList = m_DataList;
        return;
    }
    std::ranges::copy_if(m_DataList, std::back_inserter(m_FilteredDataList), [&](const PresentData* present) {
        const auto deadline = present->m_IsIndefinitePeriod ? UISettings::eFilterFlag_DeadLine::NoExist
                                                            : UISettings::eFilterFlag_DeadLine::Exist;
        return deadlines[ToInt(deadline)] && kinds[ToInt(KindChoice(present->m_Type))];
    });
}

Ref<ScrollItemData> PresentWindow::EntryOf(const PresentData& present, bool isHistory) const {
    const auto entry = MakeRef<PresentScrollItemData>(present, isHistory);
    entry->m_OnClick = m_OnClickEntry;
    return entry;
}

void PresentWindow::SetMode(eMode mode) {
    m_Mode = mode;
    const bool isHistory = mode == eMode::History;
    m_NormalObj->SetActive(!isHistory);
    m_HistoryObj->SetActive(isHistory);
    m_Scroll->RemoveAllData();
    // The list's entries are made only for the cells that show them, from the list as it is now: each change of it
    // fills the list again.
    m_Scroll->SetDataSource(Count(isHistory ? m_HistoryList : m_FilteredDataList),
                            [window = Handle<PresentWindow>(this), isHistory](int idx) -> Ref<ScrollItemData> {
                                if (!window) {
                                    return nullptr;
                                }
                                const Listed& listed = isHistory ? window->m_HistoryList : window->m_FilteredDataList;
                                return window->EntryOf(*listed.at(idx), isHistory);
                            });
}

void PresentWindow::ChangeHistoryMode() {
    Reopen(eMode::History);
}

void PresentWindow::OnClickReturnButtonCallBack() {
    Reopen(eMode::Normal);
}

void PresentWindow::Reopen(eMode mode) {
    m_Mode = mode;
    m_ReserveOpen = true;
    Close();
}

void PresentWindow::Update() {
    UIGroup::Update();
    if (m_ReserveOpen && IsDonePlayOut()) {
        m_ReserveOpen = false;
        SetMode(m_Mode);
        Open();
    }
}

void PresentWindow::OpenFilterWindow() {
    GameSystem::Inst()->OverlayUIMng()->Open(
        eOverlaySceneID::Filter, MakeRef<FilterUIArg>(UsingType::Present, Bind(this, &PresentWindow::ExecuteFilter)));
}

// Receiving

bool PresentWindow::IsAlreadyOwned(const PresentData& present) {
    return present.m_Type == ePresentType::Chara && EditUtility::IsHaveCharaOrEvolutionChara(present.m_ID);
}

bool PresentWindow::IsSharedFamily(const PresentData& present, const PresentManager::Presents& presents) {
    if (present.m_Type != ePresentType::Chara) {
        return false;
    }
    const std::vector<int> family = EditUtility::GetCharaIDListEvolutionBeforeAfterIncluding(present.m_ID);
    return std::ranges::any_of(presents, [&](const Ref<PresentData>& other) {
        return other && other->m_MngID != present.m_MngID && other->m_Type == ePresentType::Chara &&
               Contains(family, other->m_ID);
    });
}

void PresentWindow::OnClickExecuteGetCallBack(int64_t mngID) {
    m_ReadyGetMngIDList.clear();
    m_ReadyGetMngID = mngID;
    const Ref<PresentData> present = Presents().GetPresentData(mngID);
    if (present && IsAlreadyOwned(*present)) {
        Ask();
        return;
    }
    m_OnClickExecuteGet(mngID);
}

void PresentWindow::OnClickGetMultiButtonCallBack() {
    m_ReadyGetMngIDList.clear();
    m_ReadyGetMngID = -1;
    for (const PresentData* present : m_FilteredDataList) {
        if (Count(m_ReadyGetMngIDList) >= MULTIMAX) {
            break;
        }
        m_ReadyGetMngIDList.push_back(present->m_MngID);
    }
    const PresentManager::Presents presents = Presents().GetPresentDataList(m_ReadyGetMngIDList);
    const bool isAsked = std::ranges::any_of(presents, [&](const Ref<PresentData>& present) {
        return present && (IsAlreadyOwned(*present) || IsSharedFamily(*present, presents));
    });
    if (isAsked) {
        Ask();
        return;
    }
    if (IsTutorialPresent()) {
        GameSystem::Inst()->GetTutorialMessage()->SetEnableDark(true, 0.1f, false);
    }
    m_OnClickGetMultiButton(m_ReadyGetMngIDList);
}

void PresentWindow::Ask() {
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, eText_MessageDB::PresentGetTitle,
                                             eText_MessageDB::PresentAltConfirm,
                                             Bind(this, &PresentWindow::OnAnswerAltConfirm));
}

void PresentWindow::OnAnswerAltConfirm(int answer) {
    if (answer == CommonMessageWindow::ANSWER_YES) {
        if (!IsGetMulti()) {
            m_OnClickExecuteGet(m_ReadyGetMngID);
        } else if (!m_ReadyGetMngIDList.empty()) {
            m_OnClickGetMultiButton(m_ReadyGetMngIDList);
        }
        return;
    }
    if (!IsGetMulti()) {
        return;
    }
    const PresentManager::Presents asked = Presents().GetPresentDataList(m_ReadyGetMngIDList);
    std::vector<int64_t> others;
    for (const Ref<PresentData>& present : asked) {
        if (present && !IsAlreadyOwned(*present) && !IsSharedFamily(*present, asked)) {
            others.push_back(present->m_MngID);
        }
    }
    m_ReadyGetMngIDList = others;
    if (!others.empty()) {
        m_OnClickGetMultiButton(others);
    }
}

void PresentWindow::OpenResult(const PresentManager::Presents& gotList) {
    std::vector<RewardSet> rewards;
    for (const Ref<PresentData>& present : gotList) {
        if (present->m_AltItemID != -1) {
            rewards.push_back({ePresentType::Item, present->m_AltItemID, present->m_AltItemAmount});
        } else {
            rewards.push_back({present->m_Type, present->m_ID, present->m_Amount});
        }
    }
    m_ResultGroup->Open(rewards);
}
