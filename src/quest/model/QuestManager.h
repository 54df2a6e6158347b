#pragma once

#include "quest/model/QuestRecords.h"
#include "quest/model/SelectQuest.h"

/// The party of a running battle, which the battle system defines.
class BattlePartyData;
class BattleResult;
struct BattleSystemData;
class CorvelwwwParam;
class TownBuff;
class UserSupportData;
namespace CommonLogic {
struct BattleDropItems;
struct BattleOccurEnemy;
} // namespace CommonLogic
namespace PlayerResponseTypes {
struct Questgetall;
struct Questlogcomplete;
struct Questlogretry;
} // namespace PlayerResponseTypes
namespace WWWTypes {
struct BattleDropItems;
struct BattleOccurEnemy;
struct PlayerEventQuest;
struct QuestChapterArray;
template <class T>
class Array;
} // namespace WWWTypes

/// The player's quests, the current selection and the quest in play. A lookup gives the first match, or an empty Ref.
///
/// Each kind of request remembers one caller. A refusal opens the retry window, and the caller then waits for the
/// answer to the repeated request.
class QuestManager : public Tracked {
public:
    using QuestData = ::QuestData;
    using ChapterData = ::ChapterData;
    using EventGroupData = ::EventGroupData;
    using EventData = ::EventData;
    using EventQuestPeriod = ::EventQuestPeriod;
    using EventQuestPeriodGroup = ::EventQuestPeriodGroup;
    using EventQuestPeriodGroupQuest = ::EventQuestPeriodGroupQuest;
    using CharaQuestData = ::CharaQuestData;
    using OfferQuestData = ::OfferQuestData;
    using PointEventData = ::PointEventData;
    using StaminaReduction = ::StaminaReduction;
    using SelectQuest = ::SelectQuest;

    using eDifficulty = QuestDefine::eDifficulty;
    using ElementFlags = std::array<bool, ToInt(eElementType::Num)>;
    using NpcSupportDatas = OrderedMap<int64_t, Ref<UserSupportData>>;
    /// The text is the server's reason; empty on success.
    using OrderCallback = Callback<QuestDefine::eReturnLogAdd, const std::string&>;
    /// Runs for every answer, with an empty response when there was none. A caller that sends the request again sets
    /// the flag, so as to hear that answer too.
    using CompleteCallback =
        Callback<const Ref<CorvelwwwParam>&, const Ref<PlayerResponseTypes::Questlogcomplete>&, bool&>;

    using RetryCallback = Callback<const Ref<CorvelwwwParam>&, const Ref<PlayerResponseTypes::Questlogretry>&, bool&>;

    /// What a completion left to be shown.
    struct NoticeData {
        std::string m_Title;
        std::string m_Message;
    };

    /// The lists and the time of the next fetch stay.
    void ForceResetOnReturnTitle();
    /// Forgets the quest in play.
    void ResetOnQuestLogSet();

    // The two lists. Fetch the chapters after the quests.
    bool Request_QuestGetAll(Callback<> onResponse, bool isOpenConnectingIcon = true);
    bool Request_QuestChapterGetAll(Callback<> onResponse, bool isOpenConnectingIcon = true);
    /// A list is good until the next whole hour.
    bool IsOverGetAllNextTime() const;
    /// Whether the lists open every quest whatever the player has cleared; never in a game that is played.
    static constexpr bool QuestGetAllApiTypeIsDebugFullOpen() { return false; }

    /// The same object for the whole run.
    SelectQuest& GetSelectQuest() { return m_SelectQuest; }
    const SelectQuest& GetSelectQuest() const { return m_SelectQuest; }
    Ref<QuestData> GetQuestData(int questID) const;
    bool IsClearQuest(int questID) const;

