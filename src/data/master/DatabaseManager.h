#pragma once

#include "platform/core/Format.h"
#include "platform/core/Reflection.h"

#include <array>
#include <unordered_set>

enum class eCharaNamedType;
enum class eText_CommonDB;
enum class eText_MessageDB;
enum class eTitleType;

class ADVLibraryListDB;
class ADVListDB;
class AbilityBoardsDB;
class AbilitySlotItemRecipesDB;
class AbilitySlotsDB;
class AbilitySphereRecipesDB;
class AbilitySpheresDB;
class ArousalLevelsDB;
class AssetBundleDownloadListDB;
class BattleAIData;
class BattleDefineDB;
class BattleRandomStatusChangeDB;
class BattleStatusRatioByHpDB;
class CacheCleanTargetsDB;
class ChapterUISettingDB;
class CharacterEvolutionListDB;
class CharacterExpDB;
class CharacterFacialDB;
class CharacterFlavorTextDB;
class CharacterIllustOffsetDB;
class CharacterLimitBreakListDB;
class CharacterListDB;
class CharacterOverrideDB;
class CharacterParamGrowthListDB;
class CharacterQuestListDB;
class CharacterWeaponListDB;
class CharacterWeaponOverrideDB;
class ClassListDB;
class ContentRoomPresetDB;
class EffectListDB;
class EnemyResourceListDB;
class EventGroupsDB;
class EventQuestDropExtDB;
class EventQuestUISettingDB;
class EventsDB;
class FieldItemDropListDB;
class FlavorsDB;
class GachaCutInListDB;
class GachaItemLabelListDB;
class ItemListDB;
class MasterOrbBuffsDB;
class MasterOrbListDB;
class MasterRankDB;
class MediaFileVersionDB;
class MoviePlayListDB;
class NamedFriendshipExpDB;
class NamedListDB;
class OriginalCharaLibraryListDB;
class PackageItemContentsDB;
class PackageItemListDB;
class PassiveSkillListDB;
class PopUpStateIconListDB;
class ProfileVoiceListDB;
class QuestADVTriggerDB;
class QuestEnemyListDB;
class QuestMapResourceListDB;
class QuestMapSDPositionDB;
class QuestWaveDropsDB;
class QuestWaveListDB;
class QuestWaveRandomListDB;
class RetireTipsListDB;
class RoomEnvEffectDB;
class RoomListDB;
class RoomObjectFilterCategoryDB;
class RoomObjectListDB;
class RoomShopListDB;
class SceneInfoListDB;
class SkillActionConvertsDB;
class SkillActionGraphics;
class SkillActionPlan;
class SkillContentAndEffectCombiDB;
class SkillContentListDB;
class SkillExpDB;
class SkillListDB;
class SkillLvCoefDB;
class SoundBgmListDB;
class SoundCueListDB;
class SoundCueSheetDB;
class SoundHomeBgmListDB;
class SoundSeListDB;
class SoundVoiceControllListDB;
class SoundVoiceListDB;
class StateIconListDB;
class Text_CommonDB;
class Text_MessageDB;
class TipsDB;
class TitleListDB;
class TogetherChargeDefineDB;
class TownObjectBuffDB;
class TownObjectBuildSubCodeDB;
class TownObjectLevelUpDB;
class TownObjectListDB;
class TownShopListDB;
class TutorialMessageListDB;
class TutorialTipsListDB;
class TweetListDB;
class UniqueSkillSoundDB;
class VelkaDefineDB;
class WeaponEvolutionListDB;
class WeaponExpDB;
class WeaponListDB;
class WeaponRecipeListDB;
class WeaponSkillUpItemsDB;
class WebDataListDB;
class WordLibraryListDB;

