/*
 * Drives the mission window: four category lists on tabs, their reward cells, and the in and out
 * animation. Setup builds one MissionScroll per category, which takes its entries from
 * MissionManager, sorts them and hands them to its scroll view as rows. Receiving a reward marks
 * the entry at once and tells the manager; a flag then makes Update register CallbackRefresh,
 * which merges the refreshed log into the lists. The lists share the two info nodes, so only the
 * list of the current tab may write to them. Lists exist from Setup until PlayOut, and the state
 * controller decides which steps are accepted.
 */
#include "goals/mission/MissionUI.h"

#include "assets/sound/SoundIds.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "room/PlayScriptSoundId.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIStateController.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/select/TabGroup.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/marks/Badge.h"

FIELDS(MissionUI, m_StateController, m_AnimList, m_MainWindow, m_TabWindow, m_ScrollNormal, m_ScrollLimit, m_ScrollDay,
       m_ScrollDrop, m_MissionListInfo, m_MissionLimitInfo, m_BadgeTemplate);
// m_AnimList is the one field left out here: AreAnimsEnded treats an empty list as finished, so
// the window can open and close without animations.
REQUIRED(MissionUI, m_StateController, m_MainWindow, m_TabWindow, m_ScrollNormal, m_ScrollLimit, m_ScrollDay,
         m_ScrollDrop, m_MissionListInfo, m_MissionLimitInfo, m_BadgeTemplate);
METHODS(MissionUI, Setup, PlayOut, PlayAllComplete, ChangeTab);
// The fields of the cells are optional, so the methods below test each one before using it. A new
// field needs the same test or a REQUIRED entry.
FIELDS(MissionScrollItem, m_CompleteButton, m_TargetTextObj, m_RewardTextObj, m_RateValueTextObj);
METHODS(MissionScrollItem, OnClickCompleteButtonCallBack);
FIELDS(MissionScrollItemMission, m_RewardIcon, m_goLimitInfo, m_LimitTermText, m_RateBar);

namespace {

constexpr int64_t TICKS_PER_SECOND = 10'000'000;
constexpr float BLINK_TIME = 4;
// The order must match the numeric values of the enumerators. Tab labels are made in this order,
// while the scrolls, the badges and a clicked tab's index are matched by ToInt(category).
constexpr std::array CATEGORIES{eMissionCategory::Day, eMissionCategory::Week, eMissionCategory::Unlock,
                                eMissionCategory::Event};

// May be empty, so callers test it. Without a manager the lists stay empty and a receipt is only
// marked locally.
MissionManager* Service() {
    return MissionManager::Inst().Get();
}

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

// Both states mean that the goal is reached and the reward can still be taken. Buttons, badges,
// sorting and receiving all the rewards rest on this one test.
bool IsWaiting(eMissionState state) {
    return state == eMissionState::PrePop || state == eMissionState::PreComp;
}

// Marks the entry without waiting for an answer, so a second pass over the list does not receive
// it again. m_Completed tells SortCompare that the reward was taken in this window.
void Receive(IMissionUIData& entry) {
    if (Service()) {
        Service()->CompleteMission(entry.m_ManageID);
    }
    entry.m_State = eMissionState::Comp;
    entry.m_Completed = true;
}

// The cells show one reward only, the first. The pointer leads into the entry's own list, so it
// must not be kept beyond the entry; a missing or empty list gives null.
const IMissionPakage::IMissionReward* FirstReward(const IMissionUIData& uiData) {
    return uiData.m_RewardList && !uiData.m_RewardList->empty() ? &uiData.m_RewardList->front() : nullptr;
}

} // namespace

// The category lists

void MissionScroll::SetupBoard(const Handle<MissionUI>& ownerUI, const Handle<ScrollViewBase>& pscroll,
                               eMissionCategory category, const Handle<Node>& plistinfo, const Handle<Node>& plimitinfo,
                               const Handle<Badge>& badge) {
    m_OwnerUI = ownerUI;
    m_Scroll = pscroll;
    m_Category = category;
    m_ListInfo = plistinfo;
    m_LimitInfo = plimitinfo;
    m_Badge = badge;
    // Comes last, because it already uses the category, the scroll view and the badge set above.
    Listup();
}

