/*
 * Copies the records of server answers into the player's data objects. The overloads for single
 * records map the fields and look up or compute what depends on the master tables. Most list
 * overloads go through Refill, which makes a new object for each entry and hands it to the
 * matching single overload; the named types, items, favorites and arousal results have loops of
 * their own. Overloads without a destination pass their records to WWWComUtil. Converting the
 * player or items also reaches into GameSystem, for the stamina notification and the sub offer
 * count.
 */
#include "net/convert/Converters.h"

#include "character/CharacterUtility.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedFriendshipExpDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserSupportData.h"
#include "goals/OfferManager.h"
#include "growth/EditUtility.h"
#include "net/convert/WWWComUtil.h"
#include "net/wire/Abilities.h"
#include "net/wire/Characters.h"
#include "net/wire/Items.h"
#include "net/wire/Parties.h"
#include "net/wire/Profile.h"
#include "net/wire/Rooms.h"
#include "net/wire/Weapons.h"
#include "room/UserRoomObjectData.h"
#include "system/GameSystem.h"
#include "system/NotificationController.h"

namespace APIUtility {
namespace {

// The types Wire and User choose which wwwToUserData runs, so a new kind of list needs an overload
// for its single record, declared ahead of this template.
template <class Wire, class User>
void Refill(const WWWTypes::Records<Wire>& src, std::vector<Ref<User>>& dest) {
    // This test has to come before the clear, or an omitted array would wipe the list.
    if (!src) {
        return;
    }
    dest.clear();
    for (const Ref<Wire>& entry : WWWTypes::Present(src)) {
        wwwToUserData(entry, dest.emplace_back(MakeRef<User>()));
    }
}

// Makes the parameter object only when there is none, so converting into the same record again
// updates the existing object in place.
template <class Param>
Param& Ensure(Ref<Param>& param) {
    if (!param) {
        param = MakeRef<Param>();
    }
    return *param;
}

void CopyWallet(const WWWTypes::Player& src, UserData& dest) {
    dest.SetGold(src.gold);
    dest.SetUnlimitedGem(src.unlimitedGem);
    dest.SetLimitedGem(src.limitedGem);
    dest.SetLotteryTicket(src.lotteryTicket);
    dest.MRLPoint().SetPoint(src.mirelo);
    dest.MRLPoint().SetLimit(src.mireloLimit);
}

void CopyLimits(const WWWTypes::Player& src, UserData& dest) {
    dest.SetPartyCost(src.partyCost);
    dest.SetWeaponLimit(src.weaponLimit);
    dest.SetWeaponLimitCount(src.weaponLimitCount);
    dest.SetFacilityLimit(src.facilityLimit);
    dest.SetFacilityLimitCount(src.facilityLimitCount);
    dest.SetRoomObjectLimit(src.roomObjectLimit);
    dest.SetRoomObjectLimitCount(src.roomObjectLimitCount);
    dest.SetCharacterLimit(src.characterLimit);
    dest.SetItemLimit(src.itemLimit);
    dest.SetFriendLimit(src.friendLimit);
    dest.SetSupportLimit(src.supportLimit);
}

void CopyStamina(const WWWTypes::Player& src, UserStamina& dest) {
    // The maximum goes in before the value, and the value is passed with isMaxLimit off, asking
    // for no cut at that maximum.
    dest.SetValueMax(src.staminaMax);
    dest.SetValue(src.stamina, /*isMaxLimit=*/false);
    dest.SetRemainSecMax(static_cast<float>(src.recastTimeMax));
    dest.SetRemainSec(static_cast<float>(src.recastTime));
}

/// The answer has levels for the unique skill and two class skills; the card's row says which skills those are.
void LearnSkills(const WWWTypes::PlayerCharacter& src, CharacterParam& param) {
    constexpr bool USED_WHEN_CONFUSED = true;
    // The row is found through the card ID inside `param`, so SetupCharacterParam must have filled
    // it before this function is called.
    const auto& row = CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), param.CharaID());
    param.SetUniqueSkillLearnDatas(
        {MakeRef<SkillLearnData>(row.m_CharaSkillID, src.skillLevel1, src.skillLevelLimit1, src.skillExp1,
                                 row.m_CharaSkillExpTableID, USED_WHEN_CONFUSED)});
    // The lambda below only appends. Without this reset, a second conversion into the same object
    // would list the class skills twice.
    param.SetClassSkillLearnDatas({});
    const auto learnClassSkill = [&](int index, int level, int levelLimit, int64_t uses) {
        // The card's row decides how many class skills there are: with a single ID in it, index 0
        // is added and index 1 is skipped, whatever levels the answer holds.
        if (HasIndex(row.m_ClassSkillIDs, index)) {
            // A class skill without an entry in the experience table list is still learned, with
            // -1 as its table.
            const int8_t table = HasIndex(row.m_ClassSkillExpTableIDs, index) ? row.m_ClassSkillExpTableIDs[index] : -1;
            param.ClassSkillLearnDatas().push_back(MakeRef<SkillLearnData>(
                row.m_ClassSkillIDs[index], level, levelLimit, uses, table, USED_WHEN_CONFUSED));
        }
    };
    // The numbering is shifted by the unique skill, which uses the fields ending in 1: class skill
    // 0 reads those ending in 2, and class skill 1 those ending in 3.
    learnClassSkill(0, src.skillLevel2, src.skillLevelLimit2, src.skillExp2);
    learnClassSkill(1, src.skillLevel3, src.skillLevelLimit3, src.skillExp3);
}

