/*
 * Binds loaded assets to the master tables and builds lookups from them. CreateOfflineDBDictionary
 * indexes the assets by name, Prepare requests a build, and Update carries it out in one call to
 * Preparing, which binds the tables before the steps that go through their rows. The index must
 * last until that Update: a build after ReleaseOfflineDBDictionary keeps the tables but leaves the
 * families and battle lookups empty.
 */
#include "data/master/DatabaseManager.h"

#include "battle/action/SkillActionGraphics.h"
#include "battle/action/SkillActionPlan.h"
#include "battle/ai/BattleAIData.h"
#include "character/tables/CharacterWeaponOverrideDB.h"
#include "character/tables/NamedListDB.h"
#include "character/tables/TitleListDB.h"
#include "contentroom/tables/ContentRoomPresetDB.h"
#include "data/master/TableCatalogue.h"
#include "data/master/tables/Text_CommonDB.h"
#include "data/master/tables/Text_MessageDB.h"
#include "data/master/tables/TweetListDB.h"

#include <filesystem>

namespace {

// In order of construction and not owned: the constructor adds an entry and the destructor removes
// it. Current gives the last one, so when the newest hub dies the one before it takes over.
std::vector<const DatabaseManager*> s_LivingHubs;

template <class Key, class T>
void AddByID(OrderedMap<Key, Ref<T>>& family, const Ref<Asset>& asset) {
    // An asset of another class is passed over. If two members share an ID, the one visited later
    // replaces the earlier.
    if (const Ref<T> member = asset.As<T>()) {
        family[member->m_ID] = member;
    }
}

} // namespace

DatabaseManager::DatabaseManager() {
    s_LivingHubs.push_back(this);
}

DatabaseManager::~DatabaseManager() {
    std::erase(s_LivingHubs, this);
}

const DatabaseManager& DatabaseManager::Current() {
    if (s_LivingHubs.empty()) {
        throw std::logic_error("master data was read before a DatabaseManager was made");
    }
    return *s_LivingHubs.back();
}

void DatabaseManager::CreateOfflineDBDictionary(const std::vector<Ref<Asset>>& assets) {
    m_OfflineDBDictionary.Clear();
    for (const Ref<Asset>& asset : assets) {
        // Nulls stay out of the index, so GatherBattleAssets can use its entries without a check.
        if (!asset) {
            continue;
        }
        const std::string name = std::filesystem::path(asset->Name()).stem();
        // The first asset with a given stem wins. "a/TitleListDB.asset" and "b/TitleListDB.asset"
        // both give "TitleListDB", so the second is dropped.
        if (!m_OfflineDBDictionary.Contains(name)) {
            m_OfflineDBDictionary[name] = asset;
        }
    }
}

void DatabaseManager::ReleaseOfflineDBDictionary() {
    m_OfflineDBDictionary.Clear();
}

bool DatabaseManager::Prepare() {
    // The exchange returns the step before this call: true for a new request, false while an
    // earlier one still waits for Update.
    return std::exchange(m_PrepareStep, ePrepareStep::Preparing) != ePrepareStep::Preparing;
}

void DatabaseManager::Update() {
    if (IsPreparing()) {
        Preparing();
    }
}

bool DatabaseManager::IsLoaded(eDatabase table) const {
    return static_cast<bool>(m_Tables.at(ToInt(table)));
}

const std::string& DatabaseManager::GetTextCommon(eText_CommonDB id) const {
    return TextCmnDB().Get(id).m_Text;
}

const std::string& DatabaseManager::GetTextMessage(eText_MessageDB id) const {
    return TextMessageDB().Get(id).m_Text;
}

bool DatabaseManager::IsExistCharacterWeaponOverrideAnim(int charaID) const {
    return m_CharaWeaponOverrideAnim.contains(charaID);
}

bool DatabaseManager::IsExistCharacterWeaponOverrideEffect(int charaID) const {
    return m_CharaWeaponOverrideEffect.contains(charaID);
}

const TweetListDB& DatabaseManager::GetTweetListDB(eCharaNamedType namedType) const {
    static const TweetListDB silent;
    const Ref<TweetListDB>* lines = m_TweetListDBs.Find(namedType);
    // GatherFamilies stores a reference only after its cast succeeds, so an entry that is found
    // can be dereferenced. Otherwise the shared empty table spares the caller a null check.
    return lines ? **lines : silent;
}

