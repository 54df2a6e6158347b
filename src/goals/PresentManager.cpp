/*
 * Loads the present box and the receipt history, receives presents, and keeps both lists and the
 * notice count in step. Box and history answers are converted while they are read, and their
 * handlers just move the finished lists in. A receipt looks its ids up in the held box, holds back
 * presents that would pass a limit and sends the rest; its answer updates the player's data, then
 * moves the granted presents from the box to the history. The box must therefore be loaded before
 * a receipt, since ids that it lacks are dropped.
 */
#include "goals/PresentManager.h"

#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "goals/OfferManager.h"
#include "net/APIUtility.h"
#include "net/ResponseCommon.h"
#include "net/convert/Converters.h"
#include "net/endpoints/PresentEndpoints.h"
#include "room/UserRoomObjectData.h"
#include "room/tables/RoomObjectListDB.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"

namespace {

using eErrorReason = PresentManager::eErrorReason;

/// What the player would hold after the presents admitted so far.
class Holdings {
public:
    /// Counts the present in, or tells which limit it would pass.
    eErrorReason Admit(const PresentData& present) {
        // Weapons, points and room objects are the kinds with a limit here; a present of another
        // kind is admitted without being counted.
        switch (present.m_Type) {
        case ePresentType::Weapon:
            return Add(m_WeaponNum, present.m_Amount, m_Profile.WeaponLimit(), eErrorReason::WeaponOver);
        case ePresentType::MRLPoint:
            return Add(m_Points, present.m_Amount, m_Profile.MRLPoint().GetLimit(), eErrorReason::MPOver);
        case ePresentType::RoomObject: return AdmitRoomObject(present.m_ID, present.m_Amount);
        default: return eErrorReason::None;
        }
    }

private:
    static eErrorReason Add(int64_t& held, int amount, int64_t limit, eErrorReason overLimit) {
        // Reaching the limit exactly is allowed. With 98 held and a limit of 100, an amount of 5
        // is refused and leaves the count at 98, so a later present of 2 still fits and brings it
        // to 100.
        if (held + amount > limit) {
            return overLimit;
        }
        held += amount;
        return eErrorReason::None;
    }

    eErrorReason AdmitRoomObject(int accessKey, int amount) {
        // An object that this version does not know has no maximum of its own.
        if (const RoomObjectListDB_Param* row = DatabaseManager::Current().GetRoomObjectListDB().Find(accessKey)) {
            const Ref<UserRoomObjectData> owned = m_Player.GetUserRoomObjData(row->m_Category, row->m_ID);
            // The object's own maximum is tested first, over what is owned plus what this receipt
            // has already admitted. With a maximum of 5, 3 owned and 1 admitted, an amount of 1
            // passes and an amount of 2 gives RoomObjOver.
            if ((owned ? owned->HaveNum() : 0) + m_AdmittedRoomObjects[accessKey] + amount > row->m_MaxNum) {
                return eErrorReason::RoomObjOver;
            }
        }
        const eErrorReason reason =
            Add(m_StoredNum, amount, m_Profile.RoomObjectLimit(), eErrorReason::RoomObjRemainOver);
        // Counted only once the storage limit has passed as well; otherwise a present that is held
        // back would use up its object's allowance for the ones after it.
        if (reason == eErrorReason::None) {
            m_AdmittedRoomObjects[accessKey] += amount;
        }
        return reason;
    }

