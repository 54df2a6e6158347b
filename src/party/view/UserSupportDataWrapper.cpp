/*
 * Answers questions about a lent character from its record and the master tables. The constructor
 * looks up the card's row and builds the skills once; the other getters mostly read the record at
 * each call. Weapon values come from two places: the id and levels from the record, and the limits
 * and skill ids from the weapon table, where a default weapon stands in when the record has none.
 */
#include "party/view/UserSupportDataWrapper.h"

#include "battle/SkillLearnData.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserSupportData.h"
#include "growth/EditUtility.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "weapon/tables/WeaponListDB.h"

namespace {

/// A lent skill gathers no experience.
Ref<SkillLearnData> LentSkill(int skillID, int lv, int maxLv) {
    return MakeRef<SkillLearnData>(skillID, lv, maxLv, -1, int8_t{-1}, true);
}

} // namespace

UserSupportDataWrapper::UserSupportDataWrapper(Ref<UserSupportData> support)
    : CharacterDataWrapperBaseExGen(eCharacterDataType::UserSupportData, std::move(support)) {
    // Without a record usld stays null and cslds stays empty.
    if (!data) {
        return;
    }
    // Must come first: the skill ids and the level limits below are taken from this row.
    cldbp = CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), data->CharaID());
    usld = LentSkill(
        cldbp.m_CharaSkillID, data->UniqueSkillLv(),
        EditUtility::GetUniqueSkillMaxLv(cldbp.m_CharaID, data->LimitBreak(), cldbp.m_Rare, data->ArousalLv()));
    const int classSkillMaxLv = EditUtility::GetSkillMaxLv(cldbp.m_CharaID, data->LimitBreak());
    // The server may send more levels than the card has skills.
    for (size_t i = 0; i < std::min(data->ClassSkillLvs().size(), cldbp.m_ClassSkillIDs.size()); ++i) {
        // Skill i is paired with level i, and all share one limit; 3 levels and 2 skills make 2
        // entries.
        cslds.push_back(LentSkill(cldbp.m_ClassSkillIDs[i], data->ClassSkillLvs()[i], classSkillMaxLv));
    }
}

int64_t UserSupportDataWrapper::GetMngId() const {
    return data->MngID();
}

int UserSupportDataWrapper::GetCharaId() const {
    return data->CharaID();
}

eEventQuestDropExtPlusType UserSupportDataWrapper::GetCharaEventQuestDropExtPlusType() const {
    return GameSystem::Inst()->GlobalParam()->GetSelectSupportDropExtType();
}

int UserSupportDataWrapper::GetCost() const {
    // A record with character id -1 costs nothing, whatever cost it holds.
    return data->CharaID() == -1 ? 0 : data->Cost();
}

int UserSupportDataWrapper::GetLv() const {
    return data->Lv();
}

int UserSupportDataWrapper::GetMaxLv() const {
    return data->MaxLv();
}

int64_t UserSupportDataWrapper::GetExp() const {
    return data->Exp();
}

int UserSupportDataWrapper::GetLimitBreak() const {
    return data->LimitBreak();
}

int UserSupportDataWrapper::GetArousal() const {
    return data->ArousalLv();
}

int UserSupportDataWrapper::GetFriendship() const {
    return data->FriendShip();
}

int UserSupportDataWrapper::GetDuplicatedCount() const {
    return data->DuplicatedCount();
}

int UserSupportDataWrapper::GetWeaponIdNaked() const {
    return data->WeaponID();
}

int UserSupportDataWrapper::GetWeaponId() const {
    // The table getters below go through this method, so the -1 of a record without a weapon is
    // replaced before the lookup.
    return data->WeaponID() == -1 ? EditUtility::CalcDefaultWeaponIDFromCharaID(GetCharaId()) : data->WeaponID();
}

int UserSupportDataWrapper::GetWeaponLv() const {
    // The level is -1 without a weapon, even though GetWeaponId() then names the default one.
    return data->WeaponID() < 0 ? -1 : data->WeaponLv();
}

int UserSupportDataWrapper::GetWeaponSkillLv() const {
    // Straight from the record, without the weapon check of GetWeaponLv().
    return data->WeaponSkillLv();
}

const WeaponListDB_Param& UserSupportDataWrapper::GetWeaponListDBParam() const {
    return WeaponListDB_Ext::GetParam(DatabaseManager::Current().GetWeaponListDB(), GetWeaponId());
}

int UserSupportDataWrapper::GetWeaponMaxLv() const {
    return GetWeaponListDBParam().m_LimitLv;
}

int UserSupportDataWrapper::GetWeaponSkillID() const {
    return GetWeaponListDBParam().m_SkillID;
}

int8_t UserSupportDataWrapper::GetWeaponSkillExpTableID() const {
    return GetWeaponListDBParam().m_SkillExpTableID;
}

int UserSupportDataWrapper::GetWeaponSkillMaxLv() const {
    return GetWeaponListDBParam().m_SkillLimitLv;
}

int UserSupportDataWrapper::GetWeaponPassiveSkillID() const {
    return GetWeaponListDBParam().m_PassiveSkillID;
}
