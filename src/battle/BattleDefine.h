#pragma once

#include "assets/sound/SoundIds.h"
#include "battle/BattleEnums.h"
#include "platform/core/Color.h"

#include <array>

/// The battle's fixed numbers and names. What is tuned lives in BattleDefineDB; its records are in BattleRecords.h.
namespace BattleDefine {

inline constexpr int PARTY_NUM = 2;
inline constexpr int PARTY_MEMBER_NUM = 5;
// With the support character.
inline constexpr int PARTY_MEMBER_NUM_INC_FRIEND = 6;
// The battlers of one side that stand on the field.
inline constexpr int JOIN_NUM = 3;
inline constexpr int BENCH_NUM = 2;
// The commands of a player battler that a saved battle keeps.
inline constexpr int PL_SKILL_MAX = 4;

// Node names; the slot number follows a prefix.
inline constexpr const char* PLAYER_MEMBER_NAME_PREFIX = "P";
inline constexpr const char* PLAYER_FRIEND_MEMBER_NAME = "PF";
inline constexpr const char* ENEMY_MEMBER_NAME_PREFIX = "E";

// Animations; a number follows those that end in an underscore.
inline constexpr const char* BATTLE_ACT_KEY_IDLE = "idle";
inline constexpr const char* BATTLE_ACT_KEY_ABNORMAL = "abnormal";
inline constexpr const char* BATTLE_ACT_KEY_DAMAGE = "damage";
inline constexpr const char* BATTLE_ACT_KEY_DEAD = "dead";
inline constexpr const char* BATTLE_ACT_KEY_RUN = "battle_run";
inline constexpr const char* BATTLE_ACT_KEY_IN = "battle_in";
inline constexpr const char* BATTLE_ACT_KEY_OUT = "battle_out";
inline constexpr const char* BATTLE_ACT_KEY_WALK = "walk";
inline constexpr const char* BATTLE_ACT_KEY_GUARD = "";
inline constexpr const char* BATTLE_ACT_KEY_ATK = "attack";
inline constexpr const char* BATTLE_ACT_KEY_CLS_SKILL = "class_skill_";
inline constexpr const char* BATTLE_ACT_KEY_CHARA_SKILL = "chara_skill_";
inline constexpr const char* BATTLE_ACT_KEY_EN_SKILL = "skill_";
inline constexpr const char* BATTLE_ACT_KEY_EN_UNQ_SKILL = "charge_skill";
inline constexpr const char* BATTLE_ACT_KEY_WIN_ST = "win_st_";
inline constexpr const char* BATTLE_ACT_KEY_WIN_LP = "win_lp_";
inline constexpr const char* BATTLE_ACT_KEY_MIRELO_JUMP = "mirelojump_";
inline constexpr int ACT_KEY_CLS_SKILL_RANGE_MIN = 1;
inline constexpr int ACT_KEY_CLS_SKILL_RANGE_MAX = 3;
inline constexpr int ACT_KEY_CHARA_SKILL_RANGE_MIN = 1;
inline constexpr int ACT_KEY_CHARA_SKILL_RANGE_MAX = 1;

inline constexpr int HIT_STOP_FRAME = 1;
inline constexpr int HIT_STOP_FRAME_STUN = 3;
inline constexpr float CHANGE_COLOR_SKILL_TIME = 0.18f;
// The slow motion after the last blow of the last wave.
inline constexpr float LAST_BLOW_TIME_SCALE = 0.5f;
inline constexpr float LAST_BLOW_TIME_SCALE_SEC = 2.4f;
inline constexpr float LAST_BLOW_TIME_SCALE_SEC_REVERT_RATIO = 1.0f;

// For quests that name no music.
inline constexpr const char* BGM_DEFAULT = "bgm_battle_1";
inline constexpr const char* BGM_WARNING = "bgm_battle_2";
inline constexpr const char* EFFECT_PACK_ALLWAYS = "btl_always";

inline constexpr float CHARA_WAVE_IN_FRAME = 6.0f;
inline constexpr float CHARA_WAVE_IN_DELAY_INTERVAL = 0.15f;
inline constexpr float CHARA_IDLE_DELAY_INTERVAL = 0.2f;
inline constexpr float SHADOW_OFFSET_Z = 0.3f;
inline constexpr float COLLISION_RADIUS = 0.36f;
/// The party's cut-out models stand about one unit tall, the size that menus and rooms draw them at; on the battle's
/// stage, 19.2 units wide, a member is drawn this many times the scale of its card's row, so that it stands as tall
/// as the enemies. Enemies' models are drawn at their battle size already.
inline constexpr float PLAYER_MODEL_SCALE = 2.5f;
inline constexpr float TOGETHER_GAUGE_MAX = 3.0f;
inline constexpr int FACIAL_ID_PLUSEVENT = 9;
inline constexpr int FACIAL_ID_ABNORMALEVENT = 6;

inline constexpr eSoundVoiceListDB VOICE_START = eSoundVoiceListDB::voice_401;
inline constexpr eSoundVoiceListDB VOICE_START_WARNING = eSoundVoiceListDB::voice_401;
inline constexpr eSoundVoiceListDB VOICE_MIRELO_JUMP = eSoundVoiceListDB::voice_412;
inline constexpr eSoundVoiceListDB VOICE_ABNORMAL = eSoundVoiceListDB::voice_415;
inline constexpr eSoundVoiceListDB VOICE_DEAD = eSoundVoiceListDB::voice_416;
inline constexpr eSoundVoiceListDB VOICE_BATTLE_CLEAR = eSoundVoiceListDB::voice_417;
inline constexpr eSoundVoiceListDB VOICE_GAME_OVER = eSoundVoiceListDB::voice_419;
inline constexpr eSoundVoiceListDB VOICE_CHARA_TOUCH = eSoundVoiceListDB::voice_420;
inline constexpr const char* EN_VOICE_START = "voice_400";
inline constexpr const char* EN_VOICE_DEAD = "voice_418";
inline constexpr const char* EN_VOICE_GAME_OVER = "voice_419";

// A hit by its element: resisted, neutral, on a weakness.
inline constexpr int HIT_REGIST = -1;
inline constexpr int HIT_DEFAULT = 0;
inline constexpr int HIT_WEAK = 1;
inline constexpr int AI_FLAG_NUM = 5;
// Columns of SkillLvCoef.
inline constexpr int STATUSCHANGE_SPDBUFF_REF_SKILL_LV_TABLE_ID = 1;
inline constexpr int STATUSCHANGE_SPDDEBUFF_REF_SKILL_LV_TABLE_ID = 2;

inline constexpr float DEFAULT_CHARA_POS_INTERVAL_Z = 6.0f;
inline constexpr float SCENE_LINE_CHARA = 0.0f;
inline constexpr float SCENE_LINE_EFFECT_DEFAULT_FROM_NEARCLIP = 20.0f;
inline constexpr float SCENE_LINE_EFFECT_DAMAGE_FROM_NEARCLIP = 10.0f;
inline constexpr int SORTING_ORDER_CHARA_BASE = 0;
inline constexpr int SORTING_ORDER_CHARA_INTERVAL = 10;
inline constexpr int SORTING_ORDER_EFFECT_DEFAULT = 1000;
inline constexpr int SORTING_ORDER_EFFECT_DAMAGE = 1500;
inline constexpr int SORTING_ORDER_BG = -32768;
inline constexpr Vector3 BG_POS{0, 0, 70};

// The tints of the background, and of the battlers that take no part, while a skill plays.
inline constexpr Color BG_COLOR_SKILL{0.5f, 0.5f, 0.5f};
inline constexpr Color CHARA_COLOR_SKILL{0.5f, 0.5f, 0.5f};
inline constexpr Color BG_COLOR_UNIQUESKILL{0.25f, 0.25f, 0.25f};
inline constexpr Color CHARA_COLOR_UNIQUESKILL{0.25f, 0.25f, 0.25f};

/// By eClassType.
inline constexpr std::array IDLE_SHADOW_OFFSET_BY_CLASS{0.0f, -0.2f, 0.28f, 0.1f, 0.1f};
inline constexpr std::array SHADOW_SCALE_RANGE{1.3f, 1.75f};
inline constexpr Vector3 PL_STUN_OFFSET{-0.1f, 0.92f, 0};

/// The HP ratios from which the next entry of the damage voices is spoken.
inline constexpr std::array DAMAGE_VOICE_THRESHOLD{1.0f, 0.6f, 0.2f};
inline constexpr std::array VOICE_DAMAGES{"voice_413", "voice_413", "voice_413"};
/// An enemy draws one of the three cues of its row.
inline constexpr std::array EN_VOICE_DAMAGES{
    std::array{"voice_413", "voice_413", "voice_413"},
    std::array{"voice_413", "voice_414", "voice_414"},
    std::array{"voice_413", "voice_414", "voice_416"},
};
/// By eSkillType.
inline constexpr std::array VOICE_SKILLS{
    eSoundVoiceListDB::voice_403, eSoundVoiceListDB::voice_403, eSoundVoiceListDB::voice_409,
    eSoundVoiceListDB::voice_406, eSoundVoiceListDB::voice_406, eSoundVoiceListDB::voice_409,
    eSoundVoiceListDB::voice_411, eSoundVoiceListDB::voice_406, eSoundVoiceListDB::voice_411,
};

/// The name of a kind that the lists below lack.
inline constexpr const char* UNDEFINED_STRING = "文字列未定義";

/// By eSkillContentType.
inline constexpr std::array SKILL_CONTENT_TYPE_STRINGS{
    "攻撃",
    "回復",
    "ステータス変化",
    "ステータス変化リセット",
    "状態異常",
    "状態異常回復",
    "状態異常無効",
    "状態異常付与確率補正",
    "属性耐性",
    "属性変化",
    "有利属性ボーナス",
    "次回の攻撃威力アップ",
    "次回の攻撃絶対クリティカル",
    "バリア",
    "リキャスト変化",
    "みれろジャンプゲージ量変化",
    "みれろジャンプゲージ倍率変化",
    "行動順変化",
    "ヘイト変化",
    "チャージ変化",
    "チェイン倍率変化",
    "スキルカード",
    "スタン回復",
    "リジェネ",
    "何もしない",
    "スキル負荷軽減",
    "クリティカルダメージ量変化",
    "自分自身ダメージ",
    "ランダムステータス変化",
    "被ダメージ時みれろジャンプゲージ量上昇",
    "ステータス変化無効",
};
/// By ePassiveSkillContentType.
inline constexpr std::array PASSIVE_SKILL_CONTENT_TYPE_STRINGS{
    "ステータス変化",
    "ヘイト変化",
    "状態異常無効",
    "スタン無効",
    "スタン値変化",
    "みれろジャンプゲージ量変化",
    "みれろジャンプゲージ倍率変化",
    "クリティカルダメージ変化",
    "スキル変化",
    "超過回復化",
    "与ダメｎ％回復",
    "リヴァイブ",
    "スキルカード回数変化",
    "HP依存ステータス変化",
    "カウンターステータス変化",
    "状態異常付与確率補正",
    "属性耐性",
    "ターン増加",
};

} // namespace BattleDefine