    // The order of these members matters: they are initialised from top to bottom, and the later
    // ones read m_Player and m_Profile. The counts are taken once, on construction, so a Holdings
    // serves a single receipt.
    const UserDataManager& m_Player = UserDataManager::Current();
    const UserData& m_Profile = *m_Player.GetUserData();
    int64_t m_Points = m_Profile.MRLPoint().GetPoint();
    int64_t m_WeaponNum = Count(m_Player.UserWeaponDatas());
    int64_t m_StoredNum = m_Player.GetUserRoomObjRemainNum();
    std::unordered_map<int, int64_t> m_AdmittedRoomObjects;
};

/// "item id:amount". Anything else names no item.
void ReadAltItem(const std::string& options, PresentData& dest) {
    // The options of most presents are empty, and a box may hold a great many.
    if (options.empty()) {
        dest.m_AltItemID = -1;
        dest.m_AltItemAmount = 0;
        return;
    }
    const std::vector<std::string> parts = Strings::Split(options, ':');
    const std::optional<int> itemID = Strings::ParseInt(ElementOrZero(parts, 0));
    const std::optional<int> amount = Strings::ParseInt(ElementOrZero(parts, 1));
    // Both halves must parse, or neither is used: "12:3" gives item 12 with amount 3, while "12:x"
    // gives -1 and 0, the same values as for empty options.
    dest.m_AltItemID = itemID && amount ? *itemID : -1;
    dest.m_AltItemAmount = itemID && amount ? *amount : 0;
}

PresentManager::Presents ToPresents(const WWWTypes::Records<WWWTypes::PlayerPresent>& src, bool isHistory) {
    // The entries that are not null, walked where they are rather than copied first, all made in one block: a box may
    // hold a great many, and the frame that takes a new one lets the one before go.
    const auto sent = std::ranges::count_if(src, [](const Ref<WWWTypes::PlayerPresent>& present) { return !!present; });
    // The block gets its final size at once because the Refs below point into it; if it grew, its
    // elements would move and those pointers would dangle.
    const auto block = std::make_shared<std::vector<PresentData>>(static_cast<size_t>(sent));
    PresentManager::Presents presents;
    presents.reserve(block->size());
    PresentData* next = block->data();
    for (const Ref<WWWTypes::PlayerPresent>& present : src) {
        if (present) {
            PresentManager::wwwConvert(*present, *next, isHistory);
            // Each Ref points at its own element but shares ownership of the whole block, so a
            // screen that holds one present keeps the entire block alive.
            presents.emplace_back(std::shared_ptr<PresentData>(block, next++));
        }
    }
    return presents;
}

/// The box's and the history's answers have their presents made as they are read, on the worker that reads them: the
/// frame that takes the answer only takes the list.
template <class Response, auto Member, bool IsHistory>
void Prepare(CommonResponse& record) {
    // The cast holds only because each registration below pairs this function with the static type
    // of the same Response.
    Response& response = static_cast<Response&>(record);
    response.ready = ToPresents(response.*Member, IsHistory);
}

// The constant exists for its initialiser, which registers both converters while the program's
// statics are set up. Because of the &&, the second is registered only if the first returns true.
const bool PREPARED_AS_READ =
    ResponseCommon::PrepareAsRead(
        PlayerResponseTypes::Presentgetall::StaticType(),
        &Prepare<PlayerResponseTypes::Presentgetall, &PlayerResponseTypes::Presentgetall::presents, false>) &&
    ResponseCommon::PrepareAsRead(
        PlayerResponseTypes::Presentreceived::StaticType(),
        &Prepare<PlayerResponseTypes::Presentreceived, &PlayerResponseTypes::Presentreceived::received, true>);

// The entries are read without a null test, as ToPresents leaves null ones out of the lists.
Ref<PresentData> FindPresent(const PresentManager::Presents& presents, int64_t mngID) {
    return FindFirst(presents, [&](const Ref<PresentData>& present) { return present->m_MngID == mngID; });
}

void ApplyGrants(const PlayerResponseTypes::Presentget& response) {
    UserDataManager& player = UserDataManager::Current();
    // First, while the characters are as they were.
    APIUtility::wwwToUserData(response.arousalResults, player.UserArousalResultDatas());
    APIUtility::wwwToUserData(response.player, player.GetUserData());
    APIUtility::wwwToUserData(response.managedCharacters, player.UserCharaDatas());
    APIUtility::wwwToUserData(response.managedNamedTypes, player.UserNamedDatas());
    APIUtility::wwwToUserData(response.itemSummary, player.UserItemDatas());
    APIUtility::wwwToUserData(response.managedWeapons, player.UserWeaponDatas());
    APIUtility::wwwToUserData(response.managedMasterOrbs, player.UserMasterOrbDatas());
    APIUtility::AddNewRoomObj(response.managedRoomObjects);
    OfferManager& offers = *GameSystem::Inst()->OfferMng();
    offers.SetTitlesFromWWWType(response.offerTitleTypes);
    // With the check off, each sub offer in the answer that has reached its goal is noted, whether
    // or not it was held. The held offers are not replaced here.
    offers.SetChangedToWipReachCharaIDsOnSubOffer(response.offers, false);
}

// Asked once when a receipt is sent, to choose the step code, and again when it is answered, to
// move the tutorial on.
bool IsTutorialPresent() {
    return GameSystem::Inst()->TutorialMng()->GetTutoarialSeq() == eTutorialSeq::SignupComplete_NextIsPresentGet;
}

} // namespace

