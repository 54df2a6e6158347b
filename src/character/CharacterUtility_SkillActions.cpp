/*
 * Lists the skill action plans or graphics that a battler may use, so that they can be known
 * before they are needed. Both public functions run the same ActionCollector and differ only in
 * the column, conversion table and card conversion they give it. It walks the battler's skills,
 * turns each into an action id and adds the ids to one list.
 */
#include "battle/SkillLearnData.h"
#include "battle/tables/SkillActionConvertsDB.h"
#include "battle/tables/SkillContentListDB.h"
#include "battle/tables/SkillListDB.h"
#include "character/CharacterParam.h"
#include "character/CharacterUtility.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/CharacterOverrideDB.h"
#include "data/master/DatabaseManager.h"
#include "weapon/WeaponParam.h"
#include "weapon/tables/WeaponListDB.h"

namespace CharacterUtility {
namespace {

/// Gathers plan ids or graphics ids, which differ only in where they are read.
struct ActionCollector {
    // A pointer to the member of the skill row that holds the id, which lets one collector serve
    // both kinds.
    std::string SkillListDB_Param::*column;
    const SkillActionConvertsDB& converts;
    std::string (*convertForCard)(const CharacterOverrideDB&, int, const std::string&);
    const DatabaseManager& db = DatabaseManager::Current();
    std::vector<std::string> ids;

    // A classAnimType of 0 means no conversion: the id is returned as the skill row has it.
    std::string ActionOf(const SkillListDB& skills, int skillID, int classAnimType = 0) const {
        const std::string& id = SkillListDB_Ext::GetParam(skills, skillID).*column;
        return classAnimType == 0 ? id : SkillActionConvertsDB_Ext::Convert(converts, id, classAnimType);
    }

    void Add(const std::string& id) {
        // Skills without an action are skipped, and a repeated id keeps its first place.
        if (!id.empty() && !Contains(ids, id)) {
            ids.push_back(id);
        }
    }

    /// A skill's own action, then those of the cards that it lays.
    void AddSkill(const std::string& id, const SkillContentListDB& contents, int skillID) {
        Add(id);
        // Goes one step deep: cards laid by a card's skill are not followed.
        for (const int cardSkillID : SkillContentListDB_Ext::GetRefIdsOnCardType(contents, skillID)) {
            Add(ActionOf(db.SkillListDB_CARD(), cardSkillID));
        }
    }

    void AddEnemy(const CharacterParam& chara) {
        // Unique skills come before class skills, the reverse of the order for players.
        for (const auto* skills : {&chara.UniqueSkillLearnDatas(), &chara.ClassSkillLearnDatas()}) {
            for (const Ref<SkillLearnData>& skill : *skills) {
                AddSkill(ActionOf(db.SkillListDB_EN(), skill->SkillID()), db.SkillContentListDB_EN(), skill->SkillID());
            }
        }
    }

    void AddPlayer(const CharacterParam& chara, const Ref<WeaponParam>& weapon, int normalAttackSkillID) {
        const bool isAllOwn = CharacterListDB_Ext::IsDedicatedAnimType_ForChara(
            CharacterListDB_Ext::GetParam(db.CharaListDB(), chara.CharaID()));
        // Stays 0 without a weapon, and for cards with all their own animations, whose actions do
        // not vary with the weapon's type.
        const int animType = weapon && !isAllOwn ? weapon->ClassAnimType() : 0;
        const SkillListDB& skills = db.SkillListDB_PL();
        Add(ActionOf(skills, normalAttackSkillID, animType));
        for (const Ref<SkillLearnData>& skill : chara.ClassSkillLearnDatas()) {
            AddSkill(ActionOf(skills, skill->SkillID(), animType), db.SkillContentListDB_PL(), skill->SkillID());
        }
        // When another look is shown, this skill of the shown card stands in for each unique
        // skill, so that the action fits the look.
        const int skillOfLook =
            SkillListDB_Ext::GetParam(
                skills, CharacterListDB_Ext::GetParam(db.CharaListDB(), chara.ViewCharaID()).m_CharaSkillID)
                .m_ID;
        for (const Ref<SkillLearnData>& skill : chara.UniqueSkillLearnDatas()) {
            const int skillID = chara.CharaID() == chara.ViewCharaID() ? skill->SkillID() : skillOfLook;
            // Unique skills are not converted by weapon type, unlike the normal attack and class
            // skills.
            AddSkill(ActionOf(skills, skillID), db.SkillContentListDB_PL(), skillID);
        }
        // A record with id -1 has no weapon skill to add, though its animation type has still been
        // used above.
        if (weapon && weapon->WeaponID() != -1) {
            const int skillID = WeaponListDB_Ext::GetParam(db.GetWeaponListDB(), weapon->WeaponID()).m_SkillID;
            const std::string id = ActionOf(db.SkillListDB_WPN(), skillID, animType);
            // For cards with all their own animations the id arrives unconverted, and the card's
            // override conversion is applied instead.
            AddSkill(isAllOwn ? convertForCard(db.CharaOverrideDB(), chara.CharaID(), id) : id,
                     db.SkillContentListDB_WPN(), skillID);
        }
    }

    std::vector<std::string> Collect(const CharacterParam& chara, const Ref<WeaponParam>& weapon,
                                     int normalAttackSkillID, bool isUserControll) {
        // For enemies the weapon and the normal attack are ignored; their actions come from their
        // skill lists alone.
        isUserControll ? AddPlayer(chara, weapon, normalAttackSkillID) : AddEnemy(chara);
        return ids;
    }
};

} // namespace

std::vector<std::string> GetSAPIDs(const CharacterParam& chara, const Ref<WeaponParam>& weapon, int normalAttackSkillID,
                                   bool isUserControll) {
    ActionCollector plans{&SkillListDB_Param::m_SAP, DatabaseManager::Current().SkillActionConvertsDB_SAP(),
                          CharacterOverrideDB_Ext::SAPConvert};
    return plans.Collect(chara, weapon, normalAttackSkillID, isUserControll);
}

std::vector<std::string> GetSAGIDs(const CharacterParam& chara, const Ref<WeaponParam>& weapon, int normalAttackSkillID,
                                   bool isUserControll) {
    ActionCollector graphics{&SkillListDB_Param::m_SAG, DatabaseManager::Current().SkillActionConvertsDB_SAG(),
                             CharacterOverrideDB_Ext::SAGConvert};
    return graphics.Collect(chara, weapon, normalAttackSkillID, isUserControll);
}

} // namespace CharacterUtility