// Copies without recounting, so each caller has to run RecountSubOffers once its last item is in
// place.
void CopyItem(const WWWTypes::PlayerItemSummary& src, UserItemData& dest) {
    dest.SetItemID(src.id);
    dest.SetItemNum(src.amount);
}

void RecountSubOffers() {
    // Without a game system or an offer manager the recount is skipped, and the items are still
    // converted.
    if (const auto game = GameSystem::Inst(); game && game->OfferMng()) {
        game->UserDataMng()->UpdateSubOfferCount(game->OfferMng()->GetTitles());
    }
}

} // namespace

// Here and in the other overloads for single records only `src` is tested for null, so `dest` must
// point to an object.
void wwwToUserData(const Ref<WWWTypes::Player>& src, const Ref<UserData>& dest) {
    if (!src) {
        return;
    }
    dest->SetID(src->id);
    dest->SetName(src->name);
    dest->SetComment(src->comment);
    // The number is cast without a check, so the values of eAgeType have to match those the server
    // sends.
    dest->SetAge(static_cast<eAgeType>(src->age));
    dest->SetMyCode(src->myCode);
    dest->SetAchievementID(src->currentAchievementId);
    dest->SetLv(src->level);
    dest->SetLvExp(src->levelExp);
    dest->SetExp(src->totalExp);
    dest->SetLoginCount(src->loginCount);
    dest->SetLastLoginAt(src->lastLoginAt);
    dest->SetLoginDays(src->loginDays);
    dest->SetContinuousDays(src->continuousDays);
    CopyWallet(*src, *dest);
    CopyLimits(*src, *dest);
    CopyStamina(*src, dest->Stamina());
    // Runs after CopyStamina, so that the new schedule can see the stamina just stored. Without a
    // notification controller the player is converted all the same.
    if (const auto game = GameSystem::Inst(); game && game->NotificationCtrl()) {
        game->NotificationCtrl()->LocalPush_StaminaFull();
    }
}

void wwwToUserData(const Ref<WWWTypes::PlayerCharacter>& src, const Ref<UserCharacterData>& dest) {
    if (!src) {
        return;
    }
    dest->SetMngID(src->managedCharacterId);
    // Only 0 marks the character as new; any other value clears the mark.
    dest->SetIsNew(src->shown == 0);
    CharacterParam& param = Ensure(dest->Param());
    CharacterUtility::SetupCharacterParam(param, src->managedCharacterId, src->characterId, src->viewCharacterId,
                                          src->level, src->levelLimit, src->exp, src->levelBreak, src->arousalLevel,
                                          src->duplicatedCount);
    LearnSkills(*src, param);
}