/// The master data hub: everything that the game reads and never changes. A table that is not loaded reads as an
/// empty one, and a loaded one lives as long as the hub, so references to tables and rows may be kept.
class DatabaseManager {
public:
    enum class eDatabase {
        ABDLDB_First,
        ABDLDB_Always,
        MediaFileVersionDB,
        CacheCleanTargetsDB,
        VelkaDefineDB,
        TextCommonDB,
        TextMessageDB,
        TipsLoadingDB,
        MoviePlayListDB,
        SoundCueListDB,
        SoundCueSheetDB,
        SoundSeListDB,
        SoundBgmListDB,
        SoundVoiceListDB,
        SoundVoiceControllListDB,
        SoundHomeBgmListDB,
        CharaListDB,
        CharaOverrideDB,
        CharaWeaponOverrideDB,
        ClassListDB,
        NamedListDB,
        TitleListDB,
        WeaponListDB,
        WeaponRecipeListDB,
        WeaponEvolutionListDB,
        CharacterWeaponListDB,
        CharaLimitBreakListDB,
        CharaEvolutionListDB,
        ArousalLevelsDB,
        SkillActionConvertsDB_SAP,
        SkillActionConvertsDB_SAG,
        PassiveSkillListDB_PL,
        PassiveSkillListDB_EN,
        PassiveSkillListDB_WPN,
        PassiveSkillListDB_ABL,
        SkillListDB_PL,
        SkillListDB_EN,
        SkillListDB_WPN,
        SkillListDB_MST,
        SkillListDB_CARD,
        SkillContentListDB_PL,
        SkillContentListDB_EN,
        SkillContentListDB_WPN,
        SkillContentListDB_MST,
        SkillContentListDB_CARD,
        SkillLvCoefDB,
        BattleDefineDB,
        SkillContentAndEffectCombiDB,
        UniqueSkillSoundDB,
        GachaCutInListDB,
        GachaItemLabelListDB,
        CharacterFacialDB,
        CharacterFlavorTextDB,
        ItemListDB,
        MasterOrbListDB,
        MasterOrbBuffsDB,
        AbilityBoardsDB,
        AbilitySlotsDB,
        AbilitySpheresDB,
        AbilitySlotItemRecipesDB,
        AbilitySphereRecipesDB,
        CharaQuestListDB,
        EventsDB,
        EventGroupsDB,
        EventQuestDropExtDB,
        EventQuestUISettingDB,
        ChapterUISettingDB,
        QuestWaveListDB,
        QuestWaveRandomListDB,
        QuestWaveDropsDB,
        QuestEnemyListDB,
        QuestADVTriggerDB,
        QuestMapSDPositionDB,
        QuestMapResourceListDB,
        EnemyResourceListDB,
        TownObjectListDB,
        TownShopListDB,
        TownObjLvUpDB,
        TownObjBuffDB,
        RoomListDB,
        RoomObjFilterCategoryDB,
        RoomObjectListDB,
        RoomShopListDB,
        RoomEnvEffectDB,
        EffectListDB,
        MasterRankDB,
        CharacterExpDB,
        NamedFriendshipExpDB,
        WeaponExpDB,
        SkillExpDB,
        CharacterParamGrowthListDB,
        ProfileVoiceListDB,
        FieldItemDropListDB,
        PopUpStateIconListDB,
        StateIconListDB,
        CharaIllustOffsetDB,
        ADVListDB,
        ADVLibraryListDB,
        WordLibraryListDB,
        OriginalCharaLibraryListDB,
        SceneInfoListDB,
        TutorialTipsListDB,
        RetireTipsListDB,
        TutorialMessageListDB,
        WebDataListDB,
        TownObjBuildSubDB,
        TogtherChargeDefine,
        BattleStatusRatioByHp,
        PackageItemListDB,
        PackageItemContentsDB,
        BattleRandomStatusChange,
        WeaponSkillUpItemsDB,
        FlavorsDB,
        Num,
    };
    enum class ePrepareStep { None = -1, Preparing, DonePrepare };

