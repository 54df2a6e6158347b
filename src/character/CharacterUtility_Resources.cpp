/*
 * Works out where models, weapons and animation clips are stored and which clips a character
 * needs. GetCharacterAnimSettingsFromCurrentState picks the clip sets by mode and by player or
 * enemy; the helpers turn table rows into bundle paths and name prefixes, and
 * ConstructAnimSettings joins these with an action key. Nothing is loaded here: the results are
 * only strings and settings. The names must match those in the bundles exactly.
 */
#include "battle/tables/EnemyResourceListDB.h"
#include "character/CharacterDefine.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterHandler.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/ClassListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "engine/core/animation/AnimSettings.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "room/anim/RoomAnimePlay.h"

namespace CharacterUtility {
namespace {

using namespace CharacterDefine;

// Used for viewer settings, which ask for poses 0 to 4; otherwise a character needs only its own
// pose.
constexpr int VICTORY_POSES = 5;

/// A bundle of clips, and what their names start with.
struct ClipSet {
    std::string bundle;
    std::string prefix;

    // Appends one setting per key, in the order given, and keeps what the list already holds, so
    // several sets can be gathered in one list.
    void AddTo(std::vector<AnimSettings>& settings, std::initializer_list<std::string> actionKeys) const {
        for (const std::string& key : actionKeys) {
            settings.push_back(ConstructAnimSettings(key, bundle, prefix));
        }
    }
};

// The bundle and the prefix are separate because they can differ: "common_menu_body" and
// "common_body" give the bundle anim/player/common_menu_body.cuast with clips named
// corvelac_common_body@ and the key.
ClipSet PlayerClips(const std::string& bundle, const std::string& prefix) {
    return {"anim/player/" + bundle + ".cuast", "corvelac_" + prefix};
}

const CharacterListDB_Param& CardOf(int charaID) {
    return CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaID);
}
const NamedListDB_Param& PersonOf(eCharaNamedType namedType) {
    return NamedListDB_Ext::GetParam(DatabaseManager::Current().GetNamedListDB(), namedType);
}

// Body clips are shared, while head clips depend on the head of the card being shown: head id 2
// gives "_head_2". That is why ViewCharaID is used and not CharaID.
std::string PartSuffix(const CharacterParam& chara, bool isBody) {
    return isBody ? "_body" : Format("_head_{0}", CardOf(chara.ViewCharaID()).m_HeadID);
}

void AddMenuSet(std::vector<AnimSettings>& settings, const CharacterParam& chara, int partsIndex) {
    // Any index other than the head's counts as the body here, whereas AddPlayerBattleSet tests
    // for the body.
    const std::string part = PartSuffix(chara, partsIndex != ToInt(ePlayerModelParts::Head));
    for (const char* key : MENU_MODE_ACT_KEYS) {
        PlayerClips("common_menu" + part, "common" + part).AddTo(settings, {key});
    }
}

void AddEnemyBattleSet(std::vector<AnimSettings>& settings, int resourceID) {
    // The clips are named by the row's m_AnimID and not by the resource id, so enemies with
    // different models can share one set.
    const auto& enemy =
        EnemyResourceListDB_Ext::GetParam(DatabaseManager::Current().GetEnemyResourceListDB(), resourceID);
    const ClipSet clips{Format("anim/enemy/common_en_{0}.cuast", enemy.m_AnimID),
                        Format("corvelac_common_en_{0}", enemy.m_AnimID)};
    clips.AddTo(settings, {"idle", "abnormal", "damage", "dead", "skill_0", "skill_1"});
    // Only bosses get the charge clip in addition to the common ones.
    if (enemy.m_IsBoss == 1) {
        clips.AddTo(settings, {"charge_skill"});
    }
}

/// A card's own clips lie with its evolved form. Its character skill may also have a version for an earlier look.
ClipSet OwnClips(const CharacterParam& chara, bool isBody, bool isCharaSkill) {
    const DatabaseManager& db = DatabaseManager::Current();
    const auto* evolution =
        CharacterEvolutionListDB_Ext::GetParamBySrcCharaID(db.CharaEvolutionListDB(), chara.CharaID());
    // If card 10 evolves into card 11, both use the clips named after card 11's resource id. A
    // card without an evolution row is its own owner.
    int owner = evolution ? evolution->m_DestCharaID : chara.CharaID();
    // The look's clips replace the owner's only for the character skill, only when another look is
    // shown, and only if the owner has an override animation.
    if (isCharaSkill && chara.CharaID() != chara.ViewCharaID() && db.IsExistCharacterWeaponOverrideAnim(owner)) {
        owner = chara.ViewCharaID();
    }
    return PlayerClips(Format("chara_battle_{0}", CardOf(owner).m_ResourceID),
                       isBody ? "chara_battle_body" : "chara_battle_head");
}

// The handler must have a CharaParam, as it is dereferenced without a test.
void AddPlayerBattleSet(std::vector<AnimSettings>& settings, const CharacterHandler& handler, int partsIndex,
                        bool isViewerSetting) {
    const CharacterParam& chara = *handler.CharaParam();
    const bool isBody = partsIndex == ToInt(ePlayerModelParts::Body);
    const std::string part = PartSuffix(chara, isBody);
    const int animType = handler.GetWeaponClassAnimType();
    // Joins the class name in lower case, the weapon's animation type unless it is the default,
    // and the part. A base name of Knight with type 2 gives "knight_2_body" for the body.
    const std::string className =
        Strings::ToLower(ClassListDB_Ext::GetParam(DatabaseManager::Current().GetClassListDB(), chara.ClassType())
                             .m_ResouceBaseName) +
        (animType == CLASS_ANIM_TYPE_DEFAULT ? "" : Format("_{0}", animType)) + part;
    // Whether the clips are dedicated depends on the card itself, while the head and body shapes
    // depend on the card shown.
    const auto dedicated = static_cast<eDedicatedAnimType>(CardOf(chara.CharaID()).m_DedicatedAnimType);
    const bool isAllOwn = dedicated == eDedicatedAnimType::DedicatedForChara;

    const ClipSet common = PlayerClips("common_battle" + part, "common" + part);
    // The source of the idle, attack and class skill clips: the card's own bundle if all its
    // animations are dedicated, otherwise that of its class.
    const ClipSet acting = isAllOwn ? OwnClips(chara, isBody, false) : PlayerClips("class_" + className, className);
    acting.AddTo(settings, {"idle", "attack", "class_skill_1", "class_skill_2", "class_skill_3"});
    // Looked up separately even when all clips are the card's own, because the character skill may
    // belong to a different owner.
    if (isAllOwn || dedicated == eDedicatedAnimType::DedicatedCharaSkill) {
        OwnClips(chara, isBody, true).AddTo(settings, {"chara_skill_1"});
    }
    // Magicians with the default animation type take "abnormal" and "damage" from their class set.
    // Their "dead" clip still comes from the common set, which only fully dedicated cards leave.
    const bool reactsByClass = animType == CLASS_ANIM_TYPE_DEFAULT && chara.ClassType() == eClassType::Magician;
    (isAllOwn || reactsByClass ? acting : common).AddTo(settings, {"abnormal", "damage"});
    (isAllOwn ? acting : common).AddTo(settings, {"dead"});
    common.AddTo(settings, {"battle_in"});
    // For this body shape, leaving and running use clips with another prefix from the same common
    // body bundle. Heads are not affected.
    const bool isTight = isBody && CardOf(chara.ViewCharaID()).m_BodyID == BODY_ID_TIGHT_SKIRT;
    (isTight ? PlayerClips("common_battle_body", BODY_ANIM_PREFIXS[BODY_ID_TIGHT_SKIRT]) : common)
        .AddTo(settings, {"battle_out", "battle_run"});
    // Runs once outside the viewer, with the pose from the person's row. Each pose has two clips,
    // win_st and win_lp.
    for (int i = 0; i < (isViewerSetting ? VICTORY_POSES : 1); ++i) {
        const int pose = isViewerSetting ? i : PersonOf(chara.NamedType()).m_BattleWinID;
        common.AddTo(settings, {Format("win_st_{0}", pose), Format("win_lp_{0}", pose)});
    }
    common.AddTo(settings, {"mirelojump_0", "mirelojump_1", "mirelojump_2"});
}

} // namespace