void wwwToUserData(const Ref<WWWTypes::SupportCharacter>& src, const Ref<UserSupportData>& dest) {
    if (!src) {
        return;
    }
    dest->SetMngID(src->managedCharacterId);
    dest->SetCharaID(src->characterId);
    dest->SetLv(src->level);
    // The maximum level is worked out from the card and its limit breaks, and the cost further
    // down from the card and its arousal level, so neither is read from the record.
    dest->SetMaxLv(EditUtility::CalcMaxLvFromLimitBreak(src->characterId, src->levelBreak));
    dest->SetExp(src->exp);
    dest->SetLimitBreak(src->levelBreak);
    dest->SetUniqueSkillLv(src->skillLevel1);
    // Both levels are stored even for a card with fewer class skills, unlike in LearnSkills, which
    // checks the card's row.
    dest->SetClassSkillLvs({src->skillLevel2, src->skillLevel3});
    dest->SetFriendShip(src->namedLevel);
    dest->SetFriendShipExp(src->namedExp);
    dest->SetWeaponID(src->weaponId);
    dest->SetWeaponLv(src->weaponLevel);
    dest->SetWeaponSkillLv(src->weaponSkillLevel);
    dest->SetWeaponSkillExp(src->weaponSkillExp);
    dest->SetArousalLv(src->arousalLevel);
    dest->SetAbilityBoardID(src->abilityBoardId);
    dest->SetAbilityEquipItemIDs(src->equipItemIds.Items());
    dest->SetDuplicatedCount(src->duplicatedCount);
    dest->SetCost(EditUtility::CalcCharaCost(src->characterId, src->arousalLevel));
}

void wwwToUserData(const Ref<WWWTypes::PlayerNamedType>& src, const Ref<UserNamedData>& dest) {
    if (!src) {
        return;
    }
    const DatabaseManager& db = DatabaseManager::Current();
    const auto person = static_cast<eCharaNamedType>(src->namedType);
    // The friendship maximum takes two lookups: the person's row names a friendship table, and
    // that table gives the maximum.
    const int8_t curve = NamedListDB_Ext::GetParam(db.GetNamedListDB(), person).m_FriendshipTableID;
    dest->SetMngID(src->managedNamedTypeId);
    dest->SetNamedType(person);
    dest->SetFriendShip(src->level);
    dest->SetFriendShipExp(src->exp);
    dest->SetFriendShipMax(NamedFriendshipExpDB_Ext::GetFriendShipMax(db.GetNamedFriendshipExpDB(), curve));
}

void wwwToUserData(const Ref<WWWTypes::PlayerWeapon>& src, const Ref<UserWeaponData>& dest) {
    if (!src) {
        return;
    }
    dest->SetMngID(src->managedWeaponId);
    // The managed ID goes into the record and into its parameter object, so the two have to be set
    // together to agree. The character converter does the same.
    CharacterUtility::SetupWeaponParam(Ensure(dest->Param()), src->managedWeaponId, src->weaponId, src->level, src->exp,
                                       src->skillLevel, src->skillExp);
}

void wwwToUserData(const Ref<WWWTypes::PlayerItemSummary>& src, const Ref<UserItemData>& dest) {
    if (!src) {
        return;
    }
    CopyItem(*src, *dest);
    RecountSubOffers();
}

void wwwToUserData(const Ref<WWWTypes::PlayerMasterOrb>& src, const Ref<UserMasterOrbData>& dest) {
    if (!src) {
        return;
    }
    dest->SetMngID(src->managedMasterOrbId);
    dest->SetOrbID(src->masterOrbId);
    dest->SetLv(src->level);
    dest->SetExp(src->exp);
}

