/*
 * Takes a quest through its exchange with the server: order, optional mid-battle saves and
 * retries, then a clear, a defeat or the deletion of the stored battle. An order sets WorkQuestID
 * and a new m_Result at once, and its answer brings WorkRecvID, the id that completions, saves and
 * retries send back. Battle quests also carry SaveResponse, the encoded battle state, while
 * story-only quests leave it empty. Successful completions are written into the player's data
 * first, then ResetOnQuestLogSet clears the Work fields, and the caller's callback runs last. The
 * helpers at the top turn the battle party into the strings and counts that a completion reports.
 */
#include "quest/model/QuestManager.h"

#include "battle/BattleResult.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/party/BattlePartyData.h"
#include "character/runtime/CharacterHandler.h"
#include "character/tables/CharacterExpDB.h"
#include "character/tables/NamedFriendshipExpDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/MasterRankDB.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserSupportData.h"
#include "goals/OfferData.h"
#include "goals/OfferManager.h"
#include "goals/mission/MissionConditions.h"
#include "goals/mission/MissionDefine.h"
#include "goals/mission/MissionManager.h"
#include "growth/CharaQuestUnlock.h"
#include "net/APIUtility.h"
#include "net/ResponseCommon.h"
#include "net/convert/Converters.h"
#include "net/endpoints/QuestLogEndpoints.h"
#include "party/friends/FriendData.h"
#include "party/friends/FriendManager.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/Version.h"
#include "town/TownBuff.h"

using QuestDefine::eReturnLogAdd;