    // Chapters. A chapter's part and place are those of its Normal record.
    eDifficulty GetLastOpenDifficulty(int chapterId) const;
    void SetLastOpenDifficulty(int chapterId, eDifficulty lastDifficulty);
    void ClearLastOpenDifficulty() { m_LastOpenDifficulty.Clear(); }
    bool IsNewDispChapter() const { return m_IsNewDispChapter; }
    int GetLastPlayedChapterQuestId(int part) const;
    int GetPlayedOpenChapterId(int part) const;
    /// Until the next quest list.
    void SetPlayedOpenChapterId(int part, int chapterId);
    std::vector<ChapterSlots> GetChapterList(int part) const;
    std::vector<int> GetPartList() const;
    /// 0 for a chapter that is not listed.
    int ChapterIdToPart(int chapterId) const;
    std::optional<ChapterSlots> GetChapterDatas(int chapterID) const;
    Ref<ChapterData> GetChapterData(int chapterID, eDifficulty difficulty) const;
    Ref<ChapterData> GetChapterDataFromQuestID(int questID) const;
    /// Within the same part; -1 after the last.
    int GetNextChapterID(int chapterID) const;
    bool IsExistTrialAndCollect(const ChapterData& chapterData) const;
    /// Strict: it has quests, and every one is listed and cleared.
    bool CheckChapterCleared(const ChapterData& chapterData) const;
    /// Lenient: none of its listed quests is uncleared.
    bool IsClearChapterDifficulty(int chapterID, eDifficulty difficulty) const;
    /// Stars earned, in per cent, rounded down.
    int CalcChapterClearRatio(int chapterID, eDifficulty difficulty) const;
    /// The chapter that the player has reached in the part, and the quest reached in it.
    Ref<ChapterData> GetLastChapterData(int part) const;
    int GetLastChapterQuestId(int part) const;
    /// The quest that the chapter screens open on.
    int GetFirstViewChapterQuestID(int part) const;
    bool IsNextComingSoon(int chapterID, eDifficulty difficulty) const;
    bool IsExistNewChapterQuest(int part) const;
    /// Whether the opening of the chapter reached is still to be played.
    bool CheckPlayOpenChapter(int part) const;
    // After a clear, these leave the quest scene its cues in GameGlobalParameter.
    void SetComingSoonTrigger(bool isFirstClear, int lastPlayedQuestID) const;
    void SetClearAnimChapter(bool isFirstClear, int lastPlayedQuestId) const;

    // Events.
    std::vector<int> GetAvailableEventTypes() const;
    int GetEventGroupDataNum() const { return Count(m_EventGroupDatas); }
    Ref<EventGroupData> GetEventGroupDataAt(int index) const;
    Ref<EventGroupData> GetEventGroupData(int groupID) const;
    Ref<EventGroupData> GetEventGroupDataFromEventID(int eventID) const;
    Ref<EventGroupData> GetEventGroupDataFromQuestID(int questID) const;
    std::vector<Ref<EventGroupData>> GetEventGroupDatasFromEventType(int eventType) const;
    Ref<EventGroupData> GetFirstEventGroupDataFromEventType(int eventType) const;
    int GetEventGroupDataNumFromEventType(int eventType) const;
    bool IsQuestMap(int eventType) const;
    Ref<EventData> GetEventData(int eventID) const;
    Ref<EventQuestPeriod> GetEventQuestPeriod(int eventType) const;
    /// Unlocked means that the server lists the group's quests, whatever its `m_Unlocked` says.
    std::vector<Ref<EventQuestPeriodGroup>> GetUnlockedEventQuestPeriodGroups(int eventType) const;
    std::vector<Ref<EventQuestPeriodGroup>> GetLockedEventQuestPeriodGroups(int eventType) const;
    Ref<EventQuestPeriodGroup> GetQuestPeriodGroup(int groupID) const;

    const std::vector<int>& GetReadGroupIDs() const { return m_ReadGroupIDs; }
    bool IsExistReadGroupID(int groupID) const { return Contains(m_ReadGroupIDs, groupID); }
    bool IsExistNotSaveReadGroup(int eventType) const;
    /// The two lists run in parallel.
    bool Request_Read(const std::vector<int>& eventTypes, const std::vector<int>& groupIDs, Callback<> onResponse);

    Ref<PointEventData> GetPointEventData(int64_t pointEventID) const;
    Ref<PointEventData> GetPointEventDataFromQuestID(int questID) const;
    bool IsExpiredPointEventData(int64_t pointEventID) const;
    bool Request_PointEventGet(int64_t pointEventId, Callback<> onResponse);
    bool Request_PointEventReward(int64_t pointEventId, Callback<> onResponse);

    // Character and offer quests.
    const std::vector<Ref<CharaQuestData>>& GetCharaQuestDatas() const { return m_CharaQuestDatas; }
    const std::vector<Ref<OfferQuestData>>& GetOfferQuestDatas() const { return m_OfferQuestDatas; }
    Ref<OfferQuestData> GetOfferQuestData(int questId) const;
    /// Those of the work whose offer is accepted.
    std::vector<Ref<OfferQuestData>> GetAvailableOfferQuestDatas(eTitleType title) const;
    bool ExistNewOfferQuest(const std::vector<Ref<OfferQuestData>>& offerQuests) const;
    bool ExistRepeatOfferQuest(const std::vector<Ref<OfferQuestData>>& offerQuests) const;