    // Whose skills: player characters, enemies, weapons, master orbs, skill cards, abilities.
    enum { IDX_SKILL_PL, IDX_SKILL_EN, IDX_SKILL_WPN, IDX_SKILL_MST, IDX_SKILL_CARD, IDX_SKILL_NUM };
    enum {
        IDX_PASSIVE_SKILL_PL,
        IDX_PASSIVE_SKILL_EN,
        IDX_PASSIVE_SKILL_WPN,
        IDX_PASSIVE_SKILL_ABL,
        IDX_PASSIVE_SKILL_NUM
    };

    DatabaseManager();
    DatabaseManager(const DatabaseManager&) = delete;
    DatabaseManager& operator=(const DatabaseManager&) = delete;
    ~DatabaseManager();

    /// The newest living hub: in the game, GameSystem's. It lets rules read tables without a scene. Throws when
    /// there is none.
    static const DatabaseManager& Current();

    /// Indexes the assets by file name, without folder and extension. The first of a name wins.
    void CreateOfflineDBDictionary(const std::vector<Ref<Asset>>& assets);
    void ReleaseOfflineDBDictionary();

    /// Asks the next Update to fill the tables. False when that has been asked already.
    bool Prepare();
    bool IsPreparing() const { return m_PrepareStep == ePrepareStep::Preparing; }
    void Update();
    bool IsLoaded(eDatabase table) const;

    /// An unknown id gives the empty text.
    const std::string& GetTextCommon(eText_CommonDB id) const;
    const std::string& GetTextMessage(eText_MessageDB id) const;
    template <class... Args>
    std::string GetTextCommon(eText_CommonDB id, const FormatArgument& first, const Args&... rest) const {
        return Format(GetTextCommon(id), first, rest...);
    }
    template <class... Args>
    std::string GetTextMessage(eText_MessageDB id, const FormatArgument& first, const Args&... rest) const {
        return Format(GetTextMessage(id), first, rest...);
    }

    bool IsExistCharacterWeaponOverrideAnim(int charaID) const;
    bool IsExistCharacterWeaponOverrideEffect(int charaID) const;

    /// Empty for a person without lines.
    const TweetListDB& GetTweetListDB(eCharaNamedType namedType) const;
    // Null when there is none.
    const BattleAIData* FindBattleAIData(int id) const;
    const SkillActionGraphics* FindSAG(const std::string& sagID) const;
    const SkillActionPlan* FindSAP(const std::string& sapID) const;
    const ContentRoomPresetDB* GetContentRoomPresetDB(eTitleType titleType) const;

    // By the IDX_ constants.
    const SkillListDB& GetSkillListDB(int slot) const;
    const SkillContentListDB& GetSkillContentListDB(int slot) const;
    const PassiveSkillListDB& GetPassiveSkillListDB(int slot) const;