namespace {

// Defeat and clear go through the same Questlogcomplete request, so this state value is what tells
// them apart.
constexpr int LOG_STATE_FAILED = 1;
constexpr int LOG_STATE_CLEARED = 2;
/// The first tutorial battle, whose clear moves the tutorial on.
constexpr int TUTORIAL_QUEST_ID = 1100010;
/// How many of a member's skills earn experience.
constexpr int SKILL_EXP_COMMANDS = 2;
// Fixes the size of the result's member list, so that an index there equals the slot in the party.
constexpr int PARTY_SLOTS = 5;

using eCommandType = BattleCommandData::eCommandType;

/// A battler's commands in their order; the stand-ins of tests list theirs only by index.
std::vector<Ref<BattleCommandData>> CommandsOf(const CharacterBattle& battle) {
    std::vector<Ref<BattleCommandData>> commands;
    // The first null command ends the walk, so a gap in the indices would hide the commands behind
    // it.
    for (int index = 0; const Ref<BattleCommandData> command = battle.GetCommandDataAt(index); ++index) {
        commands.push_back(command);
    }
    return commands;
}

/// The uses in this battle of the member's first `count` commands of a type, 0 for each that it lacks.
std::vector<int> UsesOf(const CharacterBattle& battle, eCommandType type, int count) {
    std::vector<int> uses;
    for (const Ref<BattleCommandData>& command : CommandsOf(battle)) {
        // Matches beyond the count are passed over. With count 2 and skills used 3, 2 and 5 times,
        // the result is {3, 2}.
        if (Count(uses) < count && command->CommandType() == type) {
            uses.push_back(command->UseNum);
        }
    }
    // Pads the list to exactly count entries, so one skill used 3 times gives {3, 0}. The callers
    // rely on this fixed length for their field positions and for front().
    uses.resize(count, 0);
    return uses;
}

// Counts the uses whether or not the command is available at the moment, unlike
// AllUniqueSkillUses, which checks IsAvailable. The two figures may therefore differ for the same
// member.
int UniqueSkillUses(const CharacterBattle& battle) {
    const Ref<BattleCommandData> unique = battle.GetUniqueSkillCommandData(-1);
    return unique ? unique->UseNum : 0;
}

/// The party's own members, without empty slots and the support character.
std::vector<Handle<CharacterHandler>> OwnMembers(const BattlePartyData& party) {
    std::vector<Handle<CharacterHandler>> members;
    for (const Handle<CharacterHandler>& member : party.GetAvailableMembers()) {
        // The check on CharaBattle belongs to the contract: SkillExps and WeaponSkillExps
        // dereference it without testing again.
        if (member && !member->IsFriendChara() && member->CharaBattle()) {
            members.push_back(member);
        }
    }
    return members;
}

/// "mng:unique:skill1:skill2" for each member, joined by commas.
std::string SkillExps(const BattlePartyData& party) {
    std::vector<std::string> entries;
    for (const Handle<CharacterHandler>& member : OwnMembers(party)) {
        const CharacterBattle& battle = *member->CharaBattle();
        // A member with id 12 who used the unique skill once, the first skill three times and has
        // no second one becomes "12:1:3:0". The zero padding in UsesOf keeps the number of fields
        // the same for all members.
        std::string entry = fmt::format("{}:{}", member->CharaParam()->MngID(), UniqueSkillUses(battle));
        for (const int uses : UsesOf(battle, eCommandType::Skill, SKILL_EXP_COMMANDS)) {
            entry += fmt::format(":{}", uses);
        }
        entries.push_back(std::move(entry));
    }
    // A party without members of its own yields an empty string.
    return fmt::format("{}", fmt::join(entries, ","));
}

/// "weaponMng:uses" for each member that carries a weapon the player still has.
std::string WeaponSkillExps(const BattlePartyData& party) {
    std::vector<std::string> entries;
    for (const Handle<CharacterHandler>& member : OwnMembers(party)) {
        const Ref<WeaponParam>& weapon = member->GetWeaponParam();
        // The weapon in the battle is checked against the player's current data, so one that has
        // left the inventory since the battle began is not reported.
        if (!weapon || !UserDataManager::Current().GetUserWpnData(weapon->MngID())) {
            continue;
        }
        // UsesOf returns exactly one entry for a count of 1, so front() is valid even for a weapon
        // without a skill, which is reported with 0 uses.
        const int uses = UsesOf(*member->CharaBattle(), eCommandType::WeaponSkill, 1).front();
        entries.push_back(fmt::format("{}:{}", weapon->MngID(), uses));
    }
    return fmt::format("{}", fmt::join(entries, ","));
}

/// Every member's unique skill, the support character's included.
int AllUniqueSkillUses(const BattlePartyData& party) {
    int total = 0;
    for (const Handle<CharacterHandler>& member : party.GetAvailableMembers()) {
        if (!member || !member->CharaBattle()) {
            continue;
        }
        const Ref<BattleCommandData> unique = member->CharaBattle()->GetUniqueSkillCommandData(-1);
        // Unique skills that are not available are left out of the sum, even if they have recorded
        // uses.
        if (unique && unique->IsAvailable()) {
            total += unique->UseNum;
        }
    }
    return total;
}

/// A party member's character record and its person's, or none when either is gone.
std::pair<Ref<UserCharacterData>, Ref<UserNamedData>> FindMember(int64_t mngID) {
    const UserDataManager& player = UserDataManager::Current();
    const Ref<UserCharacterData> chara = player.GetUserCharaData(mngID);
    const Ref<UserNamedData> named = chara ? player.GetUserNamedData(chara->Param()->NamedType()) : nullptr;
    // Both halves are set or neither is, so callers need to test just the first one before they
    // use the second.
    return {named ? chara : nullptr, named};
}

/// Copies of the offer titles' records, in the order of the works; works without one leave empty entries last.
std::vector<Ref<OfferTitleData>> CopyTitles(const std::set<eTitleType>& titles) {
    std::vector<Ref<OfferTitleData>> copies;
    // The set holds a title once however many members share it, and it iterates in the order of
    // the enum values.
    for (const eTitleType title : titles) {
        if (const Ref<OfferTitleData> record = GameSystem::Inst()->OfferMng()->GetTitle(title)) {
            // A deep copy is needed because the same titles are updated from the server's answer
            // between the two calls in ApplyBattleClear. Shared records would make the before and
            // after states look alike.
            copies.push_back(MakeRef<OfferTitleData>(DeepCopy(*record)));
        }
    }
    // Restores one entry per title. If the second of three titles has no record, the result is
    // first, third, null, so a position does not by itself identify the title, and readers must
    // expect null at the end.
    copies.resize(titles.size());
    return copies;
}

// A supporter without friend data counts as an NPC. One with data is Registered if its type is
// Friend and Unregistered for any other type.
CharacterDefine::eFriendType FriendTypeOf(const Ref<FriendData>& supporter) {
    if (!supporter) {
        return CharacterDefine::eFriendType::NPC;
    }
    return supporter->m_Type == FriendDefine::eType::Friend ? CharacterDefine::eFriendType::Registered
                                                            : CharacterDefine::eFriendType::Unregistered;
}

// Copies the supporter's levels and equipment into the save as they are at the time of the order.
// Without a supporter the save's fields keep their initial values, including the friend type.
void RecordSupporter(BattleSystemData& save) {
    const GameGlobalParameter& global = *GameSystem::Inst()->GlobalParam();
    const Ref<UserSupportData>& support = global.QuestUserSupportData();
    if (!support) {
        return;
    }
    save.FrdType = FriendTypeOf(global.QuestFriendData());
    save.FrdCharaID = support->CharaID();
    save.FrdCharaLv = support->Lv();
    save.FrdLB = support->LimitBreak();
    save.FrdUSLv = support->UniqueSkillLv();
    save.FrdCSLvs = support->ClassSkillLvs();
    save.FrdWpID = support->WeaponID();
    save.FrdWpLv = support->WeaponLv();
    save.FrdWpSLv = support->WeaponSkillLv();
    save.Frdship = support->FriendShip();
    save.FrdArousalLv = support->ArousalLv();
    save.FrdDuplicatedCount = support->DuplicatedCount();
    save.FrdAblID = support->AbilityBoardID();
    save.FrdAblItemIDs = support->AbilityEquipItemIDs();
}

void RecordParty(BattleSystemData& save, int64_t partyMngID) {
    const UserDataManager& player = UserDataManager::Current();
    // The party id is stored even when the party can't be found. The orb fields are filled in only
    // if both the party and its orb exist.
    save.PtyMngID = partyMngID;
    const Ref<UserBattlePartyData> party = player.GetUserBattlePartyData(partyMngID);
    if (const auto orb = party ? player.GetUserMasterOrbData(party->OrbID()) : nullptr) {
        save.OrbID = orb->OrbID();
        save.OrbLv = orb->Lv();
    }
}

/// The refusals that are the caller's to show.
std::optional<eReturnLogAdd> ToRefusal(WWWTypes::ResultCode code) {
    // Codes without a case of their own, success among them, give nullopt, and the response
    // handlers then pass them on to IsSuccessElseRetry. A new refusal that the caller should show
    // needs a case here.
    switch (code) {
    case WWWTypes::ResultCode::ITEM_IS_SHORT: return eReturnLogAdd::ItemIsShort;
    case WWWTypes::ResultCode::STAMINA_IS_SHORT: return eReturnLogAdd::StaminaIsShort;
    case WWWTypes::ResultCode::QUEST_OUT_OF_PERIOD: return eReturnLogAdd::QuestOutOfPerod;
    case WWWTypes::ResultCode::QUEST_ORDER_LIMIT: return eReturnLogAdd::QuestOrderLimit;
    case WWWTypes::ResultCode::MORE_STAMINA_NEEDED_THAN_EXPECTED: return eReturnLogAdd::MoreStaminaNeededThanExpected;
    default: return std::nullopt;
    }
}

// Works for any response that has player and itemSummary fields, as the answers to orders and to
// completions do. It writes into the existing profile object, so references taken beforehand see
// the new values.
template <class Response>
void ApplyProfileAndItems(const Response& response) {
    UserDataManager& player = UserDataManager::Current();
    APIUtility::wwwToUserData(response.player, player.GetUserData());
    APIUtility::wwwToUserData(response.itemSummary, player.UserItemDatas());
}

} // namespace

