#pragma once

#include "character/CharacterEnums.h"
#include "town/TownEnums.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class AbilityParam;
class CharacterHandler;
class CharacterParam;
class NamedParam;
class TownBuff;
class WeaponParam;
struct AnimSettings;
struct QuestEnemyListDB_Param;
namespace CharacterDefine {
enum class eMode;
}

/// Fills the records of a character and its gear from the master tables.
namespace CharacterUtility {

/// Leaves the skill lists to the caller. An unknown card gets the first card's values.
void SetupCharacterParam(CharacterParam& dest, int64_t mngID, int charaID, int viewCharaID, int currentLv, int maxLv,
                         int64_t exp, int limitBreak, int arousalLv, int duplicatedCount);
/// Appends the enemy's skills to the record's lists.
void SetupCharacterParamFromQuestEnemyParam(CharacterParam& dest, const QuestEnemyListDB_Param& enemy, int currentLv);

void SetupWeaponParam(WeaponParam& dest, int64_t mngID, int weaponID, int currentLv, int64_t exp, int weaponSkillLv,
                      int64_t weaponSkillExp);
/// The weapon that the card holds when none is equipped.
void SetupDefaultWeaponParam(WeaponParam& dest, int charaID);

/// True when a card with animations of its own holds a general weapon, whose model those animations would not fit.
bool CheckDedicatedAnimCharaAndDefaultWeaponCombi(int charaID, int weaponID);
/// In that case swaps in the card's own model for general weapons; stats and skill stay.
void ChangeWeaponResourceIfDedicaedAnimCharaEquipGeneralWeapon(WeaponParam& dest, int charaID);

void SetupNamedParam(NamedParam& dest, int friendShip, eCharaNamedType namedType);
void SetupNamedParam(NamedParam& dest, int friendShip, int8_t friendShipTableID);
void SetupAbilityParam(AbilityParam& dest, int abilityBoardID, std::vector<int> equipItemIDs);

eTitleType GetTitleType(eCharaNamedType namedType);

/// By eTownObjectBuffType.
using TownBuffAmounts = std::array<float, static_cast<size_t>(eTownObjectBuffType::Num)>;

/// What `value` per cent is worth: stat points for a stat, a fraction for a resistance.
float CalcTownBuff(eTownObjectBuffType type, float value, const CharacterParam& param);
TownBuffAmounts CalcCharaParamApplyTownBuff(const TownBuff& townBuff, const CharacterParam& param);
TownBuffAmounts CalcCharaParamApplyTownBuff(std::span<const float> values, const CharacterParam& param);

// Where a character's resources are, and what the objects in them are called.
std::string GetModelResourcePath(eCharaResourceType type, int resourceID);
std::string GetWeaponModelResourcePath(int resourceID_L, int resourceID_R);
/// Left, then right; empty for a hand that has no model.
std::array<std::string, 2> GetWeaponModelObjectPaths(int resourceID_L, int resourceID_R);
std::string GetCharacterFacialAnimSetting(eCharaNamedType namedType);
inline std::string GetBattleShadowResourcePath() {
    return "model/shadow/shadow_battle.cuast";
}
inline std::string GetRoomShadowResourcePath() {
    return "model/shadow/shadow_room.cuast";
}
inline std::string GetSkillActionPlanResourcePath() {
    return "battle/sap/sap.cuast";
}
inline std::string GetSkillActionPlanObjectPath(const std::string& sapID) {
    return "SAP_" + sapID;
}
inline std::string GetSkillActionGraphicsResourcePath() {
    return "battle/sag/sag.cuast";
}
inline std::string GetSkillActionGraphicsObjectPath(const std::string& sagID) {
    return "SAG_" + sagID;
}
inline std::string GetBattleAIDataResourcePath() {
    return "database/battleai/battleai.cuast";
}
inline std::string GetBattleAIDataObjectPath(int AIID) {
    return "BattleAIData_" + std::to_string(AIID);
}
std::string GetTweetListDBResourcePath(eCharaNamedType namedType);
/// The path from a model's root, or from the node above it, to its mesh root.
std::string ConvertCorvelFbx2TemplateObjPath(const std::string& rootName, bool isIncludeRootName);

AnimSettings ConstructAnimSettings(const std::string& actionKey, const std::string& resourcePath,
                                   const std::string& preAtName);
/// The clips that one part of a model needs in a mode.
std::vector<AnimSettings> GetCharacterAnimSettingsFromCurrentState(eCharaResourceType type, int resourceID,
                                                                   int partsIndex, CharacterDefine::eMode mode,
                                                                   const CharacterHandler& chara, bool isViewerSetting);
// The skill action plans, and graphics, that a battler needs: each once, in order of first use.
std::vector<std::string> GetSAPIDs(const CharacterParam& chara, const Ref<WeaponParam>& weapon, int normalAttackSkillID,
                                   bool isUserControll);
std::vector<std::string> GetSAGIDs(const CharacterParam& chara, const Ref<WeaponParam>& weapon, int normalAttackSkillID,
                                   bool isUserControll);

} // namespace CharacterUtility