void wwwToUserData(const Ref<WWWTypes::PlayerBattleParty>& src, const Ref<UserBattlePartyData>& dest) {
    if (!src) {
        return;
    }
    dest->SetMngID(src->managedBattlePartyId);
    dest->SetPartyName(src->name);
    // The loops write only the slots that the answer covers. If it lists three characters, slots 0
    // to 2 are set, and without this clear older members would stay in the slots after them.
    dest->ClearSlotAll();
    for (int slot = 0; slot < Count(src->managedCharacterIds); ++slot) {
        dest->SetMemberAt(slot, src->managedCharacterIds[slot]);
    }
    // Weapons are counted on their own, so the two arrays need not have the same length.
    for (int slot = 0; slot < Count(src->managedWeaponIds); ++slot) {
        dest->SetWeaponAt(slot, src->managedWeaponIds[slot]);
    }
    dest->SetOrbID(src->masterOrbId);
}

void wwwToUserData(const Ref<WWWTypes::PlayerSupport>& src, const Ref<UserSupportPartyData>& dest) {
    if (!src) {
        return;
    }
    dest->SetMngID(src->managedSupportId);
    dest->SetPartyName(src->name);
    dest->SetIsActive(src->active == 1);
    // Members and weapons are handed over as whole lists, so there is no clearing of slots as in a
    // battle party.
    dest->SetMembers(src->managedCharacterIds.Items());
    dest->SetWeapons(src->managedWeaponIds.Items());
}

void wwwToUserData(const Ref<WWWTypes::PlayerAbilityBoard>& src, const Ref<UserAbilityData>& dest) {
    if (!src) {
        return;
    }
    dest->SetMngID(src->managedAbilityBoardId);
    dest->SetCharaMngID(src->managedCharacterId);
    CharacterUtility::SetupAbilityParam(Ensure(dest->Param()), src->abilityBoardId, src->equipItemIds.Items());
}

void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerCharacter>& src, std::vector<Ref<UserCharacterData>>& dest) {
    Refill(src, dest);
}

void wwwToUserData(const WWWTypes::Records<WWWTypes::SupportCharacter>& src, std::vector<Ref<UserSupportData>>& dest) {
    Refill(src, dest);
}

// The destination is a map by person, which Refill cannot fill, so its steps are written out here.
void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerNamedType>& src,
                   OrderedMap<eCharaNamedType, Ref<UserNamedData>>& dest) {
    if (!src) {
        return;
    }
    dest.Clear();
    for (const auto& entry : WWWTypes::Present(src)) {
        const auto friendship = MakeRef<UserNamedData>();
        wwwToUserData(entry, friendship);
        // The key is read back from the converted record, so the conversion must come before this
        // line.
        dest.Add(friendship->NamedType(), friendship);
    }
}

void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerWeapon>& src, std::vector<Ref<UserWeaponData>>& dest) {
    Refill(src, dest);
}

void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerItemSummary>& src, std::vector<Ref<UserItemData>>& dest) {
    if (!src) {
        return;
    }
    dest.clear();
    for (const auto& entry : WWWTypes::Present(src)) {
        // Calls CopyItem and not the overload for a single item, which would recount the sub
        // offers for each entry: 200 items would mean 200 recounts in place of the one below.
        CopyItem(*entry, *dest.emplace_back(MakeRef<UserItemData>()));
    }
    RecountSubOffers();
}

void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerMasterOrb>& src, std::vector<Ref<UserMasterOrbData>>& dest) {
    Refill(src, dest);
}

void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerBattleParty>& src,
                   std::vector<Ref<UserBattlePartyData>>& dest) {
    Refill(src, dest);
}

void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerSupport>& src,
                   std::vector<Ref<UserSupportPartyData>>& dest) {
    Refill(src, dest);
}

void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerAbilityBoard>& src,
                   std::vector<Ref<UserAbilityData>>& dest) {
    Refill(src, dest);
}

