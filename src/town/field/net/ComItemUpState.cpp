/*
 * Compares an answer with the player's local records and keeps the differences in one list, a
 * single entry for each category and number. The player part only reads the profile, so it has to
 * run before the answer's player is copied in; afterwards it would find no difference. The item
 * and friendship parts take the difference first and then write the new values into the records
 * themselves.
 */
#include "town/field/net/ComItemUpState.h"

#include "data/player/UserDataManager.h"
#include "goals/OfferManager.h"
#include "net/convert/Converters.h"
#include "net/wire/Characters.h"
#include "net/wire/Items.h"
#include "net/wire/Profile.h"
#include "system/GameSystem.h"
#include "town/UserFieldCharaData.h"
#include "ui/framework/overlays/CharaUnlockWindow.h"

void ComItemUpState::AddCategory(eUpCategory fcategory, int fitemno, int64_t fnum) {
    // The list's present size is the index that the new entry is about to get, so the push below
    // must follow for the map and the list to stay in step. A known key leaves the map alone and
    // adds up: 50 gold and then 30 gives one entry of 80.
    const auto [place, isNew] = m_Places.try_emplace(std::pair(fcategory, fitemno), m_List.size());
    if (!isNew) {
        m_List[place->second].m_Num += fnum;
        return;
    }
    m_List.push_back({fcategory, fnum, fitemno});
}

const ComItemUpState::UpCategory* ComItemUpState::SearchCategory(eUpCategory fcategory, int fitemno) const {
    const auto place = m_Places.find(std::pair(fcategory, fitemno));
    // The pointer leads into the list, so it holds only until the next AddCategory, which may move
    // the entries.
    return place != m_Places.end() ? &m_List[place->second] : nullptr;
}

void ComItemUpState::CalcPlayerDataNewParam(const Ref<WWWTypes::Player>& pcompdata) {
    const Ref<WWWTypes::Player>& player = pcompdata;
    if (!player) {
        return;
    }
    const UserData& profile = *UserDataManager::Current().GetUserData();
    // Differences carry a sign: 500 gold in the profile against 450 in the answer gives -50. Equal
    // values make no entry.
    if (player->gold != profile.Gold()) {
        AddCategory(eUpCategory::Money, 0, player->gold - profile.Gold());
    }
    if (player->mirelo != profile.MRLPoint().GetPoint()) {
        AddCategory(eUpCategory::Point, 0, static_cast<int32_t>(player->mirelo) - profile.MRLPoint().GetPoint());
    }
    if (player->stamina != profile.Stamina().GetValue()) {
        AddCategory(eUpCategory::Stamina, 0, static_cast<int32_t>(player->stamina) - profile.Stamina().GetValue());
    }
}

void ComItemUpState::CalcPlayerItemNewParam(const WWWTypes::Records<WWWTypes::PlayerItemSummary>& pcompdata) {
    UserDataManager& hub = UserDataManager::Current();
    // Only the records that were there when the answer came count as old: the first of each item, taken once, since
    // an answer may list thousands of items and a search for each would cost the frame the square of the count.
    std::unordered_map<int, Ref<UserItemData>> before;
    for (const auto& item : hub.UserItemDatas()) {
        // The map shares the record with the player's list, so writing through it below changes
        // the player's own item.
        before.emplace(item->ItemID(), item);
    }
    for (const auto& summary : WWWTypes::Present(pcompdata)) {
        const auto found = before.find(summary->id);
        if (found == before.end()) {
            const auto& added = hub.UserItemDatas().emplace_back(MakeRef<UserItemData>());
            added->SetItemID(summary->id);
            added->SetItemNum(summary->amount);
            // A new item counts from zero, so its whole amount is the gain.
            AddCategory(eUpCategory::Item, summary->id, summary->amount);
        } else if (const Ref<UserItemData>& record = found->second; record->ItemNum() != summary->amount) {
            // Taken before the amount is overwritten below: 3 held and 5 in the answer gives 2.
            AddCategory(eUpCategory::Item, summary->id, summary->amount - record->ItemNum());
            record->SetItemID(summary->id);
            record->SetItemNum(summary->amount);
        }
    }
    // The sub offers' badge once for the whole list, as the list's converter counts it, so that it sees every item
    // that came, the last one added included.
    if (const auto game = GameSystem::Inst(); game && game->OfferMng()) {
        hub.UpdateSubOfferCount(game->OfferMng()->GetTitles());
    }
}

void ComItemUpState::CalcNamedFriendShipNewParam(const WWWTypes::Records<WWWTypes::PlayerNamedType>& pcompdata) {
    UserDataManager& hub = UserDataManager::Current();
    for (const auto& entry : WWWTypes::Present(pcompdata)) {
        const auto namedType = static_cast<eCharaNamedType>(entry->namedType);
        const auto record = hub.GetUserNamedData(namedType);
        if (!record || (entry->level == record->FriendShip() && entry->exp == record->FriendShipExp())) {
            continue;
        }
        // Measured while the record still holds the old experience. A changed level with equal
        // experience still makes an entry, of 0.
        AddCategory(eUpCategory::FriendShip, entry->namedType, entry->exp - record->FriendShipExp());
        // Kept because the copy on the next line replaces the record's level.
        const int oldLevel = record->FriendShip();
        APIUtility::wwwToUserData(entry, record);
        if (record->FriendShip() <= oldLevel) {
            continue;
        }
        // A place holding -1 has no character. The first one found with this named type gets the
        // notice and ends the search, so a gain queues at most one.
        for (const int64_t mngID : hub.UserFieldChara()->GetRoomInCharaManageID()) {
            const auto character = mngID == -1 ? nullptr : hub.GetUserCharaData(mngID);
            if (character && character->Param()->NamedType() == namedType) {
                const auto game = GameSystem::Inst();
                if (game && game->GetCharaUnlockWindow()) {
                    game->GetCharaUnlockWindow()->AddPopParam(character->Param()->CharaID(), oldLevel,
                                                              record->FriendShip());
                }
                break;
            }
        }
    }
}
