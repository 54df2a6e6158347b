/*
 * Walks through the player's stories and characters and requests the bundles they use.
 * LoadFirstScript resets the run and opens the first story. Each UpdatePrepare moves the current
 * story through preparing, fetching and teardown, and when no story is left it adds the bundles of
 * the characters and the library. New paths either start at once or join a queue that later calls
 * drain, and Update gives back finished requests until their number equals the total.
 */
#include "assets/OfflineResourceManager.h"

#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "assets/sound/SoundManager.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/OriginalCharaLibraryListDB.h"
#include "data/player/UserDataManager.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "platform/assets/Resources.h"
#include "story/script/ADVDataBase.h"
#include "story/script/OfflineScriptPlayer.h"
#include "story/tables/ADVListDB.h"
#include "system/GameSystem.h"

namespace {

using Paths = std::vector<std::string>;

// Counts of files numbered from 0: 34 requests ContentsLogo0 to ContentsLogo33.
constexpr int TITLE_LOGO_NUM = 34;
constexpr int QUEST_PART_NUM = 2;
constexpr int LIBRARY_ICON_NUM = 4;
constexpr int MOVIE_BANNER_NUM = 2;

SoundManager& Sound() {
    return *GameSystem::Inst()->SoundMng();
}

// The kind holds both folder and file prefix: "charaicon/charaicon" with 12 gives
// "texture/charauiresource/charaicon/charaicon_12.cuast".
std::string CardPicture(std::string_view kind, int charaID) {
    return Format("texture/charauiresource/{0}_{1}.cuast", kind, charaID);
}

void AddIllustrations(Paths& paths, int charaID) {
    paths.push_back(CardPicture("characard/characard", charaID));
    paths.push_back(CardPicture("charaillustfull/charaillust_full", charaID));
}

void AddCharacter(Paths& paths, const CharacterParam& chara) {
    const DatabaseManager& db = DatabaseManager::Current();
    paths.push_back(CardPicture("charaicon/charaicon", chara.CharaID()));
    AddIllustrations(paths, chara.CharaID());
    int earlierID = -1;
    // Above Star3 the illustrations of the form before evolution are needed too. The search has to
    // succeed and also to replace the -1, otherwise there is no earlier form to add. Only one step
    // back is taken.
    if (chara.RareType() > eRare::Star3 &&
        CharacterEvolutionListDB_Ext::GetBeforeEvolutionCharacterID(db.CharaEvolutionListDB(), chara.CharaID(),
                                                                    earlierID) &&
        earlierID != -1) {
        AddIllustrations(paths, earlierID);
    }
    const CharacterListDB_Param& row = CharacterListDB_Ext::GetParam(db.CharaListDB(), chara.CharaID());
    const std::string model = Format("model/player/model_pl_{0}.cuast", row.m_ResourceID);
    // Characters with the same m_ResourceID share a model, so it is added once. The pictures are
    // named by character ID instead.
    if (!Contains(paths, model)) {
        paths.push_back(model);
    }
    paths.push_back(CardPicture("bust/bust", row.m_CharaID));
    paths.push_back(CardPicture("charaillustbust/charaillust_bust", row.m_CharaID));
}

void AddLibraryPictures(Paths& paths) {
    const auto addSeries = [&](std::string_view pattern, int count) {
        for (int i = 0; i < count; ++i) {
            paths.push_back(Format(pattern, i));
        }
    };
    paths.push_back("texture/npc/npc_training.cuast");
    addSeries("texture/ContentTitleLogo/ContentsLogo{0}.cuast", TITLE_LOGO_NUM);
    for (const auto& row : DatabaseManager::Current().GetOriginalCharaLibraryListDB().m_Params) {
        paths.push_back(Format("texture/originalcharactericon/originalcharactericon_{0}.cuast", row.m_ID));
        paths.push_back(Format("texture/originalcharacterillust/originalcharacterillust_{0}.cuast", row.m_ID));
    }
    addSeries("texture/questpartimage/questpartimage_{0}.cuast", QUEST_PART_NUM);
    addSeries("texture/advlibraryicon/advlibraryicon_{0}.cuast", LIBRARY_ICON_NUM);
    addSeries("texture/moviebanner/moviebanner_{0}.cuast", MOVIE_BANNER_NUM);
}

} // namespace

void OfflineResourceManager::LoadFirstScript() {
    m_DownloadResHandler.clear();
    m_DownloadedNum = 0;
    m_PrepareScript = false;
    m_ScriptIndex = 0;
    m_ScriptPlayer = nullptr;
    m_DB = nullptr;
    // Without a seen story both the player and the database stay empty, which PrepareScript takes
    // as finished, so the first UpdatePrepare goes straight on to the characters.
    if (StartScript()) {
        m_DB = MakeRef<ADVDataBase>();
        m_DB->Init();
        m_DB->Prepare();
    }
}

bool OfflineResourceManager::StartScript() {
    const std::vector<int>& seenIDs = UserDataManager::Current().GetUserAdvData()->GetOccurredAdvIDs();
    if (!HasIndex(seenIDs, m_ScriptIndex)) {
        return false;
    }
    const ADVListDB_Param& story =
        ADVListDB_Ext::GetParam(DatabaseManager::Current().GetADVListDB(), seenIDs[m_ScriptIndex]);
    m_ScriptPlayer = MakeRef<OfflineScriptPlayer>();
    m_ScriptPlayer->Prepare(story.m_Category, story.m_ScriptName, story.m_ScriptTextName);
    // A new story begins in the preparing phase, not in the teardown phase of the one before.
    m_waitUnloadScript = false;
    return true;
}

