/*
 * Tracks the player's progress through the opening, the tips, the town and the room, and exchanges
 * it with the server. Each kind of request stores its callback in a member of its own, and the
 * response handler runs it when the work is done; starting the same kind again replaces the
 * callback. Both ways of reporting a tip share the current tip id, which the handlers read when
 * the answer arrives, so one report has to end before the next begins. The town and room steps are
 * worked out afresh from the seen tips and the player's data.
 */
#include "system/TutorialManager.h"

#include "data/master/DatabaseManager.h"
#include "data/master/tables/TutorialTipsListDB.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "net/APIUtility.h"
#include "net/convert/Converters.h"
#include "net/endpoints/CharacterEndpoints.h"
#include "net/endpoints/FieldPartyEndpoints.h"
#include "net/endpoints/FriendEndpoints.h"
#include "net/endpoints/ProgressEndpoints.h"
#include "quest/model/QuestManager.h"
#include "room/UserRoomUtil.h"
#include "system/GameSystem.h"
#include "system/tutorial/TutorialTipsUI.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"

namespace {

constexpr int TUTORIAL_QUEST_ID = 1100010;

/// Whether the answer can be applied. A refusal is shown with its reason, and retried.
bool IsAccepted(const Ref<CorvelwwwParam>& request, const Ref<CommonResponse>& response) {
    // An answer that could not be read at all gives false without a window from here, since there
    // is no result to show.
    if (response && !response->IsSuccess()) {
        APIUtility::ShowErrorWindowRetry(request, ResultExtension::ToMessageString(response->GetResult()));
    }
    return response && response->IsSuccess();
}

// Dereferenced without a check, so the player's town data must be there before a town step is
// worked out.
const UserTownData& Town() {
    return *UserDataManager::Current().GetUserTownData();
}

} // namespace

eTutorialSeq TutorialManager::ApplyNextTutorialSeq() {
    // Counts up by number, for example from Unplayed (0) to 1. Finish is -1, so it is not the step
    // after the last one and has to be set on its own.
    SetTutoarialSeq(ToInt(m_TutorialSeq) + 1);
    return m_TutorialSeq;
}

void TutorialManager::Request_TutorialFinish(Callback<> onComplete) {
    m_OnComplete_TutorialFinish = std::move(onComplete);
    APIUtility::RequestWithIndicator(TUTORIALRequest::Add({.stepCode = ToInt(eTutorialSeq::Finish)},
                                                          Bind(this, &TutorialManager::OnResponse_TutorialFinish)));
}

void TutorialManager::OnResponse_TutorialFinish(const Ref<CorvelwwwParam>& request) {
    const auto response = TUTORIALResponse::Add(request);
    if (!response) {
        return;
    }
    // A refusal leaves the step as it was but still runs the callback, so the caller can ask
    // IsFinishedTutorialSeq to tell the two apart. Without a response nothing is called.
    if (response->IsSuccess()) {
        m_TutorialSeq = eTutorialSeq::Finish;
    }
    m_OnComplete_TutorialFinish();
}

// Three requests run one after the other: battle parties, field party, favourites. Each handler
// stores its data and only then sends the next request, so the callback finds all three updated.
// If one is not accepted the chain stops there, with the callback still stored.
void TutorialManager::Request_UpdateAfterTutorialGacha(Callback<> onComplete) {
    m_OnComplete_UpdateAfterTutorialGacha = std::move(onComplete);
    APIUtility::RequestWithIndicator(
        PlayerRequest::Battlepartygetall({}, Bind(this, &TutorialManager::OnResponse_BattleParties)));
}

void TutorialManager::OnResponse_BattleParties(const Ref<CorvelwwwParam>& request) {
    if (const auto response = PlayerResponse::Battlepartygetall(request); IsAccepted(request, response)) {
        UserDataManager& player = UserDataManager::Current();
        APIUtility::wwwToUserData(response->managedBattleParties, player.UserBattlePartyDatas());
        APIUtility::RequestWithIndicator(FieldPartyMemberRequest::GetAll(
            {.playerId = player.GetUserData()->ID()}, Bind(this, &TutorialManager::OnResponse_FieldParty)));
    }
}

void TutorialManager::OnResponse_FieldParty(const Ref<CorvelwwwParam>& request) {
    if (const auto response = FieldPartyMemberResponse::GetAll(request); IsAccepted(request, response)) {
        APIUtility::wwwToUserData(response->fieldPartyMembers);
        APIUtility::RequestWithIndicator(
            FavoriteMemberRequest::GetAll({}, Bind(this, &TutorialManager::OnResponse_Favorites)));
    }
}

void TutorialManager::OnResponse_Favorites(const Ref<CorvelwwwParam>& request) {
    if (const auto response = FavoriteMemberResponse::GetAll(request); IsAccepted(request, response)) {
        APIUtility::wwwToUserData(response->managedFavoriteMembers, UserDataManager::Current().UserFavoriteData());
        // Moved out of the member before the call, so the callback can start this chain again and
        // store a new one without overwriting the function that is running.
        std::exchange(m_OnComplete_UpdateAfterTutorialGacha, {})();
    }
}