// Returns the Work fields to "no quest running"; with both ids at -1, IsExistSaveResponse reports
// false. m_Result is deliberately not touched here, because ApplyStoryClear still reads it after
// the reset. Anything that needs WorkQuestID or WorkRecvID must run before this call.
void QuestManager::ResetOnQuestLogSet() {
    WorkRecvID = -1;
    WorkQuestID = -1;
    m_WorkBattlePartyMngID = -1;
    WorkTBuff = nullptr;
    WorkEnemies = nullptr;
    WorkScheduleItems = nullptr;
    SaveResponse.clear();
}

// Tells whether there is a stored battle that this build can resume. Both ids must be set, the
// string must decode, and the version and SUBVERSION must match. A change to the layout of
// BattleSystemData therefore has to raise SUBVERSION, or old saves would be accepted.
bool QuestManager::IsExistSaveResponse() const {
    if (WorkRecvID == -1 || WorkQuestID == -1) {
        return false;
    }
    const Ref<BattleSystemData> save = BattleUtility::SaveResponseToBSD(SaveResponse);
    return save && save->VersionCheck(Version::CurrentVersion) && save->SubVer == BattleSystemData::SUBVERSION;
}

// Replaces m_Result, so a result handed out earlier is no longer the one that completions fill.
// isSaveResponse tells that the battle comes from a save: the enemies and drops already held then
// stay, while a fresh order drops them until the server sends new ones. Story-only quests get no
// town buff.
Ref<BattleResult> QuestManager::CreateResult(int questID, bool isAdvOnly, bool isSaveResponse) {
    m_Result = MakeRef<BattleResult>();
    m_Result->m_QuestID = questID;
    WorkTBuff = isAdvOnly ? nullptr : MakeRef<TownBuff>(TownBuff::CalcTownBuff());
    if (!isSaveResponse) {
        WorkEnemies = nullptr;
        WorkScheduleItems = nullptr;
    }
    return m_Result;
}

// Shared start of both kinds of order. The callback and the quest id are stored before anything is
// sent, and the previous battle's save is dropped. WorkRecvID is left alone here, as it is set
// when the answer succeeds.
void QuestManager::BeginOrder(int questID, bool isAdvOnly, OrderCallback onResponse) {
    m_OnResponse_QuestLogAdd = std::move(onResponse);
    WorkQuestID = questID;
    SaveResponse.clear();
    CreateResult(questID, isAdvOnly, false);
}

// Orders a battle quest and sends the first save along with it. Progress is reported through the
// callback; the return value is true in all cases and says nothing about the server's answer.
bool QuestManager::Request_QuestLogAdd(bool isEventQuest, int questID, int eventID, int64_t battlePartyMngId,
                                       int64_t friendCharaMngID, int64_t questNpcID, int useStamina,
                                       OrderCallback onResponse) {
    BeginOrder(questID, false, std::move(onResponse));

    BattleSystemData save;
    save.Ver = Version::CurrentVersion;
    save.QuestID = questID;
    save.QuestNpcID = questNpcID;
    // The buff was worked out by CreateResult within BeginOrder, so that call has to come before
    // the save is built.
    save.TBuff = WorkTBuff;
    RecordSupporter(save);
    RecordParty(save, battlePartyMngId);
    SaveResponse = BattleUtility::BSDToSaveResponse(save);

    // An event quest is ordered by its event id, while WorkQuestID and the save keep the quest id.
    // With quest 500 and event 7 the server gets 7, and local lookups go on using 500.
    APIUtility::RequestWithIndicator(PlayerRequest::Questlogorder({.questId = isEventQuest ? eventID : questID,
                                                                   .managedBattlePartyId = battlePartyMngId,
                                                                   .supportCharacterId = friendCharaMngID,
                                                                   .questNpcId = questNpcID,
                                                                   .questData = SaveResponse,
                                                                   .questStamina = useStamina},
                                                                  Bind(this, &QuestManager::OnResponse_QuestLogAdd)));
    return true;
}

