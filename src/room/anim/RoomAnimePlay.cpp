/*
 * Holds the table of room animations and follow-up actions for the run and turns its rows into
 * clip names, load settings and a character's animation map. DatabaseSetUp starts the load and
 * IsSetUp tells when it is done; until then the lookups find nothing. The row pointers they return
 * point into the held table, so they must not be kept past DatabaseRelease or SetTable. MapNames
 * and ClipNames must spell names alike, since one says what to play and the other what to load.
 */
#include "room/anim/RoomAnimePlay.h"

#include "assets/CcatFileHelper.h"
#include "assets/bundles/CorvelResource.h"
#include "character/runtime/CharacterHandler.h"
#include "data/binary/BinaryReader.h"
#include "data/binary/CRC32.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/AssetBundleDownloadListDB.h"
#include "engine/core/animation/AnimSettings.h"
#include "platform/assets/LayoutAsset.h"
#include "room/anim/RoomBinaryTable.h"

namespace RoomAnimePlay {
namespace {

PerRun<Ref<RoomAnimePlayTagList>> ms_RoomAnimeTagDB;

constexpr int kActionPairs = 4;
constexpr const char* kSteps[] = {"_st", "_lp", "_ed"};
constexpr const char* kSides[] = {"_L", "_R"};

// 1 and 2 both mean a single step; a row with a count other than 1, 2 or 3 gets no clip names at
// all.
bool IsOneStep(const XlsRoomAnimeTagData::XlsAnimaAccess& row) {
    return row.m_Num == 1 || row.m_Num == 2;
}

bool IsThreeSteps(const XlsRoomAnimeTagData::XlsAnimaAccess& row) {
    return row.m_Num == 3;
}

int SideCount(const XlsRoomAnimeTagData::XlsAnimaAccess& row) {
    return row.m_LR == 0 ? 1 : 2;
}

// Does nothing until the bundle is done, so a call made too early adds no clips and has to be
// repeated. Without a catalogue the part is still opened and closed, with no clips added.
void AnimeUp(CharacterHandler& chara, const Ref<CorvelResource::Handler>& handle, int part) {
    if (!handle || !handle->IsDone()) {
        return;
    }
    const auto layout = handle->GetAsset<LayoutAsset>();
    const auto catalogue =
        layout && layout->Root() ? layout->Root()->GetComponent<CcatFileHelper>() : Handle<CcatFileHelper>();
    chara.SetupAnimClip_Open(part);
    if (catalogue) {
        for (const auto& entry : catalogue->m_Table) {
            chara.SetupAnimClip(entry.m_AnimeName, entry.m_CabFile, part);
        }
    }
    chara.SetupAnimClip_Close(part);
}

bool IsListed(const std::vector<std::string>& first, const std::vector<std::string>& always, const std::string& path) {
    return Contains(first, path) || Contains(always, path);
}

} // namespace

// A row is stored only if the reader has not failed by its end, so a table that is cut off keeps
// its whole rows and drops the broken one. A sheet with another name adds nothing.
void XlsRoomAnimeTagData::SheetDataTag(const std::string& psheetname, int ftablenum, BinaryReader& pfiles) {
    if (psheetname == "animedata") {
        for (int i = 0; i < ftablenum; ++i) {
            XlsAnimaAccess row;
            row.m_KeyCode = CRC32::Calc(std::string_view(pfiles.GetMsgName()));
            row.m_LR = pfiles.GetShort();
            row.m_Type = pfiles.GetShort();
            row.m_Num = pfiles.GetInt();
            row.m_BaseName = pfiles.GetMsgName();
            if (pfiles.HasFailed()) {
                return;
            }
            m_AnimeAccess.push_back(std::move(row));
        }
        return;
    }
    if (psheetname == "Action") {
        for (int i = 0; i < ftablenum; ++i) {
            RoomAcitionWakeUp row;
            row.m_Key = RoomCharaActMode::GetNameToMode(pfiles.GetMsgName());
            // All four pairs are read even when a chance is 0, or the next row would start at the
            // wrong place. Chances of 0, 30, 0 and 70 leave two entries, 30 and 70.
            for (int pair = 0; pair < kActionPairs; ++pair) {
                const float chance = pfiles.GetFloat();
                const std::string next = pfiles.GetMsgName();
                // The pairs with a chance are packed to the front, so that a pair after an empty one still counts
                // instead of landing past the row's table.
                if (chance > 0) {
                    row.m_Table.push_back({RoomCharaActMode::GetNameToMode(next), chance});
                }
            }
            if (pfiles.HasFailed()) {
                return;
            }
            m_ActionAccess.push_back(std::move(row));
        }
    }
}

void XlsRoomAnimeTagData::CreateSetting(std::vector<AnimSettings>& settings, int partsIndex, int foptioncode,
                                        int fkey) const {
    const bool isBody = partsIndex != 0;
    const std::string basePath =
        isBody ? "anim/player/common_body" : "anim/player/common_head_" + std::to_string(foptioncode);
    const std::string prefix = isBody ? "CorvelAC_Common_body" : "corvelac_common_head_" + std::to_string(foptioncode);
    const DatabaseManager& db = DatabaseManager::Current();
    const auto first = AssetBundleDownloadListDB_Ext::GetPaths(db.ABDLDB_First());
    const auto always = AssetBundleDownloadListDB_Ext::GetPaths(db.ABDLDB_Always());
    // The first file has no suffix and the next ones count from 0: common_body.cuast,
    // common_body_0.cuast, common_body_1.cuast. The first name in neither download list ends the
    // search, so files after a gap are not reached. Every file found gets a setting for each kept
    // clip.
    for (int i = -1;; ++i) {
        const std::string path = (i < 0 ? basePath : basePath + "_" + std::to_string(i)) + ".cuast";
        if (!IsListed(first, always, path)) {
            return;
        }
        for (const auto& row : m_AnimeAccess) {
            if (!IsKept(row, fkey)) {
                continue;
            }
            for (const std::string& clip : ClipNames(row)) {
                AnimSettings setting(clip, path, prefix + "@" + clip);
                setting.m_IsPack = true;
                settings.push_back(std::move(setting));
            }
        }
    }
}

void XlsRoomAnimeTagData::CreateDummySetting(std::vector<AnimSettings>& settings, int partsIndex,
                                             int foptioncode) const {
    const std::string base = partsIndex != 0 ? std::string("Anim/Player/CorvelAC_Common_body")
                                             : Format("Anim/Player/CorvelAC_Common_head_{0}", foptioncode);
    const std::string path = base + "@room_dummy";
    AnimSettings setting("room_dummy", path + ".cuast", path.substr(path.rfind('/') + 1));
    settings.push_back(std::move(setting));
}

// Unlike in CreateSetting, rows are not filtered by type here.
void XlsRoomAnimeTagData::CreateDatbaseSetting(std::vector<BuildUpSettings>& settings, int partsIndex, int foptioncode,
                                               int /*fkey*/) const {
    const std::string base = partsIndex != 0 ? std::string("Common_body") : Format("Common_head_{0}", foptioncode);
    for (const auto& row : m_AnimeAccess) {
        for (const std::string& clip : ClipNames(row)) {
            settings.push_back({base + "@" + clip, clip, row.m_KeyCode});
        }
    }
}

void RoomAnimePlayTagList::SetUpResource(const Ref<Asset>& asset) {
    // Cleared first, so that an asset of the wrong kind leaves an empty table and not the rows of
    // the last one.
    m_AnimeTag = {};
    const auto table = asset.As<RoomBinaryTable>();
    if (!table) {
        return;
    }
    if (!ReadBytes(table->m_Bytes)) {
        Log::Warning("the room's animation tag table is damaged; its rows after the damage are left out");
    }
}

bool RoomAnimePlayTagList::ReadBytes(ByteView bytes) {
    BinaryReader reader;
    reader.SetBinary(Bytes(bytes.begin(), bytes.end()));
    return m_AnimeTag.RealBinFile(reader);
}

// The positions are fixed, because RoomAnimAccessMap reads them as facing + 2 * step. A one-step
// row without a right side repeats its left clip, so both facings have a name; a three-step row
// keeps an empty name there, so that the later steps do not shift.
std::vector<std::string> MapNames(const XlsRoomAnimeTagData::XlsAnimaAccess& row) {
    const std::string& base = row.m_BaseName;
    const bool both = row.m_LR != 0;
    if (IsOneStep(row)) {
        return {base + "_L", base + (both ? "_R" : "_L")};
    }
    if (!IsThreeSteps(row)) {
        return {};
    }
    std::vector<std::string> names;
    for (const char* step : kSteps) {
        names.push_back(base + step + "_L");
        names.push_back(both ? base + step + "_R" : std::string());
    }
    return names;
}

// Lists only the clips the row has, one side after the other: for Sit with three steps and both
// sides that is Sit_st_L, Sit_lp_L, Sit_ed_L, then the same three with _R. MapNames goes step by
// step instead, so the two lists cannot be matched by index.
std::vector<std::string> ClipNames(const XlsRoomAnimeTagData::XlsAnimaAccess& row) {
    std::vector<std::string> names;
    for (int side = 0; side < SideCount(row); ++side) {
        if (IsOneStep(row)) {
            names.push_back(row.m_BaseName + kSides[side]);
        } else if (IsThreeSteps(row)) {
            for (const char* step : kSteps) {
                names.push_back(row.m_BaseName + step + kSides[side]);
            }
        }
    }
    return names;
}

// Type 0 fits every key; otherwise one shared bit is enough. Type 6 is kept for key 2, as 6 & 2 is
// 2, and left out for key 1.
bool IsKept(const XlsRoomAnimeTagData::XlsAnimaAccess& row, int fkey) {
    return row.m_Type == 0 || (row.m_Type & fkey) != 0;
}

// Further calls do nothing until the slot is empty again, so a held table is not loaded twice.
void DatabaseSetUp() {
    auto& held = *ms_RoomAnimeTagDB;
    if (held) {
        return;
    }
    held = MakeRef<RoomAnimePlayTagList>();
    held->LoadResInManager("Template/Room/Action/RoomDataAnimeTag", ".bytes");
}

bool IsSetUp() {
    const auto& held = *ms_RoomAnimeTagDB;
    return held && held->IsDone();
}

void DatabaseRelease() {
    if (const auto held = std::exchange(*ms_RoomAnimeTagDB, nullptr)) {
        held->Release();
    }
}

void SetTable(Ref<RoomAnimePlayTagList> table) {
    if (table) {
        // A table handed in here does not go through LoadResInManager, so its flag is set by hand.
        table->m_Active = true;
    }
    *ms_RoomAnimeTagDB = std::move(table);
}

const XlsRoomAnimeTagData* GetTable() {
    const auto& held = *ms_RoomAnimeTagDB;
    return held ? &held->m_AnimeTag : nullptr;
}

void GetRoomCharacterAnimSettings(std::vector<AnimSettings>& settings, int partsIndex, int foptioncode, int fkey) {
    if (const auto* table = GetTable()) {
        table->CreateSetting(settings, partsIndex, foptioncode, fkey);
    }
}

RoomAnimAccessMap CreateAnimeMap(int fkey) {
    RoomAnimAccessMap map;
    const auto* table = GetTable();
    if (!table) {
        return map;
    }
    // Sized for all rows, but the kept ones are packed to the front: of 10 rows with 7 kept,
    // entries 7 to 9 stay without names. The first five kept rows have to be the common motions,
    // as RoomAnimAccessMap finds these by position.
    map.m_BodyMap.resize(table->m_AnimeAccess.size());
    int next = 0;
    for (const auto& row : table->m_AnimeAccess) {
        if (IsKept(row, fkey)) {
            map.m_BodyMap[next++] = {row.m_KeyCode, row.m_BaseName, MapNames(row)};
        }
    }
    return map;
}

const RoomAcitionWakeUp* GetNextActionParam(RoomCharaActMode::eMode fmode) {
    const auto* table = GetTable();
    if (!table) {
        return nullptr;
    }
    const auto it = std::ranges::find(table->m_ActionAccess, fmode, &RoomAcitionWakeUp::m_Key);
    return it == table->m_ActionAccess.end() ? nullptr : &*it;
}

void BodyAnimeUp(CharacterHandler& pchara, const Ref<CorvelResource::Handler>& phandle, int /*fkeycode*/) {
    AnimeUp(pchara, phandle, ToInt(CharacterDefine::ePlayerModelParts::Body));
}

void HeadAnimeUp(CharacterHandler& pchara, const Ref<CorvelResource::Handler>& phandle, int /*fkeycode*/) {
    AnimeUp(pchara, phandle, ToInt(CharacterDefine::ePlayerModelParts::Head));
}

// The match is exact, the first row wins, and a row is found whatever its type.
const XlsRoomAnimeTagData::XlsAnimaAccess* FindAction(std::string_view baseName) {
    const auto* table = GetTable();
    if (!table) {
        return nullptr;
    }
    const auto it = std::ranges::find(table->m_AnimeAccess, baseName, &XlsRoomAnimeTagData::XlsAnimaAccess::m_BaseName);
    return it == table->m_AnimeAccess.end() ? nullptr : &*it;
}

} // namespace RoomAnimePlay
