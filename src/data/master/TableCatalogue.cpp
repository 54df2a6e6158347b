#include "data/master/TableCatalogue.h"

#include "data/master/DatabaseManager.h"

namespace {

constexpr TableEntry TABLES[] = {
    {"AssetBundleDownloadList_First", "AssetBundleDownloadListDB"},
    {"AssetBundleDownloadList_Always", "AssetBundleDownloadListDB"},
    {"MediaFileVersion", "MediaFileVersionDB"},
    {"CacheCleanTargets", "CacheCleanTargetsDB"},
    {"VelkaDefine", "VelkaDefineDB"},
    {"Text_Common", "Text_CommonDB"},
    {"Text_Message", "Text_MessageDB"},
    {"Tips_Loading", "TipsDB"},
    {"MoviePlayList", "MoviePlayListDB"},
    {"SoundCueList", "SoundCueListDB"},
    {"SoundCueSheet", "SoundCueSheetDB"},
    {"SoundSeList", "SoundSeListDB"},
    {"SoundBgmList", "SoundBgmListDB"},
    {"SoundVoiceList", "SoundVoiceListDB"},
    {"SoundVoiceControllList", "SoundVoiceControllListDB"},
    {"SoundHomeBgmList", "SoundHomeBgmListDB"},
    {"CharacterList", "CharacterListDB"},
    {"CharacterOverride", "CharacterOverrideDB"},
    {"CharacterWeaponOverride", "CharacterWeaponOverrideDB"},
    {"ClassList", "ClassListDB"},
    {"NamedList", "NamedListDB"},
    {"TitleList", "TitleListDB"},
    {"WeaponList", "WeaponListDB"},
    {"WeaponRecipeList", "WeaponRecipeListDB"},
    {"WeaponEvolutionList", "WeaponEvolutionListDB"},
    {"CharacterWeaponList", "CharacterWeaponListDB"},
    {"CharacterLimitBreakList", "CharacterLimitBreakListDB"},
    {"CharacterEvolutionList", "CharacterEvolutionListDB"},
    {"ArousalLevels", "ArousalLevelsDB"},
    {"SkillActionConverts_SAP", "SkillActionConvertsDB"},
    {"SkillActionConverts_SAG", "SkillActionConvertsDB"},
    {"PassiveSkillList_PL", "PassiveSkillListDB"},
    {"PassiveSkillList_EN", "PassiveSkillListDB"},
    {"PassiveSkillList_WPN", "PassiveSkillListDB"},
    {"PassiveSkillList_ABL", "PassiveSkillListDB"},
    {"SkillList_PL", "SkillListDB"},
    {"SkillList_EN", "SkillListDB"},
    {"SkillList_WPN", "SkillListDB"},
    {"SkillList_MST", "SkillListDB"},
    {"SkillList_CARD", "SkillListDB"},
    {"SkillContentList_PL", "SkillContentListDB"},
    {"SkillContentList_EN", "SkillContentListDB"},
    {"SkillContentList_WPN", "SkillContentListDB"},
    {"SkillContentList_MST", "SkillContentListDB"},
    {"SkillContentList_CARD", "SkillContentListDB"},
    {"SkillLvCoef", "SkillLvCoefDB"},
    {"BattleDefine", "BattleDefineDB"},
    {"SkillContentAndEffectCombi", "SkillContentAndEffectCombiDB"},
    {"UniqueSkillSound", "UniqueSkillSoundDB"},
    {"GachaCutInList", "GachaCutInListDB"},
    {"GachaItemLabelList", "GachaItemLabelListDB"},
    {"CharacterFacial", "CharacterFacialDB"},
    {"CharacterFlavorText", "CharacterFlavorTextDB"},
    {"ItemList", "ItemListDB"},
    {"MasterOrbList", "MasterOrbListDB"},
    {"MasterOrbBuffs", "MasterOrbBuffsDB"},
    {"AbilityBoards", "AbilityBoardsDB"},
    {"AbilitySlots", "AbilitySlotsDB"},
    {"AbilitySpheres", "AbilitySpheresDB"},
    {"AbilitySlotItemRecipes", "AbilitySlotItemRecipesDB"},
    {"AbilitySphereRecipes", "AbilitySphereRecipesDB"},
    {"CharacterQuestList", "CharacterQuestListDB"},
    {"Events", "EventsDB"},
    {"EventGroups", "EventGroupsDB"},
    {"EventQuestDropExt", "EventQuestDropExtDB"},
    {"EventQuestUISetting", "EventQuestUISettingDB"},
    {"ChapterUISetting", "ChapterUISettingDB"},
    {"QuestWaveList", "QuestWaveListDB"},
    {"QuestWaveRandomList", "QuestWaveRandomListDB"},
    {"QuestWaveDrops", "QuestWaveDropsDB"},
    {"QuestEnemyList", "QuestEnemyListDB"},
    {"QuestADVTrigger", "QuestADVTriggerDB"},
    {"QuestMapSDPosition", "QuestMapSDPositionDB"},
    {"QuestMapResourceList", "QuestMapResourceListDB"},
    {"EnemyResourceList", "EnemyResourceListDB"},
    {"TownObjectList", "TownObjectListDB"},
    {"TownShopList", "TownShopListDB"},
    {"TownObjectLevelUp", "TownObjectLevelUpDB"},
    {"TownObjectBuff", "TownObjectBuffDB"},
    {"RoomList", "RoomListDB"},
    {"RoomObjectFilterCategory", "RoomObjectFilterCategoryDB"},
    {"RoomObjectList", "RoomObjectListDB"},
    {"RoomShopList", "RoomShopListDB"},
    {"RoomEnvEffect", "RoomEnvEffectDB"},
    {"EffectList", "EffectListDB"},
    {"MasterRank", "MasterRankDB"},
    {"CharacterExp", "CharacterExpDB"},
    {"NamedFriendshipExp", "NamedFriendshipExpDB"},
    {"WeaponExp", "WeaponExpDB"},
    {"SkillExp", "SkillExpDB"},
    {"CharacterParamGrowthList", "CharacterParamGrowthListDB"},
    {"ProfileVoiceList", "ProfileVoiceListDB"},
    {"FieldItemDropList", "FieldItemDropListDB"},
    {"PopUpStateIconList", "PopUpStateIconListDB"},
    {"StateIconList", "StateIconListDB"},
    {"CharacterIllustOffset", "CharacterIllustOffsetDB"},
    {"ADVList", "ADVListDB"},
    {"ADVLibraryList", "ADVLibraryListDB"},
    {"WordLibraryList", "WordLibraryListDB"},
    {"OriginalCharaLibraryList", "OriginalCharaLibraryListDB"},
    {"SceneInfoList", "SceneInfoListDB"},
    {"TutorialTipsList", "TutorialTipsListDB"},
    {"RetireTipsList", "RetireTipsListDB"},
    {"TutorialMessageList", "TutorialMessageListDB"},
    {"WebDataList", "WebDataListDB"},
    {"TownObjectBuildSubCode", "TownObjectBuildSubCodeDB"},
    {"TogetherChargeDefine", "TogetherChargeDefineDB"},
    {"BattleStatusRatioByHp", "BattleStatusRatioByHpDB"},
    {"PackageItemList", "PackageItemListDB"},
    {"PackageItemContents", "PackageItemContentsDB"},
    {"BattleRandomStatusChange", "BattleRandomStatusChangeDB"},
    {"WeaponSkillUpItems", "WeaponSkillUpItemsDB"},
    {"Flavors", "FlavorsDB"},
};
static_assert(std::size(TABLES) == ToInt(DatabaseManager::eDatabase::Num));

/// The asset's name is the start of the names of a whole family.
constexpr TableEntry FAMILIES[] = {
    {"TweetList_", "TweetListDB"},
    {"BattleAIData_", "BattleAIData"},
    {"SAG_", "SkillActionGraphics"},
    {"SAP_", "SkillActionPlan"},
    {"ContentRoomPreset_", "ContentRoomPresetDB"},
};

} // namespace

std::span<const TableEntry> MasterTables() {
    return TABLES;
}

const TypeInfo* MasterTypeOf(std::string_view assetName) {
    for (const TableEntry& table : TABLES) {
        if (assetName == table.assetName) {
            return TypeInfo::Find(table.className);
        }
    }
    for (const TableEntry& family : FAMILIES) {
        if (assetName.starts_with(family.assetName)) {
            return TypeInfo::Find(family.className);
        }
    }
    return nullptr;
}