void MissionScroll::Listup() {
    const MissionUIDataPack pack = Service() ? Service()->GetCategoryToMissionUIData(m_Category) : MissionUIDataPack{};
    if (pack.GetListNum() > 0) {
        // One limit stands for the whole category and is taken from the first entry, before the
        // filter below. An empty pack leaves the previous value.
        m_LimitTime = pack.GetTable(0)->m_LimitTime;
    }
    m_ListUp.clear();
    for (const Ref<IMissionUIData>& entry : pack.m_Table) {
        // Entries whose state lies outside the range from Non to Comp get no row.
        if (ToInt(entry->m_State) >= ToInt(eMissionState::Non) && ToInt(entry->m_State) <= ToInt(eMissionState::Comp)) {
            m_ListUp.push_back(entry);
        }
    }
    RebuildScrollFromList(true);
}

// Orders by group, then priority, then database id, then the place from the last sort. The result
// is negative when the first argument, r, comes first.
int MissionScroll::SortCompare(const IMissionUIData& r, const IMissionUIData& l) {
    const auto group = [](const IMissionUIData& entry) {
        // A reward taken while the window is open stays in the top group, so its row does not jump
        // away on the next sort. One that was already received when listed falls to group 1, below
        // the unfinished missions in group 0.
        if (IsWaiting(entry.m_State) || (entry.m_State == eMissionState::Comp && entry.m_Completed)) {
            return -1;
        }
        return entry.m_State == eMissionState::Non ? 0 : 1;
    };
    const auto order = std::make_tuple(group(r), r.m_uiPriority, r.m_DatabaseID, r.m_SortedIdx) <=>
                       std::make_tuple(group(l), l.m_uiPriority, l.m_DatabaseID, l.m_SortedIdx);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// Remakes all rows from m_ListUp and counts again. Without `sort` the rows keep their places,
// which suits a mere change of state.
void MissionScroll::RebuildScrollFromList(bool sort) {
    if (sort) {
        std::ranges::stable_sort(m_ListUp, [](const Ref<IMissionUIData>& r, const Ref<IMissionUIData>& l) {
            return SortCompare(*r, *l) < 0;
        });
        // The new places become the last key of the next sort, so entries equal in all else keep
        // their order.
        for (int index = 0; index < Count(m_ListUp); ++index) {
            m_ListUp[index]->m_SortedIdx = index;
        }
    }
    // Read before the rows are cleared and set again once they are back, so that a rebuild leaves
    // the player at the same place in the list.
    const float position = m_Scroll->GetScrollValue();
    m_Scroll->RemoveAllData();
    m_CompNum = 0;
    m_PreCompNum = 0;
    for (const Ref<IMissionUIData>& entry : m_ListUp) {
        // The row's data leads back to this list; that is how a click on a cell reaches
        // CompleteMission.
        m_Scroll->AddItem(MakeRef<MissionScrollItemData>(*this, entry));
        if (IsWaiting(entry->m_State)) {
            ++m_PreCompNum;
        } else if (entry->m_State == eMissionState::Comp) {
            ++m_CompNum;
        }
    }
    m_Scroll->SetScrollValue(position);
    // The badge counts only the rewards that wait: with 2 waiting and 5 received it is given 2.
    if (m_Badge) {
        m_Badge->Apply(m_PreCompNum);
    }
}

void MissionScroll::RefreshScrollList() {
    RebuildScrollFromList(false);
}

// Merges the manager's present entries into the list. Known entries stay the same objects and new
// ones are appended; none is removed. `factivemenu` is true for the current tab, whose list alone
// may write the shared count.
void MissionScroll::ListRefresh(bool factivemenu) {
    const MissionUIDataPack pack = Service() ? Service()->GetCategoryToMissionUIData(m_Category) : MissionUIDataPack{};
    // The first listed entry of each id, looked up rather than searched for: a log may hold tens of thousands.
    std::unordered_map<int64_t, Ref<IMissionUIData>> listed;
    for (const Ref<IMissionUIData>& entry : m_ListUp) {
        listed.emplace(entry->m_ManageID, entry);
    }
    for (const Ref<IMissionUIData>& fresh : pack.m_Table) {
        // The emplace does both jobs: it finds the listed entry or records the fresh one, so an id
        // that comes twice in the pack is added once.
        const auto [found, isNew] = listed.emplace(fresh->m_ManageID, fresh);
        if (isNew) {
            m_ListUp.push_back(fresh);
        } else if (found->second->m_State != eMissionState::Comp) {
            found->second->m_State = fresh->m_State;
        }
    }
    RebuildScrollFromList(true);
    if (factivemenu) {
        SetUMissionListInfo();
    }
}

// Returns how many rewards were received. The rows and counts are not rebuilt here;
// PlayAllComplete does that for the shown list when the result is above zero.
int MissionScroll::CheckAllComplete() {
    int received = 0;
    for (const Ref<IMissionUIData>& entry : m_ListUp) {
        if (IsWaiting(entry->m_State)) {
            Receive(*entry);
            ++received;
        }
    }
    return received;
}

// Receives a single reward. The rows are not rebuilt, as the clicked cell has already redrawn
// itself; the counts and the badge follow with the next rebuild.
void MissionScroll::CompleteMission(int64_t fmanageid) {
    if (m_OwnerUI) {
        m_OwnerUI->StartSendingCompState();
    }
    if (Service()) {
        Service()->CompleteMission(fmanageid);
    }
    for (const Ref<IMissionUIData>& entry : m_ListUp) {
        if (entry->m_ManageID == fmanageid) {
            entry->m_State = eMissionState::Comp;
            entry->m_Completed = true;
        }
    }
}

void MissionScroll::SetActive(bool active) {
    m_Scroll->GetNode()->SetActive(active);
}

// Shows the received missions out of all in the list. m_CompNum is counted by
// RebuildScrollFromList, so that must run first or the text is out of date.
void MissionScroll::SetUMissionListInfo() {
    const Handle<Node> node = m_ListInfo ? m_ListInfo->Find("ListUp") : nullptr;
    if (const Handle<Text> text = node ? node->GetComponent<Text>() : nullptr) {
        text->SetText(Db().GetTextCommon(eText_CommonDB::MissionSegMsgHaveFix, m_CompNum, GetAllListNum()));
    }
}

void MissionScroll::SetUMissionLimitInfo() {
    if (!m_LimitInfo) {
        return;
    }
    // Only the daily and weekly lists have a limit in common. Event missions show their own, cell
    // by cell.
    const bool hasLimit = m_Category == eMissionCategory::Day || m_Category == eMissionCategory::Week;
    m_LimitInfo->SetActive(hasLimit);
    const Handle<Node> node = m_LimitInfo->Find("TimeUp");
    const Handle<Text> text = node ? node->GetComponent<Text>() : nullptr;
    if (hasLimit && text) {
        SetItemTime(text, m_LimitTime);
    }
}

void MissionScroll::SetItemTime(const Handle<Text>& ptarget, DateTime fsettime, bool fdebugs) {
    // The schedule clock stands for the server's in a build without a server; none asks for it.
    const DateTime now = GameSystem::Inst()->ServerTime();
    (void)fdebugs;
    // The very moment of the limit already counts as over, so the span given below is always above
    // zero.
    if (now >= fsettime) {
        ptarget->SetText(Db().GetTextCommon(eText_CommonDB::MissionLimitTimeOver));
    } else {
        ptarget->SetText(UIUtility::GetMissionLimitSpanString(fsettime - now));
    }
}

// Splits ticks of 100 ns into parts that add up to the span. For 937,840,000,000 ticks, `seconds`
// is 93,784, which gives 1 day, 2 hours, 3 minutes and 4 seconds.
void MissionScroll::GetTimeTickToTimes(int64_t& fday, int64_t& fhour, int64_t& fminute, int64_t& fsec, int64_t ftimes) {
    const int64_t seconds = ftimes / TICKS_PER_SECOND;
    fday = seconds / 86400;
    fhour = seconds / 3600 % 24;
    fminute = seconds / 60 % 60;
    fsec = seconds % 60;
}

// The cells

void MissionScrollItem::BlinkUIImage::SetTarget(const Handle<Node>& target) {
    m_ImageList.clear();
    // Inactive images count too, so the search does not depend on whether the node is shown yet.
    if (const Handle<Image> image = target ? target->GetComponentInChildren<Image>(Inactive::Include) : nullptr) {
        m_ImageList.push_back(image);
    }
}

void MissionScrollItem::BlinkUIImage::Update(float deltaTime) {
    if (m_ImageList.empty()) {
        return;
    }
    m_Time += deltaTime;
    if (m_Time > m_blinkTime) {
        m_Time = 0;
    }
    // Half a sine wave per period: with a period of 4 seconds, t is 0 at the start, 1 after 2
    // seconds and 0 again after 4. The colour thus runs from m_MaxCol to m_MinCol and back, and
    // setting the time to zero causes no jump.
    const float t = std::abs(std::sin(m_Time / m_blinkTime * std::numbers::pi_v<float>));
    const Color color = LerpUnclamped(m_MaxCol, m_MinCol, t);
    for (const Handle<Image>& image : m_ImageList) {
        if (image) {
            image->SetColor(color);
        }
    }
}

Handle<Node> MissionScrollItem::Child(std::string_view name) const {
    return GetNode()->Find(name);
}

void MissionScrollItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    if (const auto data = m_Data.As<MissionScrollItemData>()) {
        SetUIData(*data->m_UIData);
    }
}