void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerFavoriteMember>& src,
                   const Ref<UserFavoriteMemberData>& dest) {
    if (!src) {
        return;
    }
    // Drops the favorites that the answer no longer lists, since the loop touches only the entries
    // it is given.
    dest->DataClear();
    for (const auto& entry : WWWTypes::Present(src)) {
        dest->SetData(*entry);
    }
}

void wwwToUserData(const WWWTypes::Records<WWWTypes::ArousalResult>& src,
                   std::vector<Ref<UserArousalResultData>>& dest) {
    // There is no test of `src` here, unlike in the other lists, so Present below may also be
    // given an omitted array.
    dest.clear();
    // The first owned character of each card, taken once rather than searched for each result.
    std::unordered_map<int, Ref<UserCharacterData>> ownedByCard;
    for (const auto& owned : UserDataManager::Current().UserCharaDatas()) {
        // emplace does not overwrite an existing key, which is what keeps the first character when
        // the player owns two of one card.
        ownedByCard.emplace(owned->Param()->CharaID(), owned);
    }
    for (const auto& entry : WWWTypes::Present(src)) {
        UserArousalResultData& result = *dest.emplace_back(MakeRef<UserArousalResultData>());
        result.SetCharaID(entry->characterId);
        // A card that is not owned yet has no earlier state, so its "before" values stay as a new
        // UserArousalResultData has them.
        if (const auto owned = ownedByCard.find(entry->characterId); owned != ownedByCard.end()) {
            // With an owned card at arousal level 1 and a result of level 2, this stores 1 before
            // and 2 after. Had the characters of the answer been converted first, both would be 2.
            result.SetBeforeArousalLevel(owned->second->Param()->ArousalLv());
            result.SetBeforeDuplicatedCount(owned->second->Param()->DuplicatedCount());
        }
        result.SetAfterArousalLevel(entry->arousalLevel);
        result.SetAfterDuplicatedCount(entry->duplicatedCount);
        result.SetArousalItemID(entry->arousalItemId);
        result.SetArousalItemAmount(entry->arousalItemAmount);
    }
}

void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerTownFacility>& src) {
    WWWComUtil::SetTownObjectListKey(src, /*clear=*/true);
}

void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerTown>& src) {
    WWWComUtil::SetTownBuildListKey(src, /*clear=*/true);
}

void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerRoomObject>& src) {
    // AddNewRoomObj calls the same function with `clear` off; here it is on, so pieces missing
    // from the answer do not stay.
    WWWComUtil::SetRoomObjectList(src, /*clear=*/true, /*merge=*/false);
}

void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerRoom>& src) {
    WWWComUtil::SetRoomPlacementKey(src, /*clear=*/true);
}

void wwwToUserData(const WWWTypes::Records<WWWTypes::PlayerFieldPartyMember>& src) {
    WWWComUtil::SetFieldPartyListKey(src, /*clear=*/true);
}

void AddNewRoomObj(const WWWTypes::Records<WWWTypes::PlayerRoomObject>& src) {
    // Every piece held, taken once: a search of every kind for each piece named would cost the square of the count.
    std::unordered_set<int64_t> held;
    // Pieces are grouped by kind, so the IDs are gathered through two loops into one flat set.
    for (const auto& kind : UserDataManager::Current().UserRoomObjDatas()) {
        for (const auto& piece : kind->Pieces()) {
            held.insert(piece->m_ManageID);
        }
    }
    WWWTypes::Records<WWWTypes::PlayerRoomObject> added;
    for (const auto& piece : WWWTypes::Present(src)) {
        const int64_t id = piece->managedRoomObjectId;
        // An entry with the ID -1 is left out, like one already held. If 10 and 11 are held and
        // the answer names 11, 12 and -1, only 12 is added.
        if (id != -1 && !held.contains(id)) {
            added.push_back(piece);
        }
    }
    // `clear` must stay off, or the pieces already held would be replaced by the new ones alone.
    // The call is made even when nothing was added.
    WWWComUtil::SetRoomObjectList(added, /*clear=*/false, /*merge=*/false);
}

} // namespace APIUtility
