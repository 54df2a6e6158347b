/*
 * Builds and runs the list of a character's profile voices. SetVoiceListItems turns each row of
 * the voice table into an item for the scroll view, and a cell shows its item through ApplyData. A
 * click picks a cue, requests it from the voice controller and keeps the returned id in m_UId.
 * Update polls that id each time, moves the equalizer bars while the voice plays and returns the
 * cell to rest when it ends.
 */
#include "character/info/SelectedCharaInfoVoiceList.h"

#include "assets/sound/SoundManager.h"
#include "assets/sound/SoundUtility.h"
#include "assets/sound/VoiceController.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ProfileVoiceListDB.h"
#include "data/master/tables/TweetListDB.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/gauges/ImageNumbers.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(SelectedCharaInfoVoiceListItemLock, m_BlockSheet, m_Message);
FIELDS(SelectedCharaInfoVoiceListItem::EqualizerInformation, m_WaitTime, m_Object);
FIELDS(SelectedCharaInfoVoiceListItem, m_BGImage, m_Category, m_VoiceTitle, m_Lock, m_EqualizerParent,
       m_EqualizerInformations, m_ImageNumbers);
METHODS(SelectedCharaInfoVoiceListItem, OnClickItem);
FIELDS(SelectedCharaInfoVoiceList, m_ScrollView);