void MissionScrollItem::SetUIData(const IMissionUIData& uiData) {
    m_Category = uiData.m_Type;
    SetID(uiData.m_ManageID);
    // The rate goes in with the state, because SetComplete writes both.
    SetComplete(uiData.m_Rate, uiData.m_RateMax, uiData.m_State);
    SetTarget(uiData.m_TargetMessage);
    // A mission without rewards shows none, rather than reading a reward that is not there.
    if (const IMissionPakage::IMissionReward* reward = FirstReward(uiData)) {
        SetReward(reward->m_Category, reward->m_ItemNo);
    } else {
        // Writes a placeholder word for this kind, so the text has to be cleared after the call,
        // not before.
        SetReward(eMissionRewardCategory::Non, 0);
        if (m_RewardTextObj) {
            m_RewardTextObj->SetText("");
        }
    }
}

// Sets every node both ways, since a cell is used again for other missions. A waiting reward shows
// PreComp and GetReady, a received one PreComp and Comp, and an unfinished mission only Rate.
void MissionScrollItem::SetComplete(int rateValue, int rateMax, eMissionState fstate) {
    m_State = fstate;
    const bool waiting = IsWaiting(fstate);
    const bool received = fstate == eMissionState::Comp;
    if (m_CompleteButton) {
        m_CompleteButton->SetInteractable(waiting);
    }
    const auto show = [this](std::string_view name, bool on) {
        if (const Handle<Node> node = Child(name)) {
            node->SetActive(on);
        }
    };
    show("Rate", !waiting && !received);
    show("PreComp", waiting || received);
    show("GetReady", waiting);
    show("Comp", received);
    // Ends the blinking of the cell's previous mission; only a waiting reward starts it anew, from
    // time zero.
    m_Blink.reset();
    if (waiting) {
        m_Blink.emplace(Color::White(), Color(1, 1, 1, 0), BLINK_TIME);
        m_Blink->SetTarget(Child("GetReady"));
    }
    if (m_RateValueTextObj) {
        m_RateValueTextObj->SetText(Db().GetTextCommon(eText_CommonDB::MissionSegMsgHaveFix, rateValue, rateMax));
    }
}

