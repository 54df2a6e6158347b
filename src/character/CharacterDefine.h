#pragma once

#include "character/CharacterEnums.h"
#include "platform/core/Vector.h"

namespace CharacterDefine {

enum class eMode { None = -1, Battle, Room, Menu, Viewer, Num };
enum class eDir { L, R, FRONT, Num };
enum class ePlayerModelParts { Head, Body, Num };
enum class eEnemyModelParts { Body, Num };
enum class eLocatorIndex { Body, OverHead, Num };
enum class eWeaponIndex { L, R, Num };
enum class eFriendType { None = -1, Registered, Unregistered, NPC };
enum class eAnimEvent { Facial = 1, Num };
/// Which of a card's battle animations come from its own bundle: none, the character skill, or nearly all.
enum class eDedicatedAnimType { Default, DedicatedCharaSkill, DedicatedForChara };

/// By eLocatorIndex.
inline constexpr const char* EN_LOCATOR_NAMES[] = {"LOC_body", "LOC_overhead"};
/// By eWeaponIndex.
inline constexpr const char* WEAPON_ATTACH_NAMES[] = {
    "root/Hips/Spine1/Spine2/Shoulder_L/Arm_L/Fore_arm_L/Hand_L/Weapon_L/Loc_L",
    "root/Hips/Spine1/Spine2/Shoulder_R/Arm_R/Fore_arm_R/Hand_R/Weapon_R/Loc_R",
};
inline constexpr const char* PL_HEAD_ROOT_NAME = "Head_root";
inline constexpr const char* PL_BODY_ROOT_NAME = "root";
inline constexpr const char* HIPS_NAME = "Hips";
inline constexpr const char* EN_ROOT_NAME = "root";
inline constexpr float PL_BODY_LOCATOR_OFFSET_Y = 0.5f;
inline constexpr Vector3 PL_OVERHEAD_OFFSET_FROM_HEAD{-0.1f, 0.36f, 0};

inline constexpr int BODY_ID_DEFAULT = 0;
inline constexpr int BODY_ID_SKIRT = 1;
inline constexpr int BODY_ID_TIGHT_SKIRT = 2;
/// By body id.
inline constexpr const char* BODY_ANIM_PREFIXS[] = {"common_body", "common_body_skirt", "common_body_tight"};
/// For a weapon that has no class animation type of its own.
inline constexpr int CLASS_ANIM_TYPE_DEFAULT = 0;
inline constexpr const char* ABPATH_ANIM_PL_CMN_BTL_BODY = "anim/player/common_battle_body.cuast";

inline constexpr const char* MENU_MODE_IDLE_L_ACT_KEY = "room_idle_L";
inline constexpr const char* MENU_MODE_IDLE_R_ACT_KEY = "room_idle_R";
inline constexpr const char* MENU_MODE_IDLE_SKIRT_L_ACT_KEY = "room_idle_skirt_L";
inline constexpr const char* MENU_MODE_IDLE_SKIRT_R_ACT_KEY = "room_idle_skirt_R";
inline constexpr const char* MENU_MODE_ACT_KEYS[] = {MENU_MODE_IDLE_L_ACT_KEY, MENU_MODE_IDLE_R_ACT_KEY,
                                                     MENU_MODE_IDLE_SKIRT_L_ACT_KEY, MENU_MODE_IDLE_SKIRT_R_ACT_KEY};

// A facial id is a frame of the character's facial clip. The tables go by direction (L, R); the blinks then by eyes
// open and closed.
inline constexpr int FACIAL_NUM = 100;
inline constexpr int FACIAL_ID_DEFAULT[] = {0, 45};
inline constexpr int FACIAL_ID_BLINK[2][2] = {{0, 18}, {45, 54}};
inline constexpr int FACIAL_ID_BLINK_BATTLE[2][2] = {{1, 18}, {45, 54}};
inline constexpr int FACIAL_ID_ABNORMAL_BATTLE[] = {6, 48};
inline constexpr int FACIAL_ID_SLEEP_BATTLE[] = {18, 54};

/// A model part of this name bobs up and down.
inline constexpr const char* FLOATING_OBJ_NAME = "Ex_Float";
inline constexpr float FLOATIONG_FREQUENCY = 1.9f;
inline constexpr float FLOATIONG_AMPLITUDE = 0.065f;

} // namespace CharacterDefine