int PresentData::CompareTo(const PresentData& other) const {
    if (m_CreatedDate != other.m_CreatedDate) {
        // A negative result puts this present first, so newer ones lead.
        return m_CreatedDate > other.m_CreatedDate ? -1 : 1;
    }
    // Among equal dates the higher id leads: 7 against 5 gives 0 - 1 = -1. Comparing instead of
    // subtracting the ids keeps a 64-bit difference from being cut down to an int.
    return (m_MngID < other.m_MngID) - (m_MngID > other.m_MngID);
}

void PresentManager::wwwConvert(const WWWTypes::PlayerPresent& src, PresentData& dest, bool isHistory) {
    dest.m_MngID = src.managedPresentId;
    dest.m_Title = src.title;
    dest.m_Message = src.message;
    // m_Date depends on the list: the receipt time in the history, the deadline in the box.
    dest.m_Date = isHistory ? src.receivedAt : src.deadlineAt;
    dest.m_CreatedDate = src.createdAt;
    dest.m_ReceivedDate = src.receivedAt;
    dest.m_Type = static_cast<ePresentType>(src.type);
    dest.m_ID = src.objectId;
    dest.m_Amount = src.amount;
    // Despite its name, the server sets the flag on a present that has no deadline.
    dest.m_IsIndefinitePeriod = src.deadlineFlag;
    ReadAltItem(src.options, dest);
}

PresentManager::Presents PresentManager::GetPresentList(ePresentType presentType) const {
    // None stands for no filter. Either way the caller gets its own list, whose records are shared
    // with the box.
    if (presentType == ePresentType::None) {
        return m_PresentList;
    }
    Presents presents;
    std::ranges::copy_if(m_PresentList, std::back_inserter(presents),
                         [&](const Ref<PresentData>& present) { return present->m_Type == presentType; });
    return presents;
}

Ref<PresentData> PresentManager::GetPresentData(int64_t mngID) const {
    return FindPresent(m_PresentList, mngID);
}

PresentManager::Presents PresentManager::GetPresentDataList(const std::vector<int64_t>& mngIDs) const {
    // A search of the box for each would cost a receipt of many a long frame: a box may hold a great many.
    std::unordered_map<int64_t, Ref<PresentData>> firsts;
    for (const int64_t mngID : mngIDs) {
        // A repeated id takes one entry, so `left` below counts distinct ids and the walk can stop
        // as soon as each has been found.
        firsts.emplace(mngID, nullptr);
    }
    size_t left = firsts.size();
    for (auto present = m_PresentList.begin(); left > 0 && present != m_PresentList.end(); ++present) {
        const auto wanted = firsts.find((*present)->m_MngID);
        // The first entry of an id wins, as in FindPresent. The null test also keeps a second
        // entry from lowering `left` again, which would end the walk too early.
        if (wanted != firsts.end() && !wanted->second) {
            wanted->second = *present;
            --left;
        }
    }
    Presents presents;
    presents.reserve(mngIDs.size());
    for (const int64_t mngID : mngIDs) {
        // The result runs parallel to mngIDs, with null for an id that is not in the box: asking
        // for 5, 9, 5 without a 9 gives present 5, null, present 5.
        presents.push_back(firsts.at(mngID));
    }
    return presents;
}

Ref<PresentData> PresentManager::GetHistoryData(int64_t mngID) const {
    return FindPresent(m_HistoryList, mngID);
}

bool PresentManager::Request_GetPresentList(Callback<bool> onResponse) {
    m_OnResponse_GetPresentList = std::move(onResponse);
    APIUtility::RequestWithIndicator(
        PlayerRequest::Presentgetall({}, Bind(this, &PresentManager::OnResponse_GetPresentList)));
    return true;
}

void PresentManager::OnResponse_GetPresentList(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Presentgetall(wwwParam);
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    // The list was already built by Prepare when the answer was read; moving it out leaves nothing
    // to convert in this frame.
    m_PresentList = std::move(response->ready);
    // A full load sets the count outright to the size of the box, whereas a receipt only lowers
    // it.
    UserDataManager::Current().SetNoticePresentCount(Count(m_PresentList));
    std::exchange(m_OnResponse_GetPresentList, {})(false);
}

bool PresentManager::Request_GetPresentReceived(Callback<bool> onResponse) {
    m_OnResponce_GetPresentReceived = std::move(onResponse);
    APIUtility::RequestWithIndicator(
        PlayerRequest::Presentreceived({}, Bind(this, &PresentManager::OnResponse_GetPresentReceived)));
    return true;
}