void MissionScrollItem::SetTarget(const std::string& targetText) {
    if (m_TargetTextObj) {
        m_TargetTextObj->SetServedText(targetText);
    }
}

void MissionScrollItem::SetReward(eMissionRewardCategory rewardType, int rewardID) {
    if (!m_RewardTextObj) {
        return;
    }
    switch (rewardType) {
    case eMissionRewardCategory::Non: m_RewardTextObj->SetText("non"); break;
    case eMissionRewardCategory::Money:
        m_RewardTextObj->SetText(Db().GetTextCommon(eText_CommonDB::CommonType_Gold));
        break;
    case eMissionRewardCategory::Item:
        m_RewardTextObj->SetText(UIUtility::GetPresentTypeToName(ePresentType::Item, rewardID));
        break;
    case eMissionRewardCategory::MRLPoint:
        m_RewardTextObj->SetText(Db().GetTextCommon(eText_CommonDB::CommonType_Mirelo));
        break;
    case eMissionRewardCategory::Gem:
        m_RewardTextObj->SetText(Db().GetTextCommon(eText_CommonDB::CommonType_Gem));
        break;
    case eMissionRewardCategory::Stamina:
    case eMissionRewardCategory::Friendship:
        // Kinds without a name are cleared, rather than keeping the name of the cell's previous mission.
        m_RewardTextObj->SetText("");
        break;
    }
}