void QuestManager::OnResponse_QuestLogAdd(const Ref<CorvelwwwParam>& request) {
    const auto order = PlayerResponse::Questlogorder(request);
    // An answer that could not be read has no refusal and falls through to the general error
    // handling below.
    if (const auto refusal = order ? ToRefusal(order->GetResult()) : std::nullopt) {
        if (refusal == eReturnLogAdd::MoreStaminaNeededThanExpected) {
            UpdateStaminaReductionAvailableFlg();
        }
        // The member is emptied before the callback runs. A callback that places a new order
        // straight away can thus store its own callback without having it cleared afterwards.
        std::exchange(m_OnResponse_QuestLogAdd, {})(*refusal, ResultExtension::ToMessageString(order->GetResult()));
        return;
    }
    // On failure the stored callback is kept, so a later answer to a repeated request can still
    // reach the caller.
    if (!APIUtility::IsSuccessElseRetry(request, order)) {
        return;
    }
    ApplyProfileAndItems(*order);
    // Created even if the answer holds no enemies, so after a successful battle order the pointer
    // is set, though its waves may be empty.
    WorkEnemies = MakeRef<CommonLogic::BattleOccurEnemy>();
    wwwConvert(order->occurEnemy, *WorkEnemies);
    // A new list for each answer matters, because the conversion appends and does not clear what
    // is already there.
    WorkScheduleItems = MakeRef<std::vector<CommonLogic::BattleDropItems>>();
    wwwConvert(order->dropItem, *WorkScheduleItems);
    WorkRecvID = order->orderReceiveId;
    std::exchange(m_OnResponse_QuestLogAdd, {})(eReturnLogAdd::Success, "");
}

// Orders a quest without a battle. Party, supporter and NPC are sent as -1, and SaveResponse stays
// empty after BeginOrder, so there is no battle state to resume.
bool QuestManager::Request_QuestLogAddAdvOnly(bool isEventQuest, int questID, int eventID, OrderCallback onResponse) {
    BeginOrder(questID, true, std::move(onResponse));
    APIUtility::RequestWithIndicator(
        PlayerRequest::Questlogorder({.questId = isEventQuest ? eventID : questID,
                                      .managedBattlePartyId = -1,
                                      .supportCharacterId = -1,
                                      .questNpcId = -1},
                                     Bind(this, &QuestManager::OnResponse_QuestLogAddAdvOnly)));
    return true;
}

void QuestManager::OnResponse_QuestLogAddAdvOnly(const Ref<CorvelwwwParam>& request) {
    const auto order = PlayerResponse::Questlogorder(request);
    // Being out of period is the one refusal handed to the caller here. The stamina, item and
    // order limit refusals go to the general error handling, unlike in a battle order.
    if (order && ToRefusal(order->GetResult()) == eReturnLogAdd::QuestOutOfPerod) {
        std::exchange(m_OnResponse_QuestLogAdd, {})(eReturnLogAdd::QuestOutOfPerod,
                                                    ResultExtension::ToMessageString(order->GetResult()));
        return;
    }
    if (!APIUtility::IsSuccessElseRetry(request, order)) {
        return;
    }
    ApplyProfileAndItems(*order);
    WorkRecvID = order->orderReceiveId;
    std::exchange(m_OnResponse_QuestLogAdd, {})(eReturnLogAdd::Success, "");
}

// Reports a story-only quest as cleared, with the top rank and without any skill use.
bool QuestManager::Request_QuestSuccessAdvOnly(CompleteCallback onResponse) {
    m_OnResponse_QuestLogSet = std::move(onResponse);
    // ApplyStoryClear dereferences m_Result without a check, so one must exist before the request
    // goes out.
    if (!m_Result) {
        CreateResult(WorkQuestID, true, false);
    }
    m_Result->m_QuestID = WorkQuestID;
    // Has to be settled now: once the answer is applied, the quest's stored rank is StarMax and a
    // first clear can't be told from a repeated one.
    m_Result->m_IsFirstClear = !IsClearQuest(WorkQuestID);
    APIUtility::RequestWithIndicator(
        PlayerRequest::Questlogcomplete({.orderReceiveId = WorkRecvID,
                                         .state = LOG_STATE_CLEARED,
                                         .clearRank = ToInt(QuestDefine::eClearRank::StarMax),
                                         .skillExps = "",
                                         .weaponSkillExps = ""},
                                        Bind(this, &QuestManager::OnResponse_QuestSuccessAdvOnly)));
    return true;
}

// The data is updated before the callback runs, so the callback sees the new profile and rewards.
// The Work fields are already reset by then, and the quest id has to be read from m_Result.
void QuestManager::OnResponse_QuestSuccessAdvOnly(const Ref<CorvelwwwParam>& request) {
    const auto completion = PlayerResponse::Questlogcomplete(request);
    if (completion && completion->IsSuccess()) {
        ApplyStoryClear(*completion);
    }
    CallCompleteCallback(request, completion);
}