void TutorialManager::Request_TutorialQuest(Callback<> onComplete) {
    m_OnComplete_TutorialQuest = std::move(onComplete);
    // The order needs both the quest and its chapter, so it waits until the two lists have been
    // fetched in turn.
    GameSystem::Inst()->QuestMng()->Request_QuestGetAll(Bind(this, [this] {
        GameSystem::Inst()->QuestMng()->Request_QuestChapterGetAll(Bind(this, &TutorialManager::OrderTutorialQuest));
    }));
}

void TutorialManager::OrderTutorialQuest() {
    QuestManager& quests = *GameSystem::Inst()->QuestMng();
    const Ref<QuestData> quest = quests.GetQuestData(TUTORIAL_QUEST_ID);
    const Ref<ChapterData> chapter = quests.GetChapterDataFromQuestID(TUTORIAL_QUEST_ID);
    const auto& parties = UserDataManager::Current().UserBattlePartyDatas();
    // All three are used below, and front() needs at least one party. The callback does not run on
    // this path.
    if (!quest || !chapter || parties.empty()) {
        Log::Warning("The server gave no tutorial quest, or no party for it.");
        APIUtility::ShowErrorWindowTitle(nullptr, APIUtility::GENERAL_ERROR);
        return;
    }
    quests.GetSelectQuest().Reset();
    quests.GetSelectQuest().SetupChapter(chapter->m_ChapterID, TUTORIAL_QUEST_ID);
    // Index 0 is the same party as parties.front() in the request below; the two must stay in
    // step.
    LocalSaveData::Inst()->SetSelectedPartyIndex(0);
    LocalSaveData::Inst()->Save();

    constexpr int NONE = GameDefine::INVALID_ID;
    quests.Request_QuestLogAdd(false, TUTORIAL_QUEST_ID, NONE, parties.front()->MngID(), NONE, NONE,
                               quest->m_Param.m_Stamina,
                               Bind(this, [this](QuestDefine::eReturnLogAdd result, const std::string&) {
                                   // Any other result ends here without the callback.
                                   if (result == QuestDefine::eReturnLogAdd::Success) {
                                       m_OnComplete_TutorialQuest();
                                   }
                               }));
}

// Replaces the whole list. Duplicates are not filtered as in AddOccurredTipsID, but IsOccurredTips
// only asks whether an id is present, so they do not change its answer.
void TutorialManager::SetTipsIDs(const std::vector<int>& ids) {
    m_OccurredTipsIDs.clear();
    for (const int id : ids) {
        m_OccurredTipsIDs.push_back(static_cast<eTutorialTipsListDB>(id));
    }
}

void TutorialManager::AddOccurredTipsID(eTutorialTipsListDB id) {
    if (!IsOccurredTips(id)) {
        m_OccurredTipsIDs.push_back(id);
    }
}

void TutorialManager::OpenTipsWindow(eTutorialTipsListDB id, Callback<> onComplete, Callback<> onOpened) {
    // The closing handler takes no arguments, so the id and the callback wait in members until the
    // window closes.
    m_CurrentTutorialTipsID = id;
    OnCompleteTutorialTipsWindow = std::move(onComplete);
    GameSystem::Inst()->GetTutorialTipsUI()->Open(id, std::move(onOpened),
                                                  Bind(this, &TutorialManager::OnCloseTipsWindow));
}

bool TutorialManager::OpenTipsWindowIfNotOccurred(eTutorialTipsListDB id, Callback<> onComplete, Callback<> onOpened) {
    if (IsOccurredTips(id)) {
        return false;
    }
    OpenTipsWindow(id, std::move(onComplete), std::move(onOpened));
    return true;
}

bool TutorialManager::OpenTipsWindow_OptionMap(bool ifNotOccurred, int eventQuestType, Callback<> onComplete,
                                               Callback<> onOpened) {
    const int found =
        TutorialTipsListDB_Ext::FindID_OptionMap(DatabaseManager::Current().GetTutorialTipsListDB(), eventQuestType);
    const auto id = static_cast<eTutorialTipsListDB>(found);
    // A negative id means there is no tip to open for this quest type. When ifNotOccurred is
    // false, a tip already seen is opened again.
    if (found < 0 || (ifNotOccurred && IsOccurredTips(id))) {
        return false;
    }
    OpenTipsWindow(id, std::move(onComplete), std::move(onOpened));
    return true;
}

void TutorialManager::OnCloseTipsWindow() {
    const auto& tip =
        TutorialTipsListDB_Ext::GetParam(DatabaseManager::Current().GetTutorialTipsListDB(), m_CurrentTutorialTipsID);
    // A tip is reported at most until it has been recorded; after that, closing it goes straight
    // to the callback. One whose row does not ask for a report is not recorded here either, so it
    // still counts as not seen.
    if (tip.m_IsAPI && !IsOccurredTips(m_CurrentTutorialTipsID)) {
        SendTip(&TutorialManager::OnResponse_TipClosed);
    } else {
        OnCompleteTutorialTipsWindow();
    }
}