    // What a quest holds. Each gives nothing for a quest that is not listed.
    /// Nothing, too, when it lends nobody.
    std::optional<NpcSupportDatas> GetNpcSupportDatas(int questID) const;
    Ref<UserSupportData> GetNpcSupportData(int questID, int64_t npcID) const;
    /// Nothing, too, when it hides its elements.
    std::optional<ElementFlags> GetEnemyTypes(int questID) const;
    std::optional<std::vector<int>> GetDropItemIDs(int questID) const;

    // Stamina reductions: only those in force at the last refresh are found.
    void UpdateStaminaReductionAvailableFlg();
    Ref<StaminaReduction> GetStaminaReductionChapter(int chapterID, eDifficulty difficulty) const;
    Ref<StaminaReduction> GetStaminaReductionEventGroup(int groupID) const;
    Ref<StaminaReduction> GetStaminaReductionFromQuestID(int questID) const;
    /// In a chapter that the player can enter, of that part or of any.
    bool CheckExistChapterStaminaReduction(std::optional<int> part = std::nullopt) const;
    /// In a listed group of that event type, or of any.
    bool CheckExistEventGroupStaminaReduction(std::optional<int> eventType = std::nullopt) const;
    bool CheckExistStaminaReduction() const;

    /// Shows the notice of the last completion, once. False when there is none; `onClose` has then run.
    bool OpenNoticeMessage(Callback<> onClose);

    // The quest in play.
    bool Request_QuestLogAdd(bool isEventQuest, int questID, int eventID, int64_t battlePartyMngId,
                             int64_t friendCharaMngID, int64_t questNpcID, int useStamina, OrderCallback onResponse);
    bool Request_QuestLogAddAdvOnly(bool isEventQuest, int questID, int eventID, OrderCallback onResponse);
    bool Request_QuestSuccessAdvOnly(CompleteCallback onResponse);
    /// The battle's party and its use of each command come from the battle system.
    bool Request_QuestSuccess(const Ref<BattlePartyData>& battlePartyData, CompleteCallback onResponse);
    /// A lost battle. The party is not kept.
    bool Request_QuestFailed(const Ref<BattlePartyData>& battlePartyData, CompleteCallback onResponse);
    /// Goes on after a defeat; the answer gives a new receive id.
    bool Request_QuestRetry(RetryCallback onResponse);
    /// Keeps the battle on the server. `retryCount` -1 sends the last save again while tries are left and none is
    /// under way; any other count starts a new save with that many tries. An empty `bsd` sends the kept save. False
    /// when nothing was sent.
    bool Request_SaveBSD(const Ref<BattleSystemData>& bsd, int retryCount);
    bool IsRequestingSaveBSD() const { return m_IsRequestingSaveBSD; }
    /// Drops the unfinished quest.
    bool Request_DeleteBSD(Callback<> onResponse);
    /// Whether there is an unfinished battle that this version can resume.
    bool IsExistSaveResponse() const;
    /// `isSaveResponse` keeps the enemies and drops that were restored for a resumed quest.
    Ref<BattleResult> CreateResult(int questID, bool isAdvOnly, bool isSaveResponse);
    /// Empty before the first order.
    const Ref<BattleResult>& GetResult() const { return m_Result; }

    /// What the answer omits leaves `dest` as it was. Drops are appended.
    static void wwwConvert(const Ref<WWWTypes::BattleOccurEnemy>& src, CommonLogic::BattleOccurEnemy& dest);
    static void wwwConvert(const WWWTypes::Array<Ref<WWWTypes::BattleDropItems>>& src,
                           std::vector<CommonLogic::BattleDropItems>& dest);