void MissionScrollItem::OnClickCompleteButtonCallBack() {
    const auto data = m_Data.As<MissionScrollItemData>();
    // Tests the mission's state rather than the button's, so a click on a mission that is
    // unfinished or already received does nothing.
    if (!data || !IsWaiting(data->m_UIData->m_State)) {
        return;
    }
    // The cell changes at once, because the list's CompleteMission does not rebuild the rows.
    SetComplete(data->m_UIData->m_Rate, data->m_UIData->m_RateMax, eMissionState::Comp);
    data->m_RootList->CompleteMission(m_MissionManageID);
    UIUtility::PlayVoiceFromFavoriteChara(eSoundVoiceListDB::voice_013);
}

void MissionScrollItem::SetChara(const Handle<TemplateCloner>& pcharicon, const Handle<Text>& pcharaname,
                                 int64_t charaMngID) {
    const UserDataManager& player = UserDataManager::Current();
    Ref<UserCharacterData> chara;
    // An id of -1 stands for the first of the player's characters. When no character is found, the
    // icon and the name stay as they are.
    if (charaMngID == -1) {
        if (!player.UserCharaDatas().empty()) {
            chara = player.UserCharaDatas().front();
        }
    } else {
        chara = player.GetUserCharaData(charaMngID);
    }
    if (!chara) {
        return;
    }
    const int charaID = chara->Param()->CharaID();
    SetCharaIcon(pcharicon, pcharaname, charaID);
    if (pcharaname) {
        pcharaname->SetText(UIUtility::GetPresentTypeToName(ePresentType::Chara, charaID));
    }
}

void MissionScrollItem::SetCharaIcon(const Handle<TemplateCloner>& pcharicon, const Handle<Text>& /*pcharaname*/,
                                     int charaID) {
    if (const Handle<VariableIconWithFrame> icon = pcharicon ? pcharicon->GetInst<VariableIconWithFrame>() : nullptr) {
        icon->ApplyChara(charaID);
    }
}

// Gives the whole span in each unit, not parts to be added up as in MissionScroll: 3,725 seconds
// give 1 hour, 62 minutes and 3,725 seconds.
void MissionScrollItem::GetTimeTickToTimes(int64_t& fhour, int64_t& fminute, int64_t& fsec, int64_t ftimes) {
    fsec = ftimes / TICKS_PER_SECOND;
    fminute = fsec / 60;
    fhour = fminute / 60;
}

void MissionScrollItem::Update() {
    if (m_Blink) {
        m_Blink->Update(Time::Delta());
    }
}