const BattleAIData* DatabaseManager::FindBattleAIData(int id) const {
    // Null for an unknown ID. The next build clears the map, so callers should look the data up
    // again rather than keep the pointer.
    return m_BattleAIDatas.ValueOr(id).Get();
}

const SkillActionGraphics* DatabaseManager::FindSAG(const std::string& sagID) const {
    return m_SAGs.ValueOr(sagID).Get();
}

const SkillActionPlan* DatabaseManager::FindSAP(const std::string& sapID) const {
    return m_SAPs.ValueOr(sapID).Get();
}

const ContentRoomPresetDB* DatabaseManager::GetContentRoomPresetDB(eTitleType titleType) const {
    return m_ContentRoomPresetDBs.ValueOr(titleType).Get();
}

Ref<Asset> DatabaseManager::SearchOfflineDB(const std::string& name) const {
    return m_OfflineDBDictionary.ValueOr(name);
}

void DatabaseManager::Preparing() {
    for (size_t i = 0; i < m_Tables.size(); ++i) {
        // A table without an asset keeps what it held; an asset of another class is refused.
        if (const Ref<Asset> asset = SearchOfflineDB(std::string(MasterTables()[i].assetName))) {
            const TypeInfo& type = MasterTableType(i);
            // Compares the type objects themselves, so the class must match exactly and a derived
            // class is refused too.
            const bool fits = &asset->GetType() == &type;
            if (!fits) {
                Log::Error("the table {} is of class {}, not {}", asset->Name(), asset->GetType().Name(), type.Name());
            }
            // Both arrays share the index of MasterTables and change together. A refused asset
            // clears both, so IsLoaded turns false even if the table was bound before.
            m_Tables[i] = fits ? asset : nullptr;
            m_TableRecords[i] = fits ? type.FromObject(asset.Get()) : nullptr;
        }
    }
    ParseCharaWeaponOverrideDB();
    GatherFamilies();
    GatherBattleAssets();
    m_PrepareStep = ePrepareStep::DonePrepare;
}

void DatabaseManager::ParseCharaWeaponOverrideDB() {
    m_CharaWeaponOverrideAnim.clear();
    m_CharaWeaponOverrideEffect.clear();
    for (const auto& row : CharaWeaponOverrideDB().m_Params) {
        // One row with the flag set is enough; further rows of the same character change nothing
        // in the set.
        if (row.m_IsExistBeforeEvolAnim != 0) {
            m_CharaWeaponOverrideAnim.insert(row.m_CharaID);
        }
        if (row.m_IsExistBeforeEvolEffect != 0) {
            m_CharaWeaponOverrideEffect.insert(row.m_CharaID);
        }
    }
}

void DatabaseManager::GatherFamilies() {
    m_TweetListDBs.Clear();
    for (const auto& person : GetNamedListDB().m_Params) {
        const std::string name = Format("TweetList_{0:D4}", ToInt(person.m_NamedType));
        // The number is padded to four digits, so type 7 looks for "TweetList_0007". A person
        // without such an asset gets no entry, which GetTweetListDB answers with its empty table.
        if (const auto lines = SearchOfflineDB(name).As<TweetListDB>()) {
            m_TweetListDBs[person.m_NamedType] = lines;
        }
    }
    m_ContentRoomPresetDBs.Clear();
    for (const auto& work : GetTitleListDB().m_Params) {
        const std::string name = Format("ContentRoomPreset_{0:D4}", ToInt(work.m_TitleType));
        if (const auto preset = SearchOfflineDB(name).As<ContentRoomPresetDB>()) {
            m_ContentRoomPresetDBs[work.m_TitleType] = preset;
        }
    }
}

void DatabaseManager::GatherBattleAssets() {
    m_BattleAIDatas.Clear();
    m_SAGs.Clear();
    m_SAPs.Clear();
    for (const auto& [key, asset] : m_OfflineDBDictionary) {
        // The test covers the whole asset name, folders included, and the first match decides: a
        // name with both "SAG_" and "SAP_" is tried only as the former. The map key comes from the
        // asset's own ID, not from its name.
        if (Strings::Contains(asset->Name(), "BattleAIData_")) {
            AddByID(m_BattleAIDatas, asset);
        } else if (Strings::Contains(asset->Name(), "SAG_")) {
            AddByID(m_SAGs, asset);
        } else if (Strings::Contains(asset->Name(), "SAP_")) {
            AddByID(m_SAPs, asset);
        }
    }
}
