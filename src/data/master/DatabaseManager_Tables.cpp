#include "data/master/DatabaseManager.h"

#include "assets/sound/tables/MediaFileVersionDB.h"
#include "assets/sound/tables/SoundBgmListDB.h"
#include "assets/sound/tables/SoundCueListDB.h"
#include "assets/sound/tables/SoundCueSheetDB.h"
#include "assets/sound/tables/SoundHomeBgmListDB.h"
#include "assets/sound/tables/SoundSeListDB.h"
#include "assets/sound/tables/SoundVoiceControllListDB.h"
#include "assets/sound/tables/SoundVoiceListDB.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/tables/BattleRandomStatusChangeDB.h"
#include "battle/tables/BattleStatusRatioByHpDB.h"
#include "battle/tables/EnemyResourceListDB.h"
#include "battle/tables/PassiveSkillListDB.h"
#include "battle/tables/SkillActionConvertsDB.h"
#include "battle/tables/SkillContentAndEffectCombiDB.h"
#include "battle/tables/SkillContentListDB.h"
#include "battle/tables/SkillExpDB.h"
#include "battle/tables/SkillListDB.h"
#include "battle/tables/SkillLvCoefDB.h"
#include "battle/tables/TogetherChargeDefineDB.h"
#include "battle/tables/UniqueSkillSoundDB.h"
#include "character/tables/ArousalLevelsDB.h"
#include "character/tables/CharacterExpDB.h"
#include "character/tables/CharacterFacialDB.h"
#include "character/tables/CharacterFlavorTextDB.h"
#include "character/tables/CharacterIllustOffsetDB.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/CharacterOverrideDB.h"
#include "character/tables/CharacterParamGrowthListDB.h"
#include "character/tables/CharacterQuestListDB.h"
#include "character/tables/CharacterWeaponOverrideDB.h"
#include "character/tables/ClassListDB.h"
#include "character/tables/NamedFriendshipExpDB.h"
#include "character/tables/NamedListDB.h"
#include "character/tables/TitleListDB.h"
#include "comic/tables/FlavorsDB.h"
#include "comic/tables/MoviePlayListDB.h"
#include "data/master/tables/AssetBundleDownloadListDB.h"
#include "data/master/tables/CacheCleanTargetsDB.h"
#include "data/master/tables/EffectListDB.h"
#include "data/master/tables/ItemListDB.h"
#include "data/master/tables/MasterRankDB.h"
#include "data/master/tables/OriginalCharaLibraryListDB.h"
#include "data/master/tables/PopUpStateIconListDB.h"
#include "data/master/tables/ProfileVoiceListDB.h"
#include "data/master/tables/RetireTipsListDB.h"
#include "data/master/tables/SceneInfoListDB.h"
#include "data/master/tables/StateIconListDB.h"
#include "data/master/tables/Text_CommonDB.h"
#include "data/master/tables/Text_MessageDB.h"
#include "data/master/tables/TipsDB.h"
#include "data/master/tables/TutorialMessageListDB.h"
#include "data/master/tables/TutorialTipsListDB.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/master/tables/WebDataListDB.h"
#include "data/master/tables/WordLibraryListDB.h"
#include "gacha/tables/GachaCutInListDB.h"
#include "gacha/tables/GachaItemLabelListDB.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "growth/tables/CharacterLimitBreakListDB.h"
#include "party/tables/MasterOrbBuffsDB.h"
#include "party/tables/MasterOrbListDB.h"
#include "quest/tables/ChapterUISettingDB.h"
#include "quest/tables/EventGroupsDB.h"
#include "quest/tables/EventQuestDropExtDB.h"
#include "quest/tables/EventQuestUISettingDB.h"
#include "quest/tables/EventsDB.h"
#include "quest/tables/QuestADVTriggerDB.h"
#include "quest/tables/QuestEnemyListDB.h"
#include "quest/tables/QuestMapResourceListDB.h"
#include "quest/tables/QuestMapSDPositionDB.h"
#include "quest/tables/QuestWaveDropsDB.h"
#include "quest/tables/QuestWaveListDB.h"
#include "quest/tables/QuestWaveRandomListDB.h"
#include "room/tables/RoomEnvEffectDB.h"
#include "room/tables/RoomListDB.h"
#include "room/tables/RoomObjectFilterCategoryDB.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomShopListDB.h"
#include "shop/tables/PackageItemContentsDB.h"
#include "shop/tables/PackageItemListDB.h"
#include "story/tables/ADVLibraryListDB.h"
#include "story/tables/ADVListDB.h"
#include "town/tables/FieldItemDropListDB.h"
#include "town/tables/TownObjectBuffDB.h"
#include "town/tables/TownObjectBuildSubCodeDB.h"
#include "town/tables/TownObjectLevelUpDB.h"
#include "town/tables/TownObjectListDB.h"
#include "town/tables/TownShopListDB.h"
#include "weapon/tables/AbilityBoardsDB.h"
#include "weapon/tables/AbilitySlotItemRecipesDB.h"
#include "weapon/tables/AbilitySlotsDB.h"
#include "weapon/tables/AbilitySphereRecipesDB.h"
#include "weapon/tables/AbilitySpheresDB.h"
#include "weapon/tables/CharacterWeaponListDB.h"
#include "weapon/tables/WeaponEvolutionListDB.h"
#include "weapon/tables/WeaponExpDB.h"
#include "weapon/tables/WeaponListDB.h"
#include "weapon/tables/WeaponRecipeListDB.h"
#include "weapon/tables/WeaponSkillUpItemsDB.h"