// The handler is a parameter because the same report is sent from a closed window and from
// Request_TutorialTipsAdd, which differ in what they do after a refusal.
void TutorialManager::SendTip(void (TutorialManager::*onResponse)(const Ref<CorvelwwwParam>&)) {
    APIUtility::RequestWithIndicator(
        TIPRequest::Add({.tipId = std::to_string(ToInt(m_CurrentTutorialTipsID))}, Bind(this, onResponse)));
}

void TutorialManager::OnResponse_TipClosed(const Ref<CorvelwwwParam>& request) {
    const auto response = TIPResponse::Add(request);
    if (!response) {
        return;
    }
    // After a refusal the tip stays unrecorded and can be shown again, yet the callback runs,
    // because the window is already closed and the caller is waiting to go on.
    if (response->IsSuccess()) {
        AddOccurredTipsID(m_CurrentTutorialTipsID);
    }
    OnCompleteTutorialTipsWindow();
}

void TutorialManager::Request_TutorialTipsAdd(int tipsid, Callback<> onResponse) {
    m_CurrentTutorialTipsID = static_cast<eTutorialTipsListDB>(tipsid);
    m_OnResponseTutorialTipsAdd = std::move(onResponse);
    SendTip(&TutorialManager::OnResponse_TutorialTipsAdd);
}

void TutorialManager::OnResponse_TutorialTipsAdd(const Ref<CorvelwwwParam>& request) {
    if (const auto response = TIPResponse::Add(request); response && response->IsSuccess()) {
        AddOccurredTipsID(m_CurrentTutorialTipsID);
        m_OnResponseTutorialTipsAdd();
    }
}

// The order of the checks is the order of the tutorial, and the first one that is not met decides
// the step. Tips seen mark the fixed points; between Town_002 and Town_003 the buildings decide.
eTownTutorialStep TutorialManager::TownStepNow() const {
    using enum eTownTutorialStep;
    const auto lacks = [](eTownObjectCategory category) { return Town().GetBuildNumByCategory(category) == 0; };
    const bool hasEnded = IsOccurredTips(eTutorialTipsListDB::Town_004);
    if (!IsOccurredTips(eTutorialTipsListDB::Town_001)) {
        return FirstTips;
    }
    // Without hasEnded, a player who has finished and then has no Contents building would be sent
    // back to BuildContent.
    if (lacks(eTownObjectCategory::Contents) && !hasEnded) {
        return BuildContent;
    }
    if (!IsOccurredTips(eTutorialTipsListDB::Town_002)) {
        return AfterContentTips;
    }
    // From here on the buildings no longer matter: EndTips until Town_004 is seen, then None.
    if (IsOccurredTips(eTutorialTipsListDB::Town_003)) {
        return hasEnded ? None : EndTips;
    }
    if (lacks(eTownObjectCategory::Item)) {
        return BuildWeapon;
    }
    if (lacks(eTownObjectCategory::Money)) {
        // IsBuilding must be asked first, since every building it finds also satisfies
        // IsNotAllOpen and the waiting step would never be chosen. With an Item building but no
        // Money one, an unopened building gives CompleteWeapon if IsBuilding is false; once all
        // are open it gives BuildMoney.
        return IsBuilding() ? WaitBuildWeapon : IsNotAllOpen() ? CompleteWeapon : BuildMoney;
    }
    // The same two questions, now that a Money building exists. They look at every building in the
    // town, not just the latest.
    return IsBuilding() ? WaitBuildMoney : IsNotAllOpen() ? CompleteMoney : AfterBuffTips;
}

eRoomTutorialStep TutorialManager::RoomStepNow() const {
    using enum eRoomTutorialStep;
    const bool hasEnded = IsOccurredTips(eTutorialTipsListDB::Room_003);
    if (!IsOccurredTips(eTutorialTipsListDB::Room_001)) {
        return FirstTips;
    }
    // Only a count of exactly 4 asks for a purchase; 5 goes on to MoveTips. After Room_003 a room
    // that is back at 4 does not restart the tutorial.
    if (UserRoomUtil::GetUserRoomObjPlacementNum() == DEFAULT_ROOMOBJ_NUM && !hasEnded) {
        return Buy;
    }
    if (!IsOccurredTips(eTutorialTipsListDB::Room_002)) {
        return MoveTips;
    }
    return hasEnded ? None : EndTips;
}

bool TutorialManager::IsBuilding() const {
    return std::ranges::any_of(Town().Buildings(), [](const auto& building) {
        return !building->m_IsOpen && UserTownUtil::GetBuildTimeMs(building->m_ManageID) <= 0;
    });
}

// A town without buildings gives false, so nothing is left to open there.
bool TutorialManager::IsNotAllOpen() const {
    return std::ranges::any_of(Town().Buildings(), [](const auto& building) { return !building->m_IsOpen; });
}
