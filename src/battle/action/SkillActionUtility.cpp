/*
 * Rewrites effect ids by looking for marker substrings and refilling a format with class, element,
 * motion or grade. ConvertEffectID serves attack and skill ids, ConvertDmgEffectID those of hits,
 * and an id that fits no marker comes back unchanged. CorrectEffectParam uses the same damage
 * marker to pick depth and sorting order.
 */
#include "battle/action/SkillActionUtility.h"

#include "battle/action/SkillActionDefine.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "platform/render/Camera.h"

using namespace SkillActionDefine;

namespace SkillActionUtility {
namespace {

/// The first name stands in for a value that has none.
std::string NamePart(std::initializer_list<const char*> names, int value) {
    // The value is the index, so the names must stand in the order of the enum. With four names, 2
    // picks the third and 4 falls back to the first.
    return names.begin()[HasIndex(names, value) ? value : 0];
}

// The table is asked with the evolved id: if charaID is the source of an evolution, its
// destination replaces it first.
bool HasOwnEffectsBeforeEvolution(int charaID) {
    const DatabaseManager& db = DatabaseManager::Current();
    if (const auto* evolution =
            CharacterEvolutionListDB_Ext::GetParamBySrcCharaID(db.CharaEvolutionListDB(), charaID)) {
        charaID = CharacterListDB_Ext::GetParam(db.CharaListDB(), evolution->m_DestCharaID).m_CharaID;
    }
    return db.IsExistCharacterWeaponOverrideEffect(charaID);
}

} // namespace

std::string ConvertEffectID_class(eClassType classType, int classAnimType) {
    const std::string name = NamePart({"fighter", "magician", "priest", "knight", "alchemist"}, ToInt(classType));
    // Type 0 adds no suffix: a knight gives "knight" for 0 and "knight_2" for 2.
    return classAnimType == 0 ? name : Format("{0}_{1}", name, classAnimType);
}

std::string ConvertEffectID_element(eElementType elementType) {
    return NamePart({"fire", "water", "earth", "wind", "moon", "sun"}, ToInt(elementType));
}

std::string ConvertEffectID_dmgEnemy(eDmgEffectType dmgEnemyEffectType) {
    // Subtracting EN_Slash makes that value index 0.
    return NamePart({"slash", "blow", "bite", "claw"}, ToInt(dmgEnemyEffectType) - ToInt(eDmgEffectType::EN_Slash));
}

std::string ConvertEffectID(const std::string& srcEffectID, int charaID, int viewCharaID, eElementType elementType,
                            eClassType classType, int classAnimType, int8_t motionID, uint8_t grade) {
    constexpr size_t CHARA_SKILL_PARTS = 5;
    const std::vector<std::string> parts = Strings::Split(srcEffectID, '_');
    // The cheap tests on the id stand before the database lookup, which is reached only for ids of
    // five parts.
    if (charaID != viewCharaID && Strings::Contains(srcEffectID, EFFECT_KEY_CHARASKILL) &&
        parts.size() == CHARA_SKILL_PARTS && HasOwnEffectsBeforeEvolution(charaID)) {
        // The resource id comes from the character on view; of the source id only the last part
        // survives.
        const auto& shown = CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), viewCharaID);
        return Format(EFFECT_ID_FORMAT_CHARASKILL, shown.m_ResourceID, parts.back());
    }
    // An id with a number in place of the class is final.
    if (!Strings::Contains(srcEffectID, "ef_btl_") || Strings::ParseInt(parts[2])) {
        return srcEffectID;
    }

    const std::string className = ConvertEffectID_class(classType, classAnimType);
    const std::string element = ConvertEffectID_element(elementType);
    // An id with both markers counts as an attack, since this test comes first.
    if (Strings::Contains(srcEffectID, "_attack_")) {
        return Format(EFFECT_ID_FORMAT_ATTACK, className, element, parts.back());
    }
    if (Strings::Contains(srcEffectID, "_skill_")) {
        return Format(EFFECT_ID_FORMAT_SKILL, className, motionID, element, grade, parts.back());
    }
    return srcEffectID;
}

std::string ConvertDmgEffectID(const std::string& srcEffectID, eElementType elementType, uint8_t grade,
                               eDmgEffectType dmgEffectType) {
    // Tested ahead of the general damage key, so an id holding both takes the enemy form.
    if (Strings::Contains(srcEffectID, EFFECT_KEY_DMG_EN)) {
        return Format(EFFECT_ID_FORMAT_DAMAGE_EN, ConvertEffectID_dmgEnemy(dmgEffectType), grade);
    }
    if (!Strings::Contains(srcEffectID, EFFECT_KEY_DMG)) {
        return srcEffectID;
    }
    if (Strings::Contains(srcEffectID, "_single_")) {
        return Format(EFFECT_ID_FORMAT_DAMAGE_SINGLE, grade);
    }
    return Format(EFFECT_ID_FORMAT_DAMAGE_ALL, ConvertEffectID_element(elementType), grade);
}

void CorrectEffectParam(const Camera& camera, const std::string& effectID, Vector3& position, int& sortingOrder) {
    const bool isDamage = Strings::Contains(effectID, EFFECT_KEY_DMG);
    const float forwardZ = camera.GetNode()->Forward().z;
    const float depth = isDamage ? 10 : 20;
    // Only z changes. With the camera at z -10, facing +z, and a near clip of 0.5, a hit lands at
    // -10 + 10 + 0.5 = 0.5 and another effect at 10.5.
    position.z = camera.GetNode()->Position().z + forwardZ * depth + forwardZ * camera.NearClip();
    sortingOrder = isDamage ? 1500 : 1000;
}

} // namespace SkillActionUtility
