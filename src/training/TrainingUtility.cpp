/*
 * Decides which characters may train together and what an order costs, reading the player's data
 * and the slot list without sending anything. CheckOrder turns one order into a table of failures,
 * while CheckTrainingRestart runs a batch of orders through two purses, one per currency.
 * CalcRecommendParty drops members who gain nothing or are busy, then fills the gaps from a list
 * sorted by RecommendSortComp. An id of -1 marks an empty place throughout, and people are
 * compared by named type, so two cards of one person count as the same.
 */
#include "training/TrainingUtility.h"

#include "character/tables/CharacterExpDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "system/GameSystem.h"
#include "training/TrainingManager.h"

using TrainingDefine::eCostType;
using TrainingDefine::eOrderCheck;

namespace TrainingUtility {

namespace {

using Characters = UserDataManager::Characters;

eCharaNamedType PersonOf(const Ref<UserCharacterData>& chara) {
    return chara->Param()->NamedType();
}

bool HasPerson(const Characters& members, eCharaNamedType person) {
    return std::ranges::count(members, person, PersonOf) > 0;
}

/// Pays costs in turn, and remembers what all of them come to.
struct Purse {
    explicit Purse(int64_t amount) : held(amount), left(amount) {}

    // The cost is added to `asked` even when the payment fails, so Missing covers every order
    // tried. With 100 held and costs of 80, 50 and 20, the first leaves 20, the second fails, the
    // third still passes, and Missing gives 150 - 100 = 50.
    bool TryPay(int cost) {
        asked += cost;
        if (left < cost) {
            return false;
        }
        left -= cost;
        return true;
    }

    int64_t Missing() const { return std::max<int64_t>(0, asked - held); }