namespace {

DatabaseManager::eDatabase SlotAfter(DatabaseManager::eDatabase first, int slot, int slotCount) {
    if (slot < 0 || slot >= slotCount) {
        throw std::out_of_range(Format("there is no skill table {0}", slot));
    }
    return static_cast<DatabaseManager::eDatabase>(ToInt(first) + slot);
}

} // namespace

template <class T>
const T& DatabaseManager::TableAt(eDatabase table) const {
    static const T empty;
    // Preparing stores nothing but an asset of the catalogue's class.
    const Asset* loaded = m_Tables[ToInt(table)].Get();
    return loaded ? static_cast<const T&>(*loaded) : empty;
}

const SkillListDB& DatabaseManager::GetSkillListDB(int slot) const {
    return TableAt<SkillListDB>(SlotAfter(eDatabase::SkillListDB_PL, slot, IDX_SKILL_NUM));
}

const SkillContentListDB& DatabaseManager::GetSkillContentListDB(int slot) const {
    return TableAt<SkillContentListDB>(SlotAfter(eDatabase::SkillContentListDB_PL, slot, IDX_SKILL_NUM));
}

const PassiveSkillListDB& DatabaseManager::GetPassiveSkillListDB(int slot) const {
    return TableAt<PassiveSkillListDB>(SlotAfter(eDatabase::PassiveSkillListDB_PL, slot, IDX_PASSIVE_SKILL_NUM));
}

#define TABLE(table, Class, Getter)                                                                                    \
    const Class& DatabaseManager::Getter() const {                                                                     \
        return TableAt<Class>(eDatabase::table);                                                                       \
    }