void MissionScrollItemMission::SetUIData(const IMissionUIData& uiData) {
    MissionScrollItem::SetUIData(uiData);
    // Only event missions show a limit in the cell. For the others the text is emptied as well, so
    // a reused cell keeps no old time.
    if (m_goLimitInfo) {
        const bool isEvent = uiData.m_Type == eMissionCategory::Event;
        m_goLimitInfo->SetActive(isEvent);
        if (m_LimitTermText) {
            isEvent ? SetItemTime(m_LimitTermText, uiData.m_LimitTime) : m_LimitTermText->SetText("");
        }
    }
    const IMissionPakage::IMissionReward* reward = FirstReward(uiData);
    const Handle<Node> amountNode = GetNode()->Find("Reward/RewardNum");
    if (const Handle<Text> amount = amountNode ? amountNode->GetComponent<Text>() : nullptr) {
        // A cell of a mission without rewards is emptied, not left with the previous mission's amount.
        std::string value;
        if (reward) {
            switch (reward->m_Category) {
            case eMissionRewardCategory::Money: value = UIUtility::GoldValueToString(reward->m_Num); break;
            case eMissionRewardCategory::Item: value = UIUtility::ItemHaveNumToString(reward->m_Num); break;
            case eMissionRewardCategory::MRLPoint: value = UIUtility::MPValueToString(reward->m_Num); break;
            case eMissionRewardCategory::Gem: value = UIUtility::GemValueToString(reward->m_Num); break;
            default: value = std::to_string(reward->m_Num); break;
            }
            // The amount is first formatted by kind, then set into the common text for reward
            // amounts.
            value = Db().GetTextCommon(eText_CommonDB::MissionRewardNum, value);
        }
        amount->SetWrap(reward && reward->m_Category == eMissionRewardCategory::Item);
        amount->SetText(value);
    }
    if (m_RateBar) {
        m_RateBar->GetNode()->SetActive(uiData.m_Rate >= 1);
        // A goal of zero or less fills the bar instead of dividing by it; 3 of 12 gives 0.25. The
        // cast comes before the division, which would otherwise drop the fraction.
        m_RateBar->SetFillAmount(uiData.m_RateMax > 0 ? static_cast<float>(uiData.m_Rate) / uiData.m_RateMax : 1.0f);
    }
    if (const Handle<VariableIconWithFrame> icon =
            m_RewardIcon ? m_RewardIcon->GetInst<VariableIconWithFrame>() : nullptr) {
        // A kind without an icon clears the cell's, rather than keeping the previous mission's.
        switch (reward ? reward->m_Category : eMissionRewardCategory::Non) {
        case eMissionRewardCategory::Money: icon->ApplyGold(); break;
        case eMissionRewardCategory::Item: icon->ApplyItem(reward->m_ItemNo); break;
        case eMissionRewardCategory::MRLPoint: icon->ApplyMirelo(); break;
        case eMissionRewardCategory::Gem: icon->ApplyGem(); break;
        default: icon->DestroyAllIcon(); break;
        }
    }
}

// The window