    int64_t held;
    int64_t left;
    int64_t asked = 0;
};

/// Any of those who share the first one's key.
Ref<UserCharacterData> PickAmongTheFirst(const Characters& sorted) {
    // The list must be sorted and not empty: sorted[0] is read as the best, and the tied ones then
    // stand together at the front, so their number bounds the draw.
    const auto tied =
        std::ranges::count_if(sorted, [&](const auto& chara) { return RecommendSortComp(*chara, *sorted[0]) == 0; });
    return sorted[Random::Range(0, static_cast<int>(tied))];
}

} // namespace

bool CheckSameNamedTypeOtherSlot(int slotID, eCharaNamedType namedType, bool otherSlotIsOrder) {
    return std::ranges::any_of(GameSystem::Inst()->TrainingMng()->GetSlotList(), [&](const auto& slot) {
        // The slot's own id is skipped first, so a party never clashes with itself here.
        return slot->m_ID != slotID && (slot->IsOrder() || !otherSlotIsOrder) &&
               HasPerson(UserDataManager::Current().GetUserCharaDatas(slot->m_CharaMngIDs), namedType);
    });
}

OrderChecks CheckOrder(const Training::TrainingData& trainingData, int slotID,
                       const std::vector<int64_t>& charaMngIDs) {
    const UserDataManager& player = UserDataManager::Current();
    const UserData& wallet = *player.GetUserData();
    OrderChecks checks{};
    // Results are joined with |=, so one failing member is enough and a later member who passes
    // can't erase the failure.
    const auto failIf = [&](eOrderCheck check, bool hasFailed) { checks[ToInt(check)] |= hasFailed; };

    failIf(eOrderCheck::Failed_EmptyCostGold,
           trainingData.m_CostType == eCostType::Gold && wallet.IsShortOfGold(trainingData.m_Cost));
    failIf(eOrderCheck::Failed_EmptyCostMRLPoint,
           trainingData.m_CostType == eCostType::MRLPoint && wallet.IsShortOfMP(trainingData.m_Cost));
    // Empty places don't count: {5, -1, 7} gives 2. A m_CondPartyNum of -1 accepts any size, but
    // at least one member is still needed.
    const auto taken = Count(charaMngIDs) - std::ranges::count(charaMngIDs, -1);
    failIf(eOrderCheck::Failed_PartyNum,
           taken < 1 || (trainingData.m_CondPartyNum != -1 && taken != trainingData.m_CondPartyNum));

    const Characters members = player.GetUserCharaDatas(charaMngIDs);
    for (const Ref<UserCharacterData>& member : members) {
        const eCharaNamedType person = PersonOf(member);
        failIf(eOrderCheck::Failed_CharaLv, member->Param()->Lv() < trainingData.m_CondCharaLv);
        failIf(eOrderCheck::Failed_ExistSameNamedTypeOtherSlot, CheckSameNamedTypeOtherSlot(slotID, person, true));
        failIf(eOrderCheck::Failed_ExistSameNamedTypeCurrentSlot, std::ranges::count(members, person, PersonOf) > 1);
    }
    // This must come last, because it holds only if no failure was set above.
    checks[ToInt(eOrderCheck::Success)] = !Contains(checks, true);
    return checks;
}

std::vector<Training::TrainingRequestData>
CheckTrainingRestart(const std::vector<Training::TrainingRequestData>& reqDataList, int64_t& gold, int64_t& MRLPoint) {
    const UserData& wallet = *UserDataManager::Current().GetUserData();
    Purse goldPurse(wallet.Gold());
    Purse pointPurse(wallet.MRLPoint().GetPoint());
    std::vector<Training::TrainingRequestData> unpaid;
    for (const Training::TrainingRequestData& request : reqDataList) {
        const auto training = GameSystem::Inst()->TrainingMng()->GetTrainingData(request.trainingId);
        // A training that can't be found is unpaid without touching either purse. The short
        // circuit also means that only the purse of the order's own currency is charged.
        if (!training || (training->m_CostType == eCostType::Gold && !goldPurse.TryPay(training->m_Cost)) ||
            (training->m_CostType == eCostType::MRLPoint && !pointPurse.TryPay(training->m_Cost))) {
            unpaid.push_back(request);
        }
    }
    gold = goldPurse.Missing();
    MRLPoint = pointPurse.Missing();
    return unpaid;
}

std::vector<int64_t> CalcRecommendParty(int slotID, const std::vector<int64_t>& currentCharaMngIDs) {
    const UserDataManager& player = UserDataManager::Current();
    const auto isBusy = [&](const auto& chara) { return CheckSameNamedTypeOtherSlot(slotID, PersonOf(chara), true); };

    std::vector<int64_t> party = currentCharaMngIDs;
    for (int64_t& mngID : party) {
        const Ref<UserCharacterData> chara = player.GetUserCharaData(mngID);
        // An id without a character, -1 included, is passed over and stays as it is.
        if (chara && (chara->Param()->Lv() >= chara->Param()->MaxLv() || isBusy(chara))) {
            mngID = -1;
        }
    }
    if (!Contains(party, -1)) {
        ClearPartyArray(party);
    }

    Characters candidates = player.UserCharaDatas();
    std::erase_if(candidates, isBusy);
    std::ranges::stable_sort(candidates, [](const auto& l, const auto& r) { return RecommendSortComp(*l, *r) < 0; });
    // The members are read again for each place, since a pick made one step earlier must also rule
    // out that person's other cards. When the candidates run out, the remaining places stay -1.
    for (int64_t& mngID : party) {
        const Characters members = player.GetUserCharaDatas(party);
        std::erase_if(candidates, [&](const auto& chara) { return HasPerson(members, PersonOf(chara)); });
        if (mngID == -1 && !candidates.empty()) {
            mngID = PickAmongTheFirst(candidates)->MngID();
        }
    }
    return party;
}

void ClearPartyArray(std::vector<int64_t>& mngIDs) {
    std::ranges::fill(mngIDs, -1);
}

int64_t GetRecommendSortKey(const UserCharacterData& userCharaData) {
    const CharacterParam& chara = *userCharaData.Param();
    // With a total of 1000 up to the highest level and 400 gained, the key is 600.
    return CharacterExpDB_Ext::GetTotalMaxExp(DatabaseManager::Current().CharaExpDB(), 1, chara.MaxLv() - 1) -
           chara.Exp();
}

int RecommendSortComp(const UserCharacterData& l, const UserCharacterData& r) {
    const int64_t ahead = GetRecommendSortKey(l) - GetRecommendSortKey(r);
    // Only the sign is returned, so the 64-bit difference is never cut down to int. Keys 500 and
    // 200 give 300 and so -1, which puts the one who lacks more in front.
    return (ahead < 0) - (ahead > 0);
}

} // namespace TrainingUtility