void QuestManager::CallCompleteCallback(const Ref<CorvelwwwParam>& request,
                                        const Ref<PlayerResponseTypes::Questlogcomplete>& response) {
    // The caller hears every answer, and decides itself what a refusal means.
    bool keepsWaiting = false;
    // The member keeps its value during the call. If the callback sets keepsWaiting, it stays
    // stored and hears the next answer as well, for instance after a retry; otherwise it is
    // released below.
    const CompleteCallback callback = m_OnResponse_QuestLogSet;
    callback(request, response, keepsWaiting);
    if (!keepsWaiting) {
        m_OnResponse_QuestLogSet = {};
    }
}

// Reports a won battle. The counts are taken from the battle party now, and just its id is kept
// for the response handler, which looks the party up again. Without party data or a result, empty
// strings and zeros are sent.
bool QuestManager::Request_QuestSuccess(const Ref<BattlePartyData>& battlePartyData, CompleteCallback onResponse) {
    m_OnResponse_QuestLogSet = std::move(onResponse);
    m_WorkBattlePartyMngID = battlePartyData ? battlePartyData->PartyMngID() : -1;
    // In this tutorial step the request also carries the code of the next step, so that the server
    // can record both together. Otherwise stepCode is 0.
    const bool isTutorialBattle =
        GameSystem::Inst()->TutorialMng()->GetTutoarialSeq() == eTutorialSeq::ADVPrologueIntro2Played_NextIsQuestLogSet;
    APIUtility::RequestWithIndicator(PlayerRequest::Questlogcomplete(
        {.orderReceiveId = WorkRecvID,
         .state = LOG_STATE_CLEARED,
         .clearRank = m_Result ? ToInt(m_Result->m_ClearRank) : 0,
         .skillExps = battlePartyData ? SkillExps(*battlePartyData) : "",
         .weaponSkillExps = battlePartyData ? WeaponSkillExps(*battlePartyData) : "",
         .friendUseNum = m_Result ? m_Result->m_InterruptFriendUseNum : 0,
         .masterSkillUseNum = m_Result ? m_Result->m_MasterSkillUseNum : 0,
         .uniqueSkillUseNum = battlePartyData ? AllUniqueSkillUses(*battlePartyData) : 0,
         .stepCode = isTutorialBattle ? ToInt(eTutorialSeq::QuestLogSeted_NextIsADVPrologueEnd) : 0},
        Bind(this, &QuestManager::OnResponse_QuestSuccess)));
    return true;
}

void QuestManager::OnResponse_QuestSuccess(const Ref<CorvelwwwParam>& request) {
    const auto completion = PlayerResponse::Questlogcomplete(request);
    // ApplyBattleClear dereferences m_Result, so a success without one changes no data. The
    // callback still gets the answer.
    if (completion && completion->IsSuccess() && m_Result) {
        ApplyBattleClear(*completion);
    }
    CallCompleteCallback(request, completion);
}