    // The order in progress; the login restores these for an unfinished one.
    int64_t WorkRecvID = -1;
    int WorkQuestID = -1;
    /// The party of the completion in progress; -1 none.
    int64_t m_WorkBattlePartyMngID = -1;
    /// Empty for a quest that is only a story.
    Ref<TownBuff> WorkTBuff;
    Ref<CommonLogic::BattleOccurEnemy> WorkEnemies;
    /// By wave.
    Ref<std::vector<CommonLogic::BattleDropItems>> WorkScheduleItems;
    /// The coded saved battle.
    std::string SaveResponse;

private:
    void OnResponse_QuestGetAll(const Ref<CorvelwwwParam>& request);
    void OnResponse_QuestChapterGetAll(const Ref<CorvelwwwParam>& request);
    void OnResponse_Read(const Ref<CorvelwwwParam>& request);
    void OnResponse_PointEventGet(const Ref<CorvelwwwParam>& request);
    void OnResponse_PointEventReward(const Ref<CorvelwwwParam>& request);
    void OnResponse_QuestLogAdd(const Ref<CorvelwwwParam>& request);
    void OnResponse_QuestLogAddAdvOnly(const Ref<CorvelwwwParam>& request);
    void OnResponse_QuestSuccessAdvOnly(const Ref<CorvelwwwParam>& request);
    void OnResponse_QuestSuccess(const Ref<CorvelwwwParam>& request);
    void ApplyBattleClear(const PlayerResponseTypes::Questlogcomplete& completion);
    void OnResponse_QuestFailed(const Ref<CorvelwwwParam>& request);
    void OnResponse_QuestRetry(const Ref<CorvelwwwParam>& request);
    void OnResponse_SaveBSD(const Ref<CorvelwwwParam>& request);
    void OnResponse_DeleteBSD(const Ref<CorvelwwwParam>& request);
    void CallCompleteCallback(const Ref<CorvelwwwParam>& request,
                              const Ref<PlayerResponseTypes::Questlogcomplete>& response);

    void CreateQuestDatas(const PlayerResponseTypes::Questgetall& list);
    void AddToEventGroup(const WWWTypes::PlayerEventQuest& src, std::unordered_map<int, Ref<EventGroupData>>& groups);
    void CreateChapterDatas(const std::vector<Ref<WWWTypes::QuestChapterArray>>& chapters);
    void UpdateOutOfPeriod();
    /// Listed and not cleared.
    bool IsOpenQuest(int questID) const;
    int GetQuestAfter(const ChapterData& chapter, int questID) const;
    std::vector<Ref<EventQuestPeriodGroup>> GetPeriodGroups(int eventType, bool isUnlocked) const;
    void BeginPointEventRequest(int64_t pointEventId);
    void BeginOrder(int questID, bool isAdvOnly, OrderCallback onResponse);
    void ApplyStoryClear(const PlayerResponseTypes::Questlogcomplete& completion);
    void AddPresentCountFromReward() const;

    std::vector<Ref<QuestData>> m_QuestList;
    std::vector<ChapterSlots> m_ChapterDatas;
    OrderedMap<int, eDifficulty> m_LastOpenDifficulty;
    bool m_IsNewDispChapter = false;
    // By part of the story.
    std::vector<int> m_LastPlayedChapterQuestIds;
    std::vector<int> m_PlayedOpenChapterIds;
    std::vector<Ref<EventGroupData>> m_EventGroupDatas;
    std::vector<Ref<CharaQuestData>> m_CharaQuestDatas;
    std::vector<Ref<OfferQuestData>> m_OfferQuestDatas;
    std::vector<int> m_ReadGroupIDs;
    std::vector<Ref<EventQuestPeriod>> m_EventQuestPeriods;
    std::vector<Ref<StaminaReduction>> m_StaminaReductions;
    std::vector<Ref<PointEventData>> m_PointEventDatas;
    std::optional<NoticeData> m_NoticeData;
    SelectQuest m_SelectQuest;
    DateTime m_GetAllNextTime;
    Ref<BattleResult> m_Result;

    std::vector<int> m_WorkReadGroupIDs;
    int64_t m_WorkPointEventID = -1;

    Callback<> m_OnResponse_QuestGetAll;
    Callback<> m_OnResponse_QuestChapterGetAll;
    Callback<> m_OnResponse_Read;
    Callback<> m_OnResponse_PointEventGet;
    Callback<> m_OnResponse_PointEventReward;
    OrderCallback m_OnResponse_QuestLogAdd;
    CompleteCallback m_OnResponse_QuestLogSet;
    RetryCallback m_OnResponse_QuestRetry;
    Callback<> m_OnResponse_DeleteBSD;
    bool m_IsRequestingSaveBSD = false;
    /// Sends left for the last save.
    int m_SaveBSDRetryCount = 0;
};