void MissionUI::Setup() {
    m_StateController->Setup(ToInt(eUIState::Num), ToInt(eUIState::Hide), false);
    // The steps form a single line from Hide to End. PlayIn and PlayOut go on only if ChangeState
    // accepts the step, which keeps a refused call from starting animations or dropping the lists.
    m_StateController->AddTransit(ToInt(eUIState::Hide), ToInt(eUIState::In), true);
    m_StateController->AddTransit(ToInt(eUIState::In), ToInt(eUIState::Main), true);
    m_StateController->AddTransit(ToInt(eUIState::Main), ToInt(eUIState::Out), true);
    m_StateController->AddTransit(ToInt(eUIState::Out), ToInt(eUIState::End), true);
    // The names of the text ids do not follow the categories: the Unlock tab, for one, takes
    // MissionTabDay. Go by this table, not by the names.
    m_CategoryTable = {{eMissionCategory::Day, eText_CommonDB::MissionTabNormal},
                       {eMissionCategory::Week, eText_CommonDB::MissionTabLimit},
                       {eMissionCategory::Unlock, eText_CommonDB::MissionTabDay},
                       {eMissionCategory::Event, eText_CommonDB::MissionTabDrop}};
    std::vector<std::string> labels;
    for (const eMissionCategory category : CATEGORIES) {
        labels.push_back(Db().GetTextCommon(m_CategoryTable.at(category)));
    }
    m_TabWindow->Setup(labels, -1);
    // Badges exist after the first Setup, so a repeated one neither binds the tab handler twice
    // nor adds a second set of badges.
    if (m_Badges.empty()) {
        m_TabWindow->OnChangeIdx() += Bind(this, [this](int) { ChangeTab(); });
        for (int index = 0; index < m_TabWindow->GetButtonNum(); ++index) {
            const auto badge = Instantiate(m_BadgeTemplate, m_TabWindow->GetButton(index)->RectTransform());
            badge->GetNode()->SetAnchoredPosition({BADGE_POS_X, BADGE_POS_Y});
            m_Badges.push_back(badge);
        }
    }
    const std::array scrolls{m_ScrollNormal, m_ScrollLimit, m_ScrollDay, m_ScrollDrop};
    m_MissionList.clear();
    for (const eMissionCategory category : CATEGORIES) {
        const Handle<ScrollViewBase>& scroll = scrolls.at(ToInt(category));
        // Must precede SetupBoard, which fills the scroll view straight away.
        scroll->Setup();
        auto list = std::make_unique<MissionScroll>();
        list->SetupBoard(Handle<MissionUI>(this), scroll, category, m_MissionListInfo, m_MissionLimitInfo,
                         m_Badges.at(ToInt(category)));
        m_MissionList.push_back(std::move(list));
    }
    GameSystem::Inst()->SetRoomActionScriptPlaySoundFlg(ToInt(ePlayScriptSoundId::System), false);
    m_MainWindow->OnClose() += Bind(
        this, [] { GameSystem::Inst()->SetRoomActionScriptPlaySoundFlg(ToInt(ePlayScriptSoundId::System), true); });
    // Needs all the lists, as it hides the other three and writes the shared info for the first
    // tab.
    ChangeCategory(eMissionCategory::Day);
    m_IsSendingComp = false;
    ApplyState();
}

int MissionUI::NowState() const {
    return m_StateController ? m_StateController->NowState() : ToInt(eUIState::Hide);
}

// An empty handle counts as finished, so a missing animation cannot hold up the change of state.
bool MissionUI::AreAnimsEnded() const {
    return std::ranges::all_of(m_AnimList, [](const Handle<AnimUIPlayer>& anim) { return !anim || anim->IsEnd(); });
}

// Translates the controller's state into what the window reports. In and Out both fall to the
// default case and count as moving.
void MissionUI::ApplyState() {
    switch (static_cast<eUIState>(NowState())) {
    case eUIState::Hide: ApplyShowing(eShowing::Hidden); break;
    case eUIState::Main: ApplyShowing(eShowing::Idle); break;
    case eUIState::End: ApplyShowing(eShowing::Ended); break;
    default: ApplyShowing(eShowing::Moving); break;
    }
}

void MissionUI::PlayIn() {
    if (!m_StateController->ChangeState(ToInt(eUIState::In))) {
        return;
    }
    ApplyState();
    for (const Handle<AnimUIPlayer>& anim : m_AnimList) {
        anim->PlayIn();
    }
    m_MainWindow->Open();
    UIUtility::PlayVoiceFromFavoriteChara(eSoundVoiceListDB::voice_012);
}

void MissionUI::PlayOut() {
    if (!m_StateController->ChangeState(ToInt(eUIState::Out))) {
        return;
    }
    ApplyState();
    for (const Handle<AnimUIPlayer>& anim : m_AnimList) {
        anim->PlayOut();
    }
    m_MainWindow->Close();
    // The lists go as soon as closing starts, not when the animation ends. From here on List
    // returns null, and the loops over the lists do nothing.
    for (const auto& list : m_MissionList) {
        list->ReleaseUp();
    }
    m_MissionList.clear();
    if (Service()) {
        // A refresh that arrives after closing must not call back into a window that has given up
        // its lists.
        Service()->ReleaseRefreshCallback();
    }
}

bool MissionUI::IsMenuEnd() {
    return NowState() == ToInt(eUIState::End);
}

// Null before Setup and after PlayOut, so callers have to test the result.
const MissionScroll* MissionUI::List(eMissionCategory category) const {
    const auto found = std::ranges::find(m_MissionList, category, [](const auto& list) { return list->Category(); });
    return found == m_MissionList.end() ? nullptr : found->get();
}

