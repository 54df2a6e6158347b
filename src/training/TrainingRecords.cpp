/*
 * Works out the state of a slot's order, records what a completion did to each party member, and
 * converts between these records and their wire forms. A slot's timing follows from its order
 * time, the training's length and the server's clock. A member's result is made in two halves,
 * Before and TakeAfter, which read the player's current data and so depend on being called on
 * either side of its replacement.
 */
#include "training/TrainingRecords.h"

#include "character/tables/CharacterExpDB.h"
#include "character/tables/NamedFriendshipExpDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "net/wire/Training.h"
#include "system/GameSystem.h"

namespace Training {

namespace {

/// The hours run on beyond a day.
std::string ToClockText(TimeSpan span) {
    // Uses the total hours, not the hours within the day: 1500 minutes become "25:00:00".
    return Format("{0:00}:{1:00}:{2:00}", TruncToInt(span.TotalHours()), span.Minutes(), span.Seconds());
}

// An order placed at 10:00 with 90 minutes to run ends at 11:30. This has meaning just for a slot
// with an order.
DateTime EndOf(const SlotData& slot) {
    return slot.m_OrderAt.AddMinutes(slot.m_TrainingData.m_ClearMinute);
}

/// Both are there, or neither.
std::pair<Ref<CharacterParam>, Ref<UserNamedData>> FindMember(int64_t mngID) {
    const UserDataManager& player = UserDataManager::Current();
    const Ref<UserCharacterData> chara = player.GetUserCharaData(mngID);
    const Ref<UserNamedData> named = chara ? player.GetUserNamedData(chara->Param()->NamedType()) : nullptr;
    // A character without friendship data counts as missing, so callers need to test just one of
    // the pair.
    return {named ? chara->Param() : nullptr, named};
}

} // namespace

std::string TrainingData::GetClearTimeToString() const {
    return ToClockText(TimeSpan::FromMinutes(m_ClearMinute));
}

bool SlotData::IsPreComplete() const {
    // The comparison is strict: at the exact end time the order is not yet complete, though
    // nothing remains.
    return IsOrder() && GameSystem::Inst()->ServerTime() > EndOf(*this);
}

TimeSpan SlotData::GetRemainAt() const {
    // A free slot and a finished one give an empty span, so the time past the end is not shown as
    // a negative one.
    return !IsOrder() || IsPreComplete() ? TimeSpan() : EndOf(*this) - GameSystem::Inst()->ServerTime();
}

std::string SlotData::GetRemainAtToString() const {
    return ToClockText(GetRemainAt());
}

bool SlotData::checkTrainingMember(int64_t mngID) const {
    const UserDataManager& player = UserDataManager::Current();
    // IsOrder matters because a free slot can hold a party that is still being edited, and that
    // does not count as training.
    const Ref<UserCharacterData> chara = mngID >= 0 && IsOrder() ? player.GetUserCharaData(mngID) : nullptr;
    return chara && std::ranges::any_of(player.GetUserCharaDatas(m_CharaMngIDs), [&](const auto& member) {
               return member->Param()->NamedType() == chara->Param()->NamedType();
           });
}

Ref<WWWTypes::TrainingOrderParam> TrainingRequestData::ConvertData() const {
    // The braces fill the fields by position, so these values must keep the order in which the
    // wire struct declares them.
    return MakeRef<WWWTypes::TrainingOrderParam>(WWWTypes::TrainingOrderParam{slotId, trainingId, managedCharacterIds});
}

Ref<WWWTypes::TrainingCompleteParam> TrainingCompleteData::ConvertData() const {
    return MakeRef<WWWTypes::TrainingCompleteParam>(WWWTypes::TrainingCompleteParam{orderId, skipGem});
}

// A member who cannot be found still gets a record, with m_IsAvailable false and an ID of -1, so
// the records keep the places of the party.
OrderResult::CharaData OrderResult::CharaData::Before(int64_t mngID) {
    CharaData member;
    if (const auto [chara, named] = FindMember(mngID); chara) {
        member.m_IsAvailable = true;
        member.m_MngID = mngID;
        member.m_BeforeLv = chara->Lv();
        member.m_BeforeExp = chara->Exp();
        member.m_BeforeFriendship = named->FriendShip();
        member.m_BeforeFriendshipExp = named->FriendShipExp();
    }
    return member;
}

void OrderResult::CharaData::TakeAfter() {
    const auto [chara, named] = FindMember(m_MngID);
    if (!m_IsAvailable || !chara) {
        return;
    }
    const DatabaseManager& db = DatabaseManager::Current();
    m_AfterLv = chara->Lv();
    m_AfterExp = chara->Exp();
    // The gain is the difference between the two readings, not the reward's own figure: 1200
    // before and 1500 after give 300.
    m_AddExp = m_AfterExp - m_BeforeExp;
    m_NextExps = CharacterExpDB_Ext::GetNextMaxExps(db.CharaExpDB(), m_BeforeLv, m_AfterLv);
    m_AfterFriendship = named->FriendShip();
    m_AfterFriendshipExp = named->FriendShipExp();
    m_AddFriendshipExp = m_AfterFriendshipExp - m_BeforeFriendshipExp;
    // The friendship steps come from a table chosen by the character's named type, so two members
    // with the same levels can have different steps.
    m_FriendshipNextExps = NamedFriendshipExpDB_Ext::GetNextMaxExps(
        db.GetNamedFriendshipExpDB(), m_BeforeFriendship, m_AfterFriendship,
        NamedListDB_Ext::GetFriendshipTableID(db.GetNamedListDB(), chara->NamedType()));
}

std::vector<int> OrderResult::GetBeforeLvs() const {
    std::vector<int> levels;
    for (const CharaData& member : m_CharaDatas) {
        // A level of 0 marks a record that Before could not fill.
        if (member.m_BeforeLv > 0) {
            levels.push_back(member.m_BeforeLv);
        }
    }
    return levels;
}

std::vector<Ref<UserCharacterData>> OrderResult::GetUserCharaDatas() const {
    std::vector<int64_t> mngIDs;
    std::ranges::transform(m_CharaDatas, std::back_inserter(mngIDs), &CharaData::m_MngID);
    return UserDataManager::Current().GetUserCharaDatas(mngIDs);
}

TrainingData wwwConvert(const WWWTypes::TrainingInfo& src) {
    TrainingData training;
    training.m_TrainingID = src.trainingId;
    training.m_TrainingName = src.name;
    training.m_Category = src.category;
    training.m_OpenRank = src.openRank;
    training.m_LimitNum = src.limitNum;
    training.m_OrderdNum = src.num;
    // The number is cast as it is: 0 is Gold and 1 is MRLPoint. The reward currency below works
    // alike.
    training.m_CostType = static_cast<TrainingDefine::eCostType>(src.costType);
    training.m_Cost = src.cost;
    training.m_ClearMinute = src.clearTime;
    training.m_SkipGem = src.skipGem;
    training.m_CondCharaLv = src.condCharaLv;
    training.m_CondPartyNum = src.condPartyNum;
    training.m_RewardCharaExp = src.rewardCharaExp;
    training.m_RewardFriendship = src.rewardFriendship;
    training.m_RewardCurrencyType = static_cast<TrainingDefine::eRewardCurrencyType>(src.rewardCurrencyType);
    training.m_RewardCurrencyAmount = src.rewardCurrencyAmount;
    training.m_IsClear = src.clear == 1;
    for (const auto& reward : WWWTypes::Present(src.rewards)) {
        training.m_RewardItems.push_back({reward->itemId, reward->rareDisp == 1});
    }
    return training;
}

// Leaves m_scrlPosBuf at its defaults, as the wire form has no such data; the manager carries the
// last training over itself.
SlotData wwwConvert(const WWWTypes::TrainingSlotInfo& src) {
    SlotData slot;
    slot.m_ID = src.slotId;
    slot.m_IsOpen = src.openState == 1;
    slot.m_NeedPlayerLv = src.needRank;
    slot.m_OrderMngID = src.orderId;
    slot.m_OrderAt = src.orderAt;
    // A missing party becomes five empty places, while one that is there is taken at its own
    // length.
    slot.m_CharaMngIDs =
        src.managedCharacterIds ? src.managedCharacterIds.Items() : std::vector<int64_t>(SLOT_CHARA_MAX, -1);
    // Without a training the slot keeps a default one, whose ID is -1.
    if (src.trainingData) {
        slot.m_TrainingData = wwwConvert(*src.trainingData);
    }
    return slot;
}

} // namespace Training
