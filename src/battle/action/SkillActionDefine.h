/*
 * Holds the motion id range and the name patterns from which skill effect ids are built; D2 pads a
 * number to two digits, so 7 becomes 07.
 */
#pragma once

namespace SkillActionDefine {

inline constexpr int SAG_MOTIONID_CHARA_SKILL_RANGE_MIN = 10;
inline constexpr int SAG_MOTIONID_CHARA_SKILL_RANGE_MAX = 19;
inline constexpr const char* EFFECT_ID_FORMAT_ATTACK = "ef_btl_{0}_attack_{1}_{2:D2}";
inline constexpr const char* EFFECT_ID_FORMAT_SKILL = "ef_btl_{0}_skill_{1:D2}_{2}_{3:D2}_{4:D2}";
inline constexpr const char* EFFECT_ID_FORMAT_DAMAGE_SINGLE = "ef_btl_dmg_single_{0:D2}";
inline constexpr const char* EFFECT_ID_FORMAT_DAMAGE_ALL = "ef_btl_dmg_all_{0}_{1:D2}";
inline constexpr const char* EFFECT_ID_FORMAT_DAMAGE_EN = "ef_btl_dmg_enemy_attack_{0}_{1:D2}";
// Contains EFFECT_KEY_DMG as well, so a search that tells the two apart must try this longer key
// first.
inline constexpr const char* EFFECT_KEY_DMG_EN = "_dmg_enemy_";
inline constexpr const char* EFFECT_KEY_DMG = "_dmg_";
inline constexpr const char* EFFECT_KEY_CHARASKILL = "ef_Chara_Battle_";
inline constexpr const char* EFFECT_ID_FORMAT_CHARASKILL = "ef_Chara_Battle_{0}_{1:D2}";

} // namespace SkillActionDefine