// Shows one list and hides the rest. Only the shown one is rebuilt and writes the shared info; the
// hidden ones would overwrite it with their own counts and limits.
void MissionUI::ChangeCategory(eMissionCategory category) {
    m_CurrentCategory = category;
    for (const auto& list : m_MissionList) {
        const bool shown = list->Category() == category;
        list->SetActive(shown);
        if (shown) {
            list->RefreshScrollList();
            list->SetUMissionListInfo();
            list->SetUMissionLimitInfo();
        }
    }
}

void MissionUI::OnClickCategoryButtonCallBack(int index) {
    // A click on the current tab is ignored, which spares a rebuild. The index is used as the
    // category's value, so tabs and enumerators must keep the same order.
    if (index < m_TabWindow->GetButtonNum() && index != ToInt(m_CurrentCategory)) {
        ChangeCategory(static_cast<eMissionCategory>(index));
    }
}

void MissionUI::ChangeTab() {
    OnClickCategoryButtonCallBack(m_TabWindow->SelectIdx());
}

// Receives the waiting rewards of all categories, not just of the shown tab. The hidden lists are
// rebuilt when their tab is opened or a refresh arrives.
void MissionUI::PlayAllComplete() {
    int received = 0;
    for (const auto& list : m_MissionList) {
        received += list->CheckAllComplete();
    }
    // With nothing received there is no voice and no refresh to wait for.
    if (received == 0) {
        return;
    }
    for (const auto& list : m_MissionList) {
        if (list->Category() == m_CurrentCategory) {
            list->RefreshScrollList();
            list->SetUMissionListInfo();
        }
    }
    UIUtility::PlayVoiceFromFavoriteChara(eSoundVoiceListDB::voice_013);
    m_IsSendingComp = true;
}

void MissionUI::CallbackRefresh() {
    for (const auto& list : m_MissionList) {
        list->ListRefresh(list->Category() == m_CurrentCategory);
    }
    // While receipts are still to be sent, the flag is set again, and Update registers this method
    // for another refresh. The chain ends once all are finished.
    m_IsSendingComp = Service() && !Service()->IsFinishedRequestCompAll();
}

void MissionUI::OpenMainWindow() {
    if (m_StateController->ChangeState(ToInt(eUIState::Main))) {
        m_MainWindow->Open();
    }
}

void MissionUI::CloseMainWindow() {
    m_MainWindow->Close();
}

void MissionUI::Update() {
    switch (static_cast<eUIState>(NowState())) {
    case eUIState::In:
        // Both the animations and the window itself must be done, as either may take longer.
        if (AreAnimsEnded() && m_MainWindow->IsDonePlayIn()) {
            m_StateController->ChangeState(ToInt(eUIState::Main));
            ApplyState();
        }
        break;
    case eUIState::Main:
        m_TimeChk += Time::Delta();
        if (m_TimeChk >= 1) {
            for (const auto& list : m_MissionList) {
                if (list->Category() == m_CurrentCategory) {
                    list->SetUMissionLimitInfo();
                }
            }
            // Subtracting keeps the remainder, so the beat does not drift: 1.02 leaves 0.02 for
            // the next second. After one long frame the text is renewed on several frames in a row
            // until the excess is used up.
            m_TimeChk -= 1;
        }
        if (m_IsSendingComp) {
            if (Service()) {
                Service()->EntryRefreshCallback(Bind(this, &MissionUI::CallbackRefresh));
            }
            // Cleared once the callback is registered, so that this happens once per request and
            // not on every frame.
            m_IsSendingComp = false;
        }
        break;
    case eUIState::Out:
        if (AreAnimsEnded() && m_MainWindow->IsDonePlayOut()) {
            m_StateController->ChangeState(ToInt(eUIState::End));
            ApplyState();
            // Called last, when the state is already End, so a listener that asks IsMenuEnd gets
            // true.
            m_OnEnd();
        }
        break;
    default: break;
    }
}