// Fills m_Result for the result screen and brings the player's data up to date. The order is
// essential: first the old levels, experience and titles are noted, then the server's data
// overwrites them, and then the new values are read. Moving the update up would make before and
// after equal.
void QuestManager::ApplyBattleClear(const PlayerResponseTypes::Questlogcomplete& completion) {
    UserDataManager& player = UserDataManager::Current();
    const DatabaseManager& db = DatabaseManager::Current();
    BattleResult& result = *m_Result;
    // The party or the quest may be gone by now: what needs it is skipped, and the rest still applies.
    const Ref<UserBattlePartyData> party = player.GetUserBattlePartyData(m_WorkBattlePartyMngID);
    const Ref<QuestData> quest = GetQuestData(WorkQuestID);
    if (quest) {
        result.m_RewardUserExp = quest->m_Param.m_RewardUserExp;
        result.m_RewardCharaExp = quest->m_Param.m_RewardCharaExp;
        result.m_RewardFriendshipExp = quest->m_Param.m_RewardFriendshipExp;
        result.m_RewardGold = quest->m_Param.m_RewardMoney;
    }

    // Refers to the live profile, which ApplyProfileAndItems changes in place. The same variable
    // gives the old values here and the new ones further down.
    const Ref<UserData>& profile = player.GetUserData();
    result.m_BeforeUserLv = profile->Lv();
    result.m_BeforeUserExp = profile->Exp();
    result.m_BeforeGold = profile->Gold();
    // Starts from blank entries for all slots, so a missing member leaves a gap and the others
    // don't move up.
    result.m_CharaDatas.assign(PARTY_SLOTS, {});
    std::set<eTitleType> titles;
    for (int slot = 0; party && slot < PARTY_SLOTS; ++slot) {
        const auto [chara, named] = FindMember(party->GetMemberAt(slot));
        if (!chara) {
            continue;
        }
        BattleResult::CharaData& entry = result.m_CharaDatas[slot];
        entry.m_IsAvailable = true;
        entry.m_MngID = chara->MngID();
        entry.m_BeforeLv = chara->Param()->Lv();
        entry.m_BeforeExp = chara->Param()->Exp();
        entry.m_BeforeFriendship = named->FriendShip();
        entry.m_BeforeFriendshipExp = named->FriendShipExp();
        titles.insert(NamedListDB_Ext::GetTitleType(db.GetNamedListDB(), chara->Param()->NamedType()));
    }
    result.m_BeforeTitleDatas = CopyTitles(titles);

    ApplyProfileAndItems(completion);
    APIUtility::wwwToUserData(completion.managedCharacters, player.UserCharaDatas());
    APIUtility::wwwToUserData(completion.managedNamedTypes, player.UserNamedDatas());
    // A missing weapon list leaves the player's weapons as they are; one that is present replaces
    // the whole inventory, even if it is empty.
    if (completion.managedWeapons) {
        std::vector<Ref<UserWeaponData>> weapons;
        APIUtility::wwwToUserData(completion.managedWeapons, weapons);
        player.SetUserWeaponDatas(std::move(weapons));
    }
    result.m_RewardFirst = completion.rewardFirst;
    result.m_RewardGroup = completion.rewardGroup;
    result.m_RewardComp = completion.rewardComp;
    AddPresentCountFromReward();
    // -1 marks a quest without a point event result, which keeps it apart from an event that gave
    // 0 points.
    result.m_GainPoint = completion.pointEventResult ? completion.pointEventResult->playerGainedPoint : -1;
    result.m_TotalPoint = completion.pointEventResult ? completion.pointEventResult->playerTotalPoint : -1;

    result.m_AfterUserLv = profile->Lv();
    result.m_AfterUserExp = profile->Exp();
    // Worked out rather than read back, as the result screen counts the gold up to it.
    result.m_AfterGold = result.m_BeforeGold + result.m_RewardGold;
    result.m_UserNextExps =
        MasterRankDB_Ext::GetNextMaxExps(db.GetMasterRankDB(), result.m_BeforeUserLv, result.m_AfterUserLv);
    for (BattleResult::CharaData& entry : result.m_CharaDatas) {
        // Records are looked up again by id, since the lists may hold other objects after the
        // update. If the member is gone, the entry keeps its old values and its after fields stay
        // unset.
        const auto [chara, named] = entry.m_IsAvailable ? FindMember(entry.m_MngID) : std::pair{nullptr, nullptr};
        if (!chara) {
            continue;
        }
        entry.m_AfterLv = chara->Param()->Lv();
        entry.m_AfterExp = chara->Param()->Exp();
        // Taken from the two totals and not from m_RewardCharaExp, so it shows what was really
        // credited: 1500 before and 1820 after give 320. The friendship experience below is worked
        // out the same way.
        entry.m_AddExp = entry.m_AfterExp - entry.m_BeforeExp;
        entry.m_NextExps = CharacterExpDB_Ext::GetNextMaxExps(db.CharaExpDB(), entry.m_BeforeLv, entry.m_AfterLv);
        entry.m_AfterFriendship = named->FriendShip();
        entry.m_AfterFriendshipExp = named->FriendShipExp();
        entry.m_AddFriendshipExp = entry.m_AfterFriendshipExp - entry.m_BeforeFriendshipExp;
        entry.m_FriendshipNextExps = NamedFriendshipExpDB_Ext::GetNextMaxExps(
            db.GetNamedFriendshipExpDB(), entry.m_BeforeFriendship, entry.m_AfterFriendship,
            NamedListDB_Ext::GetFriendshipTableID(db.GetNamedListDB(), chara->Param()->NamedType()));
    }

    OfferManager& offers = *GameSystem::Inst()->OfferMng();
    offers.SetTitlesFromWWWType(completion.offerTitleTypes);
    offers.SetChangedToWipReachCharaIDsOnSubOffer(completion.offers, false);
    // Must follow SetTitlesFromWWWType, and uses the same set of titles as the first copy so that
    // the two lists cover the same works.
    result.m_AfterTitleDatas = CopyTitles(titles);
    result.m_IsContinuous = completion.isContinuous != 0;
    if (quest) {
        // The rank just won replaces the stored one, also a lower one.
        quest->m_ClearRank = result.m_ClearRank;
    }
    // Compares the levels noted before the update with the records after it, so it can't move
    // above the member loop.
    GameSystem::Inst()->GetCharaQuestUnlock()->CheckAndStackUnlock_CharaLvUp(result.GetBeforeLvs(),
                                                                             result.GetUserCharaDatas());
    TutorialManager& tutorial = *GameSystem::Inst()->TutorialMng();
    // Both the step and the quest have to match, so clearing some other quest doesn't move the
    // tutorial on.
    if (tutorial.GetTutoarialSeq() == eTutorialSeq::ADVPrologueIntro2Played_NextIsQuestLogSet &&
        WorkQuestID == TUTORIAL_QUEST_ID) {
        tutorial.ApplyNextTutorialSeq();
    }
    // The previous notice is dropped first. A new one needs both a title and a message; with just
    // one of them there is no notice.
    m_NoticeData.reset();
    if (!completion.questNoticeTitle.empty() && !completion.questNoticeMessage.empty()) {
        m_NoticeData = NoticeData{completion.questNoticeTitle, completion.questNoticeMessage};
    }
    if (const Ref<PointEventData> standing = GetPointEventDataFromQuestID(WorkQuestID)) {
        standing->m_ExpiredAt.reset();
    }
    const Ref<OfferQuestData> offerQuest = GetOfferQuestData(WorkQuestID);
    if (offerQuest && offerQuest->m_Category == OfferDefine::eCategory::MainRepeat) {
        tutorial.SetRequestTipsBonusCraft(true);
    }
    SetComingSoonTrigger(completion.isFirstComplete > 0, WorkQuestID);
    SetClearAnimChapter(completion.isFirstComplete > 0, WorkQuestID);
    // The lookups and triggers above need WorkQuestID, which is -1 from here on.
    ResetOnQuestLogSet();
    MissionManager& missions = *GameSystem::Inst()->MissionMng();
    const CommonLogic::MissionBattleQuestClearCondition cleared(true, true);
    missions.UnlockAction(eXlsMissionSeg::Battle, eXlsMissionBattleFuncType::QuestClear, &cleared);
    missions.ReserveGetAll(false);
    GameSystem::Inst()->FriendMng()->ClearFriendList();
}