void PresentManager::OnResponse_GetPresentReceived(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Presentreceived(wwwParam);
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    m_HistoryList = std::move(response->ready);
    std::exchange(m_OnResponce_GetPresentReceived, {})(false);
}

bool PresentManager::Request_Get(std::vector<int64_t> presentMngIDs, Callback<eGetResult> onResponse) {
    // Rewrites the ids to those that may be sent, which is why they are taken by value. The
    // presents held back replace those of the previous receipt.
    m_ReceiveErrorList = RemoveReceiveError(presentMngIDs);
    // With nothing left to send, the callback runs before this function returns, and with Success
    // even if presents were held back; the error list tells the two apart. The last receipt's
    // presents are cleared so that they are not taken for this one's.
    if (presentMngIDs.empty()) {
        m_GotPresentList.clear();
        onResponse(eGetResult::Success);
        return true;
    }
    m_OnResponse_Get = std::move(onResponse);
    const int stepCode = IsTutorialPresent() ? ToInt(eTutorialSeq::PresentGot_NextIsADVGachaPrevPlay) : 0;
    APIUtility::RequestWithIndicator(
        PlayerRequest::Presentget({.managedPresentId = APIUtility::ArrayToStr(presentMngIDs), .stepCode = stepCode},
                                  Bind(this, &PresentManager::OnResponse_Get)));
    return true;
}

std::vector<PresentManager::ReceiveError>
PresentManager::RemoveReceiveError(std::vector<int64_t>& presentMngIDs) const {
    Holdings holdings;
    std::vector<ReceiveError> heldBack;
    // The ids serve as input and output, so the presents have to be looked up before the list is
    // cleared.
    const Presents presents = GetPresentDataList(presentMngIDs);
    presentMngIDs.clear();
    for (const Ref<PresentData>& present : presents) {
        // An id that is not in the box is neither sent nor reported as held back.
        if (!present) {
            continue;
        }
        // Presents are judged in the order asked for, each on top of those admitted before it.
        // With space for one weapon, the first of two single weapons is sent and the second is
        // held back as WeaponOver.
        if (const eErrorReason reason = holdings.Admit(*present); reason != eErrorReason::None) {
            heldBack.push_back({present, reason});
        } else {
            presentMngIDs.push_back(present->m_MngID);
        }
    }
    return heldBack;
}

void PresentManager::OnResponse_Get(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Presentget(wwwParam);
    // An expired present is reported to the caller as a result of its own, ahead of the general
    // check, and the box, the history and the player's data stay as they were.
    if (response && response->GetResult() == WWWTypes::ResultCode::PRESENT_OUT_OF_PERIOD) {
        std::exchange(m_OnResponse_Get, {})(eGetResult::OutOfPeriod);
        return;
    }
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    ApplyGrants(*response);
    MoveToHistory(*response);
    if (IsTutorialPresent()) {
        GameSystem::Inst()->TutorialMng()->ApplyNextTutorialSeq();
    }
    // The caller runs after the lists, the player's data and the tutorial step have moved on, so
    // it sees the finished state.
    std::exchange(m_OnResponse_Get, {})(eGetResult::Success);
}

void PresentManager::MoveToHistory(const PlayerResponseTypes::Presentget& response) {
    // This answer has no converter registered to run as it is read, so its presents are made here,
    // dated by their receipt.
    m_GotPresentList = ToPresents(response.received, true);
    // Each granted present takes the first box entry of its id, in one pass over the box: a receipt names any number.
    std::unordered_map<int64_t, int> granted;
    for (const Ref<PresentData>& present : m_GotPresentList) {
        ++granted[present->m_MngID];
    }
    std::erase_if(m_PresentList, [&](const Ref<PresentData>& present) {
        const auto left = granted.find(present->m_MngID);
        // The counter is lowered with each match. For an id granted once, the first entry sees 1
        // and is erased, and a second entry sees 0 and stays. It is captured by reference, so the
        // count carries over from one entry to the next.
        return left != granted.end() && left->second-- > 0;
    });
    // The reverse iterators put the last present received at the very front: A, B, C are stored as
    // C, B, A ahead of the older history.
    m_HistoryList.insert(m_HistoryList.begin(), m_GotPresentList.rbegin(), m_GotPresentList.rend());
    UserDataManager& player = UserDataManager::Current();
    // The count is lowered by what was received and stops at 0: a count of 3 with 5 received gives
    // 0, not -2.
    player.SetNoticePresentCount(std::max(player.NoticePresentCount() - Count(m_GotPresentList), 0));
}