std::string GetModelResourcePath(eCharaResourceType type, int resourceID) {
    return Format(type == eCharaResourceType::Player ? "model/player/model_pl_{0}.cuast"
                                                     : "model/enemy/model_en_{0}.cuast",
                  resourceID);
}

std::string GetWeaponModelResourcePath(int resourceID_L, int resourceID_R) {
    // One bundle is named for both hands, by the left id if there is one: left 12 gives wpn_12,
    // and left -1 with right 7 gives wpn_7.
    return Format("model/weapon/wpn_{0}.cuast", resourceID_L == -1 ? resourceID_R : resourceID_L);
}

std::array<std::string, 2> GetWeaponModelObjectPaths(int resourceID_L, int resourceID_R) {
    return {resourceID_L == -1 ? "" : Format("WPN_{0}_L", resourceID_L),
            resourceID_R == -1 ? "" : Format("WPN_{0}_R", resourceID_R)};
}

std::string GetCharacterFacialAnimSetting(eCharaNamedType namedType) {
    return "anim/player/corvelac_" + PersonOf(namedType).m_ResouceBaseName + "@facial.cuast";
}

std::string GetTweetListDBResourcePath(eCharaNamedType namedType) {
    return "Data/Database/TweetList_" + PersonOf(namedType).m_ResouceBaseName;
}