// Call it no more once it has returned true: PrepareScript would stay true, and each further call
// would request all character and library bundles again.
bool OfflineResourceManager::UpdatePrepare() {
    SetWaitDownloadAssetbundle();
    if (!PrepareScript()) {
        return false;
    }
    DownloadAssetbundles();
    return true;
}

// One step of the current story per call. While m_waitUnloadScript is false it waits for the
// script and then the database, fetches the resources and starts the teardown; while it is true it
// waits for the teardown to end and opens the next story. The call that finishes the last story
// still returns false, and the next one returns true.
bool OfflineResourceManager::PrepareScript() {
    if (!m_ScriptPlayer || !m_DB || m_PrepareScript) {
        return true;
    }
    if (m_waitUnloadScript) {
        if (m_ScriptPlayer->UpdateDestroy()) {
            Resources::UnloadUnused();
            ++m_ScriptIndex;
            if (!StartScript()) {
                FinishScripts();
            }
        }
        return false;
    }
    // The database is asked only once the script is ready. A script in error skips the fetch but
    // still goes through the teardown, so the next story can follow.
    if (m_ScriptPlayer->UpdatePrepare() && m_DB->UpdatePrepare()) {
        FetchScriptResources();
    } else if (!m_ScriptPlayer->IsError()) {
        return false;
    }
    m_ScriptPlayer->Destroy();
    m_waitUnloadScript = true;
    return false;
}

void OfflineResourceManager::FetchScriptResources() {
    using enum OfflineScriptPlayer::eAdvResourceType;
    // Counts the starts for this story: of 12 new bundles 5 start here and 7 are queued.
    int num = 0;
    for (const auto& [path, type] : m_ScriptPlayer->GetResourceList(*m_DB)) {
        // The path is recorded whatever its type, so a resource that several stories use is
        // handled once.
        if (!m_ADVResourcePathList.insert(path).second) {
            continue;
        }
        if (type == AssetBundle) {
            // Only bundles become requests. Sound sheets are loaded and given back on the spot and
            // do not show in DownloadMax.
            num = SetDownloadResHandler(path, num);
        } else if (type == Sound_both && Sound().LoadVoiceCueSheet(path)) {
            Sound().UnloadVoiceCueSheet(path);
        } else if (type == Sound_cbk && Sound().LoadCueSheet(path, path + SoundDefine::EXT_CBK)) {
            Sound().UnloadCueSheet(path);
        }
    }
}

void OfflineResourceManager::FinishScripts() {
    // m_DB is destroyed but not cleared, because Update still calls its UpdateDestroy.
    m_DB->Destroy();
    m_PrepareScript = true;
    for (const eSoundCueSheetDB sheet : {eSoundCueSheetDB::BGM_adv, eSoundCueSheetDB::ADV}) {
        if (Sound().LoadCueSheet(sheet)) {
            Sound().UnloadCueSheet(sheet);
        }
    }
}

void OfflineResourceManager::DownloadAssetbundles() {
    Paths paths;
    for (const Ref<UserCharacterData>& chara : UserDataManager::Current().UserCharaDatas()) {
        AddCharacter(paths, *chara->Param());
    }
    AddLibraryPictures(paths);
    int num = 0;
    for (const std::string& path : paths) {
        num = SetDownloadResHandler(path, num);
    }
}

int OfflineResourceManager::SetDownloadResHandler(const std::string& path, int num) {
    if (num >= DOWNLOAD_MAX_IN_PROC) {
        m_WaitDownloadResPaths.push_back(path);
        return num;
    }
    StartDownload(path);
    return num + 1;
}

// Limits the starts per call, not the requests running at once. A path moves from the queue to the
// request list, so DownloadMax stays the same.
void OfflineResourceManager::SetWaitDownloadAssetbundle() {
    for (int i = 0; i < DOWNLOAD_MAX_IN_PROC && !m_WaitDownloadResPaths.empty(); ++i) {
        StartDownload(m_WaitDownloadResPaths.front());
        m_WaitDownloadResPaths.pop_front();
    }
}

void OfflineResourceManager::StartDownload(const std::string& path) {
    m_DownloadResHandler.push_back(CorvelResourceManager::LoadHandler(path, {CorvelResource::Option::DownloadOnly}));
}

bool OfflineResourceManager::Update() {
    for (Ref<CorvelResource::Handler>& request : m_DownloadResHandler) {
        if (!request) {
            continue;
        }
        // Two requests for one path share a handle, which the first of them gives back.
        if (request->IsDone() || request->IsUnloadDone()) {
            CorvelResourceManager::UnloadHandler(std::exchange(request, nullptr));
            ++m_DownloadedNum;
        } else if (request->IsError()) {
            AssetBundleManager::RestartManifestUpdate();
            CorvelResourceManager::RetryHandler(request);
        }
    }
    if (m_DB) {
        m_DB->UpdateDestroy();
    }
    SetWaitDownloadAssetbundle();
    // Waiting paths are part of the total, so this cannot be true while one is left. With nothing
    // requested it is 0 == 0, true at once.
    return m_DownloadedNum == DownloadMax();
}

void OfflineResourceManager::Dispose() {
    if (m_ScriptPlayer) {
        m_ScriptPlayer->Destroy();
    }
    if (m_DB) {
        m_DB->Destroy();
    }
}