// clang-format off
TABLE(ABDLDB_First, AssetBundleDownloadListDB, ABDLDB_First)
TABLE(ABDLDB_Always, AssetBundleDownloadListDB, ABDLDB_Always)
TABLE(MediaFileVersionDB, MediaFileVersionDB, GetMediaFileVersionDB)
TABLE(CacheCleanTargetsDB, CacheCleanTargetsDB, GetCacheCleanTargetsDB)
TABLE(VelkaDefineDB, VelkaDefineDB, GetVelkaDefineDB)
TABLE(TextCommonDB, Text_CommonDB, TextCmnDB)
TABLE(TextMessageDB, Text_MessageDB, TextMessageDB)
TABLE(TipsLoadingDB, TipsDB, TipsLoadingDB)
TABLE(MoviePlayListDB, MoviePlayListDB, GetMoviePlayListDB)
TABLE(SoundCueListDB, SoundCueListDB, GetSoundCueListDB)
TABLE(SoundCueSheetDB, SoundCueSheetDB, GetSoundCueSheetDB)
TABLE(SoundSeListDB, SoundSeListDB, GetSoundSeListDB)
TABLE(SoundBgmListDB, SoundBgmListDB, GetSoundBgmListDB)
TABLE(SoundVoiceListDB, SoundVoiceListDB, GetSoundVoiceListDB)
TABLE(SoundVoiceControllListDB, SoundVoiceControllListDB, GetSoundVoiceControllListDB)
TABLE(SoundHomeBgmListDB, SoundHomeBgmListDB, GetSoundHomeBgmListDB)
TABLE(CharaListDB, CharacterListDB, CharaListDB)
TABLE(CharaOverrideDB, CharacterOverrideDB, CharaOverrideDB)
TABLE(CharaWeaponOverrideDB, CharacterWeaponOverrideDB, CharaWeaponOverrideDB)
TABLE(ClassListDB, ClassListDB, GetClassListDB)
TABLE(NamedListDB, NamedListDB, GetNamedListDB)
TABLE(TitleListDB, TitleListDB, GetTitleListDB)
TABLE(WeaponListDB, WeaponListDB, GetWeaponListDB)
TABLE(WeaponRecipeListDB, WeaponRecipeListDB, GetWeaponRecipeListDB)
TABLE(WeaponEvolutionListDB, WeaponEvolutionListDB, GetWeaponEvolutionListDB)
TABLE(CharacterWeaponListDB, CharacterWeaponListDB, GetCharacterWeaponListDB)
TABLE(CharaLimitBreakListDB, CharacterLimitBreakListDB, CharaLimitBreakListDB)
TABLE(CharaEvolutionListDB, CharacterEvolutionListDB, CharaEvolutionListDB)
TABLE(ArousalLevelsDB, ArousalLevelsDB, GetArousalLevelsDB)
TABLE(SkillActionConvertsDB_SAP, SkillActionConvertsDB, SkillActionConvertsDB_SAP)
TABLE(SkillActionConvertsDB_SAG, SkillActionConvertsDB, SkillActionConvertsDB_SAG)
TABLE(PassiveSkillListDB_PL, PassiveSkillListDB, PassiveSkillListDB_PL)
TABLE(PassiveSkillListDB_EN, PassiveSkillListDB, PassiveSkillListDB_EN)
TABLE(PassiveSkillListDB_WPN, PassiveSkillListDB, PassiveSkillListDB_WPN)
TABLE(PassiveSkillListDB_ABL, PassiveSkillListDB, PassiveSkillListDB_ABL)
TABLE(SkillListDB_PL, SkillListDB, SkillListDB_PL)
TABLE(SkillListDB_EN, SkillListDB, SkillListDB_EN)
TABLE(SkillListDB_WPN, SkillListDB, SkillListDB_WPN)
TABLE(SkillListDB_MST, SkillListDB, SkillListDB_MST)
TABLE(SkillListDB_CARD, SkillListDB, SkillListDB_CARD)
TABLE(SkillContentListDB_PL, SkillContentListDB, SkillContentListDB_PL)
TABLE(SkillContentListDB_EN, SkillContentListDB, SkillContentListDB_EN)
TABLE(SkillContentListDB_WPN, SkillContentListDB, SkillContentListDB_WPN)
TABLE(SkillContentListDB_MST, SkillContentListDB, SkillContentListDB_MST)
TABLE(SkillContentListDB_CARD, SkillContentListDB, SkillContentListDB_CARD)
TABLE(SkillLvCoefDB, SkillLvCoefDB, GetSkillLvCoefDB)
TABLE(BattleDefineDB, BattleDefineDB, GetBattleDefineDB)
TABLE(SkillContentAndEffectCombiDB, SkillContentAndEffectCombiDB, GetSkillContentAndEffectCombiDB)
TABLE(UniqueSkillSoundDB, UniqueSkillSoundDB, GetUniqueSkillSoundDB)
TABLE(GachaCutInListDB, GachaCutInListDB, GetGachaCutInListDB)
TABLE(GachaItemLabelListDB, GachaItemLabelListDB, GetGachaItemLabelListDB)
TABLE(CharacterFacialDB, CharacterFacialDB, CharaFacialDB)
TABLE(CharacterFlavorTextDB, CharacterFlavorTextDB, CharaFlavorTextDB)
TABLE(ItemListDB, ItemListDB, GetItemListDB)
TABLE(MasterOrbListDB, MasterOrbListDB, GetMasterOrbListDB)
TABLE(MasterOrbBuffsDB, MasterOrbBuffsDB, GetMasterOrbBuffsDB)
TABLE(AbilityBoardsDB, AbilityBoardsDB, GetAbilityBoardsDB)
TABLE(AbilitySlotsDB, AbilitySlotsDB, GetAbilitySlotsDB)
TABLE(AbilitySpheresDB, AbilitySpheresDB, GetAbilitySpheresDB)
TABLE(AbilitySlotItemRecipesDB, AbilitySlotItemRecipesDB, GetAbilitySlotItemRecipesDB)
TABLE(AbilitySphereRecipesDB, AbilitySphereRecipesDB, GetAbilitySphereRecipesDB)
TABLE(CharaQuestListDB, CharacterQuestListDB, CharaQuestListDB)
TABLE(EventsDB, EventsDB, GetEventsDB)
TABLE(EventGroupsDB, EventGroupsDB, GetEventGroupsDB)
TABLE(EventQuestDropExtDB, EventQuestDropExtDB, GetEventQuestDropExtDB)
TABLE(EventQuestUISettingDB, EventQuestUISettingDB, GetEventQuestUISettingDB)
TABLE(ChapterUISettingDB, ChapterUISettingDB, GetChapterUISettingDB)
TABLE(QuestWaveListDB, QuestWaveListDB, GetQuestWaveListDB)
TABLE(QuestWaveRandomListDB, QuestWaveRandomListDB, GetQuestWaveRandomListDB)
TABLE(QuestWaveDropsDB, QuestWaveDropsDB, GetQuestWaveDropsDB)
TABLE(QuestEnemyListDB, QuestEnemyListDB, GetQuestEnemyListDB)
TABLE(QuestADVTriggerDB, QuestADVTriggerDB, GetQuestADVTriggerDB)
TABLE(QuestMapSDPositionDB, QuestMapSDPositionDB, GetQuestMapSDPositionDB)
TABLE(QuestMapResourceListDB, QuestMapResourceListDB, GetQuestMapResourceListDB)
TABLE(EnemyResourceListDB, EnemyResourceListDB, GetEnemyResourceListDB)
TABLE(TownObjectListDB, TownObjectListDB, TownObjListDB)
TABLE(TownShopListDB, TownShopListDB, GetTownShopListDB)
TABLE(TownObjLvUpDB, TownObjectLevelUpDB, TownObjLvUpDB)
TABLE(TownObjBuffDB, TownObjectBuffDB, TownObjBuffDB)
TABLE(RoomListDB, RoomListDB, GetRoomListDB)
TABLE(RoomObjFilterCategoryDB, RoomObjectFilterCategoryDB, RoomObjFilterCategoryDB)
TABLE(RoomObjectListDB, RoomObjectListDB, GetRoomObjectListDB)
TABLE(RoomShopListDB, RoomShopListDB, GetRoomShopListDB)
TABLE(RoomEnvEffectDB, RoomEnvEffectDB, GetRoomEnvEffectDB)
TABLE(EffectListDB, EffectListDB, GetEffectListDB)
TABLE(MasterRankDB, MasterRankDB, GetMasterRankDB)
TABLE(CharacterExpDB, CharacterExpDB, CharaExpDB)
TABLE(NamedFriendshipExpDB, NamedFriendshipExpDB, GetNamedFriendshipExpDB)
TABLE(WeaponExpDB, WeaponExpDB, GetWeaponExpDB)
TABLE(SkillExpDB, SkillExpDB, GetSkillExpDB)
TABLE(CharacterParamGrowthListDB, CharacterParamGrowthListDB, CharaParamGrowthListDB)
TABLE(ProfileVoiceListDB, ProfileVoiceListDB, GetProfileVoiceListDB)
TABLE(FieldItemDropListDB, FieldItemDropListDB, GetFieldItemDropListDB)
TABLE(PopUpStateIconListDB, PopUpStateIconListDB, GetPopUpStateIconListDB)
TABLE(StateIconListDB, StateIconListDB, GetStateIconListDB)
TABLE(CharaIllustOffsetDB, CharacterIllustOffsetDB, CharaIllustOffsetDB)
TABLE(ADVListDB, ADVListDB, GetADVListDB)
TABLE(ADVLibraryListDB, ADVLibraryListDB, GetADVLibraryListDB)
TABLE(WordLibraryListDB, WordLibraryListDB, GetWordLibraryListDB)
TABLE(OriginalCharaLibraryListDB, OriginalCharaLibraryListDB, GetOriginalCharaLibraryListDB)
TABLE(SceneInfoListDB, SceneInfoListDB, GetSceneInfoListDB)
TABLE(TutorialTipsListDB, TutorialTipsListDB, GetTutorialTipsListDB)
TABLE(RetireTipsListDB, RetireTipsListDB, GetRetireTipsListDB)
TABLE(TutorialMessageListDB, TutorialMessageListDB, GetTutorialMessageListDB)
TABLE(WebDataListDB, WebDataListDB, GetWebDataListDB)
TABLE(TownObjBuildSubDB, TownObjectBuildSubCodeDB, TownObjBuildSubDB)
TABLE(TogtherChargeDefine, TogetherChargeDefineDB, GetTogetherChargeDefineDB)
TABLE(BattleStatusRatioByHp, BattleStatusRatioByHpDB, GetBattleStatusRatioByHpDB)
TABLE(PackageItemListDB, PackageItemListDB, GetPackageItemListDB)
TABLE(PackageItemContentsDB, PackageItemContentsDB, GetPackageItemContentsDB)
TABLE(BattleRandomStatusChange, BattleRandomStatusChangeDB, GetBattleRandomStatusChangeDB)
TABLE(WeaponSkillUpItemsDB, WeaponSkillUpItemsDB, GetWeaponSkillUpItemsDB)
TABLE(FlavorsDB, FlavorsDB, GetFlavorsDB)
// clang-format on
