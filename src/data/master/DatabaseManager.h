#pragma once

#include "platform/core/Format.h"
#include "platform/core/Reflection.h"

#include <array>
#include <unordered_set>

enum class eCharaNamedType;
enum class eText_CommonDB;
enum class eText_MessageDB;
enum class eTitleType;

class BattleAIData;
class ContentRoomPresetDB;
class SkillActionGraphics;
class SkillActionPlan;
class TweetListDB;

#define MASTER_TABLE(slot, asset, Class, Getter) class Class;
#include "data/master/MasterTableList.inc"
#undef MASTER_TABLE

/// The master data hub: everything that the game reads and never changes. A table that is not loaded reads as an
/// empty one, and a loaded one lives as long as the hub, so references to tables and rows may be kept.
class DatabaseManager {
public:
    enum class eDatabase {
#define MASTER_TABLE(slot, asset, Class, Getter) slot,
#include "data/master/MasterTableList.inc"
#undef MASTER_TABLE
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
    bool IsPreparing() const {
        return m_PrepareStep == ePrepareStep::Preparing;
    }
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

#define MASTER_TABLE(slot, asset, Class, Getter) const Class& Getter() const;
#include "data/master/MasterTableList.inc"
#undef MASTER_TABLE

private:
    /// The table's record, or an empty one of its class when it is not loaded.
    const void* TableRecord(eDatabase table) const;
    Ref<Asset> SearchOfflineDB(const std::string& name) const;
    void Preparing();
    void ParseCharaWeaponOverrideDB();
    void GatherFamilies();
    void GatherBattleAssets();

    std::array<Ref<Asset>, static_cast<size_t>(eDatabase::Num)> m_Tables;
    // Each loaded table seen as its own class, so that a getter needs no more than the class's name.
    std::array<const void*, static_cast<size_t>(eDatabase::Num)> m_TableRecords{};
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
