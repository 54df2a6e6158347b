#include "town/field/net/ComItemUpState.h"

#include "data/player/UserDataManager.h"
#include "net/convert/Converters.h"
#include "net/wire/Characters.h"
#include "net/wire/Items.h"
#include "net/wire/Profile.h"
#include "system/GameSystem.h"
#include "town/UserFieldCharaData.h"
#include "ui/framework/overlays/CharaUnlockWindow.h"

void ComItemUpState::AddCategory(eUpCategory fcategory, int fitemno, int64_t fnum) {
    const auto found = std::ranges::find_if(
        m_List, [&](const UpCategory& entry) { return entry.m_Category == fcategory && entry.m_No == fitemno; });
    if (found != m_List.end()) {
        found->m_Num += fnum;
        return;
    }
    m_List.push_back({fcategory, fnum, fitemno});
}

const ComItemUpState::UpCategory* ComItemUpState::SearchCategory(eUpCategory fcategory, int fitemno) const {
    const auto found = std::ranges::find_if(
        m_List, [&](const UpCategory& entry) { return entry.m_Category == fcategory && entry.m_No == fitemno; });
    return found != m_List.end() ? &*found : nullptr;
}

void ComItemUpState::CalcPlayerDataNewParam(const Ref<WWWTypes::Player>& pcompdata) {
    const Ref<WWWTypes::Player>& player = pcompdata;
    if (!player) {
        return;
    }
    const UserData& profile = *UserDataManager::Current().GetUserData();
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
    // Only the records that were there when the answer came count as old.
    const std::vector<Ref<UserItemData>> before = hub.UserItemDatas();
    for (const auto& summary : WWWTypes::Present(pcompdata)) {
        const auto record = FindFirst(before, [&](const auto& item) { return item->ItemID() == summary->id; });
        if (!record) {
            const auto added = MakeRef<UserItemData>();
            APIUtility::wwwToUserData(summary, added);
            auto list = hub.UserItemDatas();
            list.push_back(added);
            hub.SetUserItemDatas(std::move(list));
            AddCategory(eUpCategory::Item, summary->id, summary->amount);
        } else if (record->ItemNum() != summary->amount) {
            AddCategory(eUpCategory::Item, summary->id, summary->amount - record->ItemNum());
            APIUtility::wwwToUserData(summary, record);
        }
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
        AddCategory(eUpCategory::FriendShip, entry->namedType, entry->exp - record->FriendShipExp());
        const int oldLevel = record->FriendShip();
        APIUtility::wwwToUserData(entry, record);
        if (record->FriendShip() <= oldLevel) {
            continue;
        }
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