std::string ConvertCorvelFbx2TemplateObjPath(const std::string& rootName, bool isIncludeRootName) {
    // Removing "(Clone)" first lets the name come with or without it: "abc" and "abc(Clone)" both
    // give "MeshRoot_abc/abc(Clone)".
    return Format(isIncludeRootName ? "{0}/MeshRoot_{0}/{0}(Clone)" : "MeshRoot_{0}/{0}(Clone)",
                  Strings::Replace(rootName, "(Clone)", ""));
}

// The key serves twice: as the name of the action and as the part of the clip name after the @.
AnimSettings ConstructAnimSettings(const std::string& actionKey, const std::string& resourcePath,
                                   const std::string& preAtName) {
    return {actionKey, resourcePath, preAtName + "@" + actionKey};
}

// Room returns early with its own clips. Menu gives the menu set, Battle the battle set, and any
// other mode both, battle first. Enemies have no menu set, so their list is empty in Menu. Only
// the room branch copes with a missing CharaParam.
std::vector<AnimSettings> GetCharacterAnimSettingsFromCurrentState(eCharaResourceType type, int resourceID,
                                                                   int partsIndex, eMode mode,
                                                                   const CharacterHandler& chara,
                                                                   bool isViewerSetting) {
    std::vector<AnimSettings> settings;
    if (mode == eMode::Room) {
        // A resident's clips are those of the room's animation tag table, for every character (key 1).
        const auto* row = chara.CharaParam()
                              ? CharacterListDB_Ext::GetParamNullable(DatabaseManager::Current().CharaListDB(),
                                                                      chara.CharaParam()->ViewCharaID())
                              : nullptr;
        // Without a record or a known card, head 0 is used.
        RoomAnimePlay::GetRoomCharacterAnimSettings(settings, partsIndex, row ? row->m_HeadID : 0, 1);
        return settings;
    }
    const bool isEnemy = type == eCharaResourceType::Enemy;
    if (mode != eMode::Menu) {
        // Modes other than Battle count as viewer settings here, so they get every victory pose.
        isEnemy ? AddEnemyBattleSet(settings, resourceID)
                : AddPlayerBattleSet(settings, chara, partsIndex, isViewerSetting || mode != eMode::Battle);
    }
    if (mode != eMode::Battle && !isEnemy) {
        AddMenuSet(settings, *chara.CharaParam(), partsIndex);
    }
    return settings;
}

} // namespace CharacterUtility