// Reports a lost battle with rank 0 and no skill use, so nothing is read from the party.
bool QuestManager::Request_QuestFailed(const Ref<BattlePartyData>&, CompleteCallback onResponse) {
    m_OnResponse_QuestLogSet = std::move(onResponse);
    // A lost battle earns no weapon skill: the field is left out of the request.
    APIUtility::RequestWithIndicator(
        PlayerRequest::Questlogcomplete({.orderReceiveId = WorkRecvID,
                                         .state = LOG_STATE_FAILED,
                                         .clearRank = 0,
                                         .skillExps = "",
                                         .weaponSkillExps = std::nullopt,
                                         .friendUseNum = 0,
                                         .masterSkillUseNum = 0,
                                         .uniqueSkillUseNum = 0,
                                         .stepCode = 0},
                                        Bind(this, &QuestManager::OnResponse_QuestFailed)));
    return true;
}

void QuestManager::OnResponse_QuestFailed(const Ref<CorvelwwwParam>& request) {
    const auto completion = PlayerResponse::Questlogcomplete(request);
    // A defeat still brings a new profile and item list, but m_Result gets no rewards. If the
    // request fails, the Work fields are kept, so the completion can be sent again with the same
    // id.
    if (completion && completion->IsSuccess()) {
        ApplyProfileAndItems(*completion);
        if (const Ref<PointEventData> standing = GetPointEventDataFromQuestID(WorkQuestID)) {
            standing->m_ExpiredAt.reset();
        }
        ResetOnQuestLogSet();
        GameSystem::Inst()->FriendMng()->ClearFriendList();
    }
    CallCompleteCallback(request, completion);
}

// Asks to fight the same battle again and sends the save held in SaveResponse, which is not
// rebuilt here.
bool QuestManager::Request_QuestRetry(RetryCallback onResponse) {
    m_OnResponse_QuestRetry = std::move(onResponse);
    APIUtility::RequestWithIndicator(PlayerRequest::Questlogretry(
        {.orderReceiveId = WorkRecvID, .questData = SaveResponse}, Bind(this, &QuestManager::OnResponse_QuestRetry)));
    return true;
}

void QuestManager::OnResponse_QuestRetry(const Ref<CorvelwwwParam>& request) {
    const auto retry = PlayerResponse::Questlogretry(request);
    if (retry && retry->IsSuccess()) {
        APIUtility::wwwToUserData(retry->player, UserDataManager::Current().GetUserData());
        // The retry runs under a new id. Later saves and the completion have to use it, so it
        // replaces the old one before the callback can start the battle.
        WorkRecvID = retry->orderReceiveId;
    }
    bool keepsWaiting = false;
    const RetryCallback callback = m_OnResponse_QuestRetry;
    callback(request, retry, keepsWaiting);
    if (!keepsWaiting) {
        m_OnResponse_QuestRetry = {};
    }
}

// Sends the battle state in the background. A retryCount other than -1 sets the number of attempts
// and sends at once, even while another save is under way. With -1 it is a repeat, which needs
// attempts left and no save in flight. Starting with 3, three failed sends bring the counter to 0
// and further repeats return false.
bool QuestManager::Request_SaveBSD(const Ref<BattleSystemData>& bsd, int retryCount) {
    if (!GameSystem::Inst()->TutorialMng()->IsFinishedTutorialSeq()) {
        return false;
    }
    if (retryCount != -1) {
        m_SaveBSDRetryCount = retryCount;
    } else if (m_SaveBSDRetryCount < 1 || m_IsRequestingSaveBSD) {
        return false;
    }
    m_IsRequestingSaveBSD = true;
    // A repeat may pass null; the state encoded last is then sent again.
    if (bsd) {
        SaveResponse = BattleUtility::BSDToSaveResponse(*bsd);
    }
    APIUtility::Request(PlayerRequest::Questlogsave({.orderReceiveId = WorkRecvID, .questData = SaveResponse},
                                                    Bind(this, &QuestManager::OnResponse_SaveBSD)),
                        false);
    return true;
}

void QuestManager::OnResponse_SaveBSD(const Ref<CorvelwwwParam>& request) {
    // Cleared before the answer is examined, because a flag left set after a failure would block
    // all repeats.
    m_IsRequestingSaveBSD = false;
    --m_SaveBSDRetryCount;
    // A save that fails is sent again at a later turn; the player is never told.
    if (!request->IsDone() || request->IsSystemError()) {
        return;
    }
    const auto answer = ResponseCommon::Deserialize<PlayerResponseTypes::Questlogsave>(*request);
    if (answer && answer->IsSuccess()) {
        // Success uses up the remaining attempts, so the following calls with -1 send nothing.
        m_SaveBSDRetryCount = 0;
    }
}