namespace {

/// Shown in place of the title of a line whose voices are not installed.
constexpr std::string_view NO_DATA = "データが存在しません";
/// The lines of one block of a character's lines.
constexpr int TWEET_BLOCK_SIZE = 1000;

// Dereferences the singleton directly, so the game system has to exist before cells are filled,
// clicked or updated.
GameSystem& Game() {
    return *GameSystem::Inst();
}

// Collects the character's tweet rows whose ids lie in the blocks of the item: a base of 2000
// takes ids 2000 to 2999. Rows come in the order of spParams, then of the table. CountVariations
// and OnClickItem both use it, so the number shown matches the choices a click draws from.
std::vector<TweetListDB_Param> TweetsOf(const SelectedCharaInfoVoiceListItemData& data) {
    std::vector<TweetListDB_Param> rows;
    const TweetListDB& tweets = Game().DbMng()->GetTweetListDB(data.charaNamed);
    for (const int base : data.spParams) {
        for (const TweetListDB_Param& row : tweets.m_Params) {
            if (row.m_ID >= base && row.m_ID < base + TWEET_BLOCK_SIZE) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

void Show(const Handle<Node>& node, bool flag) {
    if (node) {
        node->SetActive(flag);
    }
}

// For components, whose node is switched; a Handle<Node> goes to the plain overload above. Null is
// ignored in both.
template <class T>
void Show(const Handle<T>& part, bool flag) {
    if (part) {
        part->GetNode()->SetActive(flag);
    }
}

} // namespace

// needFriendship is passed apart from the row because the caller has already compared it with the
// present friendship and turned it into -1 for an unlocked line.
SelectedCharaInfoVoiceListItemData::SelectedCharaInfoVoiceListItemData(eCharaNamedType charaNamed, int needFriendship,
                                                                       const ProfileVoiceListDB_Param& row,
                                                                       bool loadedVoice)
    : charaNamed(charaNamed), category(row.m_Category), voiceTitle(row.m_Title), cueName(row.m_CueName),
      needFriendship(needFriendship), spCategoryID(row.m_SPCategory), spParams(row.m_SPParam),
      loadedVoice(loadedVoice) {}

void SelectedCharaInfoVoiceListItemLock::SetLock(const std::string& conditionMeesage) {
    const bool locked = !conditionMeesage.empty();
    Show(m_BlockSheet, locked);
    if (m_Message) {
        m_Message->SetText(conditionMeesage);
        m_Message->GetNode()->SetActive(locked);
    }
}

void SelectedCharaInfoVoiceListItem::EqualizerInformation::SetActive(bool flag) const {
    Show(m_Object, flag);
}

// Null when the cell holds no data or data of another type, so callers test the result first.
const SelectedCharaInfoVoiceListItemData* SelectedCharaInfoVoiceListItem::Data() const {
    return dynamic_cast<const SelectedCharaInfoVoiceListItemData*>(m_Data.Get());
}

void SelectedCharaInfoVoiceListItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const SelectedCharaInfoVoiceListItemData* data = Data();
    if (!data) {
        return;
    }
    SetCategory(data->category);
    const bool loaded = data->loadedVoice;
    // Without loaded voices the title is the one text kept, replaced by NO_DATA; category, bars
    // and button are hidden and the second background takes the place of the first.
    SetVoiceTitle(loaded ? data->voiceTitle : std::string(NO_DATA));
    Show(m_BGImage[0], loaded);
    Show(m_BGImage[1], !loaded);
    Show(m_Category, loaded);
    Show(m_EqualizerParent, loaded);
    Show(m_Button, loaded);
    SetLock(*data);
    // Makes a cell that gets new data forget the play it was following, so its bars do not move
    // for the previous line. The voice itself is not stopped here.
    SetEqualizerNoPlaying();
    if (m_ImageNumbers) {
        m_ImageNumbers->SetValue(CountVariations(*data));
    }
}

// Counts matching rows for Tweets and the waves of the cue for Cue; another category leaves 0. The
// final max lifts 0 to 1, so a line without matches still shows one.
int SelectedCharaInfoVoiceListItem::CountVariations(const SelectedCharaInfoVoiceListItemData& data) {
    int count = 0;
    if (data.spCategoryID == ToInt(SelectedCharaInfoVoiceListItemData::eSPCategory::Tweets)) {
        count = Count(TweetsOf(data));
    } else if (data.spCategoryID == ToInt(SelectedCharaInfoVoiceListItemData::eSPCategory::Cue)) {
        count = Game().SoundMng()->GetWaveNum(data.charaNamed, data.cueName);
    }
    return std::max(count, 1);
}

void SelectedCharaInfoVoiceListItem::SetCategory(const std::string& text) {
    if (m_Category) {
        m_Category->SetText(text);
    }
}

void SelectedCharaInfoVoiceListItem::SetVoiceTitle(const std::string& text) {
    if (m_VoiceTitle) {
        m_VoiceTitle->SetText(text);
    }
}

// The three overloads form a chain: this one looks up the nickname, the next builds the message,
// the last hands it to the cover.
void SelectedCharaInfoVoiceListItem::SetLock(const SelectedCharaInfoVoiceListItemData& data) {
    const std::string& nickname =
        NamedListDB_Ext::GetParam(Game().DbMng()->GetNamedListDB(), data.charaNamed).m_NickName;
    SetLock(nickname, data.needFriendship);
}

void SelectedCharaInfoVoiceListItem::SetLock(const std::string& charaName, int needFriendship) {
    // A negative value means unlocked and gives an empty message, which hides the cover.
    SetLock(needFriendship >= 0
                ? Game().DbMng()->GetTextCommon(eText_CommonDB::ProfileVoiceReleaseCondition, charaName, needFriendship)
                : std::string());
}

void SelectedCharaInfoVoiceListItem::SetLock(const std::string& lockMessage) {
    if (m_Lock) {
        m_Lock->SetLock(lockMessage);
    }
}

void SelectedCharaInfoVoiceListItem::OnClickItem() {
    const SelectedCharaInfoVoiceListItemData* data = Data();
    // The cover of a locked line lies on the cell's button, so a touch on it reaches the cell.
    if (!data || data->needFriendship >= 0) {
        return;
    }
    // Stays default-constructed when the character has no variants; otherwise each click picks one
    // at random. The number drawn is used directly as an index, so with three variants it must be
    // 0, 1 or 2.
    SoundDefine::Selector selector;
    const auto variants = SoundUtility::GetCharaSelectorsOtherThanDefault(data->charaNamed);
    if (!variants.empty()) {
        selector = variants[Random::Range(0, Count(variants))];
    }
    std::string cue = data->cueName;
    if (data->spCategoryID == ToInt(SelectedCharaInfoVoiceListItemData::eSPCategory::Tweets)) {
        const auto rows = TweetsOf(*data);
        // Leaves before the request, so m_UId and any play the cell follows stay as they were.
        if (rows.empty()) {
            return;
        }
        cue = rows[Random::Range(0, Count(rows))].m_VoiceCueName;
    }
    // A non-negative id is what switches Update and IsPlaying on. Index and time restart with it,
    // so the bars begin from the first one.
    m_UId = Game().VoiceCtrl()->Request(data->charaNamed, cue, selector.m_Selector, selector.m_Label, true);
    m_Index = 0;
    m_WaitTime = 0;
}

// The rest state: no play followed and all bars lit. The index becomes the last bar, or -1 when
// there are none, which HasIndex rejects.
void SelectedCharaInfoVoiceListItem::SetEqualizerNoPlaying() {
    m_UId = -1;
    m_WaitTime = 0;
    m_Index = Count(m_EqualizerInformations) - 1;
    for (const EqualizerInformation& bar : m_EqualizerInformations) {
        bar.SetActive(true);
    }
}

// Any index but 0 lights its bar and leaves the others alone, so the lit bars add up. Index 0
// starts a new round by putting out all but the first: with four bars, the steps 1, 2, 3, 0 end
// with only bar 0 lit.
void SelectedCharaInfoVoiceListItem::SetEqualizerFirstIndex(int index) {
    if (index != 0) {
        if (HasIndex(m_EqualizerInformations, index)) {
            m_EqualizerInformations[index].SetActive(true);
        }
        return;
    }
    for (int i = 1; i < Count(m_EqualizerInformations); ++i) {
        m_EqualizerInformations[i].SetActive(false);
    }
}

void SelectedCharaInfoVoiceListItem::Update() {
    if (m_UId < 0) {
        return;
    }
    // Tested before the check for bars, so that a cell without any still drops a finished play.
    if (!Game().VoiceCtrl()->IsPlaying(m_UId)) {
        SetEqualizerNoPlaying();
        return;
    }
    if (m_EqualizerInformations.empty()) {
        return;
    }
    m_WaitTime += Time::Delta();
    // Bars that hold for no time at all would never let the loop end.
    for (int steps = 0; steps < Count(m_EqualizerInformations) && HasIndex(m_EqualizerInformations, m_Index) &&
                        m_EqualizerInformations[m_Index].GetWaitTime() < m_WaitTime;
         ++steps) {
        // Subtracting instead of zeroing carries the surplus over. With bars of 0.1 s and 0.25 s
        // gathered, two steps are taken and about 0.05 s remains for the next update.
        m_WaitTime -= m_EqualizerInformations[m_Index].GetWaitTime();
        m_Index = (m_Index + 1) % Count(m_EqualizerInformations);
        SetEqualizerFirstIndex(m_Index);
    }
}

void SelectedCharaInfoVoiceListItem::Destroy() {
    for (EqualizerInformation& bar : m_EqualizerInformations) {
        bar.Destroy();
    }
    m_EqualizerInformations.clear();
}

void SelectedCharaInfoVoiceList::Setup() {
    if (m_ScrollView) {
        m_ScrollView->Setup();
    }
}

// Drops the items but keeps the view, so the list can be filled again. Dispose destroys the view
// and clears the handle, after which the other methods do nothing.
void SelectedCharaInfoVoiceList::Destroy() {
    if (m_ScrollView) {
        m_ScrollView->RemoveAllData();
    }
}

void SelectedCharaInfoVoiceList::Dispose() {
    if (m_ScrollView) {
        m_ScrollView->Destroy();
    }
    m_ScrollView = nullptr;
}

void SelectedCharaInfoVoiceList::SetVoiceListItems(eCharaNamedType charaNamed, int nowFriendship) {
    if (!m_ScrollView) {
        return;
    }
    // Read once and copied into each item, so lines added before the voices finish loading keep
    // showing NO_DATA until the list is built anew.
    const bool loaded = Game().SoundMng()->GetVoiceCueSheetLoadStatus(charaNamed) == SoundDefine::eLoadStatus::Loaded;
    for (const ProfileVoiceListDB_Param& row : Game().DbMng()->GetProfileVoiceListDB().m_Params) {
        // Reaching the requirement exactly unlocks the line: a row that needs 5 stays locked with
        // 5 at friendship 4, and becomes -1 at 5.
        const int need = row.m_Friendship > nowFriendship ? row.m_Friendship : -1;
        m_ScrollView->AddItem(MakeRef<SelectedCharaInfoVoiceListItemData>(charaNamed, need, row, loaded));
    }
}
