/*
 * Gives a new installation its first offline save, built from the "StarterSave" resource, and
 * leaves an existing save alone. Install loads the master tables before it calls Fill, because the
 * Describe functions look up limits, rarity and friendship levels through
 * DatabaseManager::Current(). Fill sets the profile directly, but sends characters and friendships
 * through wire records and the APIUtility converters into the save's own lists.
 */
#include "data/save/StarterSave.h"

#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/save/OfflineSaveData.h"
#include "goals/OfferData.h"
#include "growth/EditUtility.h"
#include "net/convert/Converters.h"
#include "net/wire/Characters.h"
#include "platform/assets/Resources.h"
#include "platform/device/Files.h"

FIELDS(StarterSave::Character, m_CharaID, m_Lv, m_LimitBreak, m_IsNew);
FIELDS(StarterSave::Friendship, m_NamedType, m_Exp);
FIELDS(StarterSave, m_PlayerName, m_Comment, m_Lv, m_Stamina, m_Gold, m_Gem, m_Characters, m_Friendships,
       m_ReadStories);

namespace {

// The records are described as the server would, so that its converters derive stats and skills.

Ref<WWWTypes::PlayerCharacter> Describe(const StarterSave::Character& source, int64_t mngID) {
    const int id = source.m_CharaID;
    const auto owned = MakeRef<WWWTypes::PlayerCharacter>();
    owned->managedCharacterId = mngID;
    owned->characterId = owned->viewCharacterId = id;
    owned->shown = !source.m_IsNew;
    owned->levelBreak = source.m_LimitBreak;
    owned->levelLimit = EditUtility::CalcMaxLvFromLimitBreak(id, source.m_LimitBreak);
    // A starter level above the limit is cut to it here, before the loop below, so the experience
    // matches the level actually given.
    owned->level = std::min(source.m_Lv, owned->levelLimit);
    // Experience is the running total of the steps already climbed: level 3 adds the amounts for
    // levels 1 and 2, and level 1 adds nothing.
    for (int level = 1; level < owned->level; ++level) {
        owned->exp += EditUtility::GetCharaNextMaxExp(level);
    }
    const eRare rarity = CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), id).m_Rare;
    owned->skillLevel1 = owned->skillLevel2 = owned->skillLevel3 = 1;
    owned->skillLevelLimit1 = EditUtility::GetUniqueSkillMaxLv(id, source.m_LimitBreak, rarity, 0);
    owned->skillLevelLimit2 = owned->skillLevelLimit3 = EditUtility::GetSkillMaxLv(id, source.m_LimitBreak);
    return owned;
}

Ref<WWWTypes::PlayerNamedType> Describe(const StarterSave::Friendship& source, int64_t mngID) {
    const auto& person = NamedListDB_Ext::GetParam(DatabaseManager::Current().GetNamedListDB(), source.m_NamedType);
    const auto friendship = MakeRef<WWWTypes::PlayerNamedType>();
    friendship->managedNamedTypeId = mngID;
    friendship->namedType = ToInt(source.m_NamedType);
    friendship->exp = source.m_Exp;
    friendship->level = EditUtility::CalcFriendshipLv(source.m_Exp, person.m_FriendshipTableID);
    return friendship;
}

/// Management ids count from 1.
template <class Source>
auto DescribeAll(const std::vector<Source>& sources) {
    // The call inside decltype is never evaluated, so an empty source list is fine here.
    WWWTypes::Array<decltype(Describe(sources.front(), 0))> records;
    for (const Source& source : sources) {
        // The count is taken before the record is added, so the third source gets id 3. Characters
        // and friendships are numbered separately.
        records.push_back(Describe(source, Count(records) + 1));
    }
    return records;
}

} // namespace

Result<bool> StarterSave::Install() {
    OfflineSaveData save;
    // A backup alone also stops the install, since it may hold the only record. False here is a
    // successful result meaning nothing was installed, not a failure.
    if (Files::Exists(save.SaveFile()) || Files::Exists(save.SaveFileBak())) {
        return false;
    }
    const auto starter = Resources::Load<StarterSave>("StarterSave");
    if (!starter) {
        return Failure{"the content has no starter save"};
    }
    DatabaseManager tables;
    tables.CreateOfflineDBDictionary(Resources::LoadAll("tables"));
    tables.Prepare();
    tables.Update();
    starter->Fill(save);
    if (!save.Save()) {
        return Failure{fmt::format("cannot write {}", save.SaveFile())};
    }
    return true;
}

void StarterSave::Fill(OfflineSaveData& save) const {
    UserData& profile = *save.GetUserData();
    profile.SetName(m_PlayerName);
    profile.SetComment(m_Comment);
    profile.SetLv(m_Lv);
    profile.SetGold(m_Gold);
    profile.SetLimitedGem(m_Gem);
    // The player starts with full stamina: one number is both maximum and current value.
    profile.Stamina().SetValueMax(m_Stamina);
    profile.Stamina().SetValue(m_Stamina, true);

    APIUtility::wwwToUserData(DescribeAll(m_Characters), save.UserCharaDatas());
    APIUtility::wwwToUserData(DescribeAll(m_Friendships), save.UserNamedDatas());
    save.GetUserAdvData()->SetAdvIDs(m_ReadStories);
    // The list is present, with one null entry per title; left unset, ShareSubOffers would return
    // null.
    save.SetSubOffers(OfflineSaveData::SubOfferList(TITLE_TYPE_NUM));
}