bool QuestManager::Request_DeleteBSD(Callback<> onResponse) {
    m_OnResponse_DeleteBSD = std::move(onResponse);
    APIUtility::RequestWithIndicator(PlayerRequest::Questlogreset({}, Bind(this, &QuestManager::OnResponse_DeleteBSD)));
    return true;
}

void QuestManager::OnResponse_DeleteBSD(const Ref<CorvelwwwParam>& request) {
    const auto answer = PlayerResponse::Questlogreset(request);
    if (!APIUtility::IsSuccessElseRetry(request, answer)) {
        return;
    }
    // The reset comes before the callback, so a caller that asks IsExistSaveResponse from there
    // already gets false.
    ResetOnQuestLogSet();
    std::exchange(m_OnResponse_DeleteBSD, {})();
}

// Applies a story-only clear. It needs m_Result, which Request_QuestSuccessAdvOnly makes sure of,
// and there are no before and after values to gather since no party took part.
void QuestManager::ApplyStoryClear(const PlayerResponseTypes::Questlogcomplete& completion) {
    ApplyProfileAndItems(completion);
    m_Result->m_RewardFirst = completion.rewardFirst;
    m_Result->m_RewardGroup = completion.rewardGroup;
    m_Result->m_RewardComp = completion.rewardComp;
    m_Result->m_IsContinuous = completion.isContinuous != 0;
    AddPresentCountFromReward();

    m_NoticeData.reset();
    if (!completion.questNoticeTitle.empty() && !completion.questNoticeMessage.empty()) {
        m_NoticeData = NoticeData{completion.questNoticeTitle, completion.questNoticeMessage};
    }
    if (const Ref<PointEventData> standing = GetPointEventDataFromQuestID(WorkQuestID)) {
        standing->m_ExpiredAt.reset();
    }
    if (const Ref<QuestData> quest = GetQuestData(WorkQuestID)) {
        // A story has no performance to rate, so its clear is stored with the top rank.
        quest->m_ClearRank = QuestDefine::eClearRank::StarMax;
    }
    SetComingSoonTrigger(completion.isFirstComplete > 0, WorkQuestID);
    SetClearAnimChapter(completion.isFirstComplete > 0, WorkQuestID);
    ResetOnQuestLogSet();

    GameSystem::Inst()->MissionMng()->ReserveGetAll(false);
    GameGlobalParameter& global = *GameSystem::Inst()->GlobalParam();
    global.SetIsRequestAPIWhenEnterQuestScene(true);
    // Uses the flag noted when the request was sent. It is still readable here because
    // ResetOnQuestLogSet leaves m_Result in place.
    global.SetIsNextQuestStart(m_Result->m_IsFirstClear);
    global.SetQuestStartMode(GameGlobalParameter::eQuestStartMode::NotTop);
}

/// Weapons and furniture go to the present box.
void QuestManager::AddPresentCountFromReward() const {
    // A reference to the player's own counter, so the additions below change it directly even
    // though this method is const.
    int& presents = UserDataManager::Current().NoticePresentCount();
    for (const auto& reward : {m_Result->m_RewardFirst, m_Result->m_RewardGroup, m_Result->m_RewardComp}) {
        if (reward) {
            // The comparison adds 0 or 1 and not the amount: three copies of one weapon count as a
            // single present. A reward with both a weapon and furniture adds 2.
            presents += reward->weaponId != -1 && reward->weaponAmount > 0;
            presents += reward->roomObjectId != -1 && reward->roomObjectAmount > 0;
        }
    }
}

// Replaces the waves in dest, except when src is null, which leaves dest as it was.
void QuestManager::wwwConvert(const Ref<WWWTypes::BattleOccurEnemy>& src, CommonLogic::BattleOccurEnemy& dest) {
    if (!src) {
        return;
    }
    dest.m_Waves.clear();
    for (const auto& srcWave : src->m_Waves) {
        // A wave without an enemy list adds no entry. Three waves with the second one missing
        // become two in dest.
        if (!srcWave || !srcWave->m_Enemies) {
            continue;
        }
        auto& enemies = dest.m_Waves.emplace_back().m_Enemies;
        for (const auto& enemy : WWWTypes::Present(srcWave->m_Enemies)) {
            enemies.emplace_back(enemy->m_EnemyID, enemy->m_EnemyLv, enemy->m_DropID, enemy->m_Scale, enemy->point);
        }
    }
}

// Appends to dest without clearing it, so the caller has to pass an empty list.
void QuestManager::wwwConvert(const WWWTypes::Records<WWWTypes::BattleDropItems>& src,
                              std::vector<CommonLogic::BattleDropItems>& dest) {
    for (const auto& srcWave : WWWTypes::Present(src)) {
        auto& slots = dest.emplace_back().Items;
        // Goes over the raw slots, absent ones included, and adds the entry before the null check.
        // Slots A, null, B give three entries with the middle one empty; filtering them first
        // would hand B's drops to the second enemy.
        for (const auto& srcSlot : srcWave->Items) {
            // An absent slot keeps its place: it belongs to the enemy at the same position.
            auto& drops = slots.emplace_back().Datas;
            if (!srcSlot) {
                continue;
            }
            for (const auto& drop : WWWTypes::Present(srcSlot->Datas)) {
                drops.push_back({drop->ID, drop->Num, drop->ExtNum});
            }
        }
    }
}