    const AssetBundleDownloadListDB& ABDLDB_First() const;
    const AssetBundleDownloadListDB& ABDLDB_Always() const;
    const MediaFileVersionDB& GetMediaFileVersionDB() const;
    const CacheCleanTargetsDB& GetCacheCleanTargetsDB() const;
    const VelkaDefineDB& GetVelkaDefineDB() const;
    const Text_CommonDB& TextCmnDB() const;
    const Text_MessageDB& TextMessageDB() const;
    const TipsDB& TipsLoadingDB() const;
    const MoviePlayListDB& GetMoviePlayListDB() const;
    const SoundCueListDB& GetSoundCueListDB() const;
    const SoundCueSheetDB& GetSoundCueSheetDB() const;
    const SoundSeListDB& GetSoundSeListDB() const;
    const SoundBgmListDB& GetSoundBgmListDB() const;
    const SoundVoiceListDB& GetSoundVoiceListDB() const;
    const SoundVoiceControllListDB& GetSoundVoiceControllListDB() const;
    const SoundHomeBgmListDB& GetSoundHomeBgmListDB() const;
    const CharacterListDB& CharaListDB() const;
    const CharacterOverrideDB& CharaOverrideDB() const;
    const CharacterWeaponOverrideDB& CharaWeaponOverrideDB() const;
    const ClassListDB& GetClassListDB() const;
    const NamedListDB& GetNamedListDB() const;
    const TitleListDB& GetTitleListDB() const;
    const WeaponListDB& GetWeaponListDB() const;
    const WeaponRecipeListDB& GetWeaponRecipeListDB() const;
    const WeaponEvolutionListDB& GetWeaponEvolutionListDB() const;
    const CharacterWeaponListDB& GetCharacterWeaponListDB() const;
    const CharacterLimitBreakListDB& CharaLimitBreakListDB() const;
    const CharacterEvolutionListDB& CharaEvolutionListDB() const;
    const ArousalLevelsDB& GetArousalLevelsDB() const;
    const SkillActionConvertsDB& SkillActionConvertsDB_SAP() const;
    const SkillActionConvertsDB& SkillActionConvertsDB_SAG() const;
    const PassiveSkillListDB& PassiveSkillListDB_PL() const;
    const PassiveSkillListDB& PassiveSkillListDB_EN() const;
    const PassiveSkillListDB& PassiveSkillListDB_WPN() const;
    const PassiveSkillListDB& PassiveSkillListDB_ABL() const;
    const SkillListDB& SkillListDB_PL() const;
    const SkillListDB& SkillListDB_EN() const;
    const SkillListDB& SkillListDB_WPN() const;
    const SkillListDB& SkillListDB_MST() const;
    const SkillListDB& SkillListDB_CARD() const;
    const SkillContentListDB& SkillContentListDB_PL() const;
    const SkillContentListDB& SkillContentListDB_EN() const;
    const SkillContentListDB& SkillContentListDB_WPN() const;
    const SkillContentListDB& SkillContentListDB_MST() const;
    const SkillContentListDB& SkillContentListDB_CARD() const;
    const SkillLvCoefDB& GetSkillLvCoefDB() const;
    const BattleDefineDB& GetBattleDefineDB() const;
    const SkillContentAndEffectCombiDB& GetSkillContentAndEffectCombiDB() const;
    const UniqueSkillSoundDB& GetUniqueSkillSoundDB() const;
    const GachaCutInListDB& GetGachaCutInListDB() const;
    const GachaItemLabelListDB& GetGachaItemLabelListDB() const;
    const CharacterFacialDB& CharaFacialDB() const;
    const CharacterFlavorTextDB& CharaFlavorTextDB() const;
    const ItemListDB& GetItemListDB() const;
    const MasterOrbListDB& GetMasterOrbListDB() const;
    const MasterOrbBuffsDB& GetMasterOrbBuffsDB() const;
    const AbilityBoardsDB& GetAbilityBoardsDB() const;
    const AbilitySlotsDB& GetAbilitySlotsDB() const;
    const AbilitySpheresDB& GetAbilitySpheresDB() const;
    const AbilitySlotItemRecipesDB& GetAbilitySlotItemRecipesDB() const;
    const AbilitySphereRecipesDB& GetAbilitySphereRecipesDB() const;
    const CharacterQuestListDB& CharaQuestListDB() const;
    const EventsDB& GetEventsDB() const;
    const EventGroupsDB& GetEventGroupsDB() const;
    const EventQuestDropExtDB& GetEventQuestDropExtDB() const;
    const EventQuestUISettingDB& GetEventQuestUISettingDB() const;
    const ChapterUISettingDB& GetChapterUISettingDB() const;
    const QuestWaveListDB& GetQuestWaveListDB() const;
    const QuestWaveRandomListDB& GetQuestWaveRandomListDB() const;
    const QuestWaveDropsDB& GetQuestWaveDropsDB() const;
    const QuestEnemyListDB& GetQuestEnemyListDB() const;
    const QuestADVTriggerDB& GetQuestADVTriggerDB() const;
    const QuestMapSDPositionDB& GetQuestMapSDPositionDB() const;
    const QuestMapResourceListDB& GetQuestMapResourceListDB() const;
    const EnemyResourceListDB& GetEnemyResourceListDB() const;
    const TownObjectListDB& TownObjListDB() const;
    const TownShopListDB& GetTownShopListDB() const;
    const TownObjectLevelUpDB& TownObjLvUpDB() const;
    const TownObjectBuffDB& TownObjBuffDB() const;
    const RoomListDB& GetRoomListDB() const;
    const RoomObjectFilterCategoryDB& RoomObjFilterCategoryDB() const;
    const RoomObjectListDB& GetRoomObjectListDB() const;
    const RoomShopListDB& GetRoomShopListDB() const;
    const RoomEnvEffectDB& GetRoomEnvEffectDB() const;
    const EffectListDB& GetEffectListDB() const;
    const MasterRankDB& GetMasterRankDB() const;
    const CharacterExpDB& CharaExpDB() const;
    const NamedFriendshipExpDB& GetNamedFriendshipExpDB() const;
    const WeaponExpDB& GetWeaponExpDB() const;
    const SkillExpDB& GetSkillExpDB() const;
    const CharacterParamGrowthListDB& CharaParamGrowthListDB() const;
    const ProfileVoiceListDB& GetProfileVoiceListDB() const;
    const FieldItemDropListDB& GetFieldItemDropListDB() const;
    const PopUpStateIconListDB& GetPopUpStateIconListDB() const;
    const StateIconListDB& GetStateIconListDB() const;
    const CharacterIllustOffsetDB& CharaIllustOffsetDB() const;
    const ADVListDB& GetADVListDB() const;
    const ADVLibraryListDB& GetADVLibraryListDB() const;
    const WordLibraryListDB& GetWordLibraryListDB() const;
    const OriginalCharaLibraryListDB& GetOriginalCharaLibraryListDB() const;
    const SceneInfoListDB& GetSceneInfoListDB() const;
    const TutorialTipsListDB& GetTutorialTipsListDB() const;
    const RetireTipsListDB& GetRetireTipsListDB() const;
    const TutorialMessageListDB& GetTutorialMessageListDB() const;
    const WebDataListDB& GetWebDataListDB() const;
    const TownObjectBuildSubCodeDB& TownObjBuildSubDB() const;
    const TogetherChargeDefineDB& GetTogetherChargeDefineDB() const;
    const BattleStatusRatioByHpDB& GetBattleStatusRatioByHpDB() const;
    const PackageItemListDB& GetPackageItemListDB() const;
    const PackageItemContentsDB& GetPackageItemContentsDB() const;
    const BattleRandomStatusChangeDB& GetBattleRandomStatusChangeDB() const;
    const WeaponSkillUpItemsDB& GetWeaponSkillUpItemsDB() const;
    const FlavorsDB& GetFlavorsDB() const;

private:
    template <class T>
    const T& TableAt(eDatabase table) const;
    Ref<Asset> SearchOfflineDB(const std::string& name) const;
    void Preparing();
    void ParseCharaWeaponOverrideDB();
    void GatherFamilies();
    void GatherBattleAssets();

    std::array<Ref<Asset>, static_cast<size_t>(eDatabase::Num)> m_Tables;
    OrderedMap<eCharaNamedType, Ref<TweetListDB>> m_TweetListDBs;
    OrderedMap<int, Ref<BattleAIData>> m_BattleAIDatas;
    OrderedMap<std::string, Ref<SkillActionGraphics>> m_SAGs;
    OrderedMap<std::string, Ref<SkillActionPlan>> m_SAPs;
    OrderedMap<eTitleType, Ref<ContentRoomPresetDB>> m_ContentRoomPresetDBs;
    std::unordered_set<int> m_CharaWeaponOverrideAnim;
    std::unordered_set<int> m_CharaWeaponOverrideEffect;
    ePrepareStep m_PrepareStep = ePrepareStep::None;
    OrderedMap<std::string, Ref<Asset>> m_OfflineDBDictionary;
};
