#include "menu/library/stories/MenuLibraryEventUI.h"

#include "assets/ABResourceLoader.h"
#include "assets/bundles/AssetbundleCache.h"
#include "assets/movie/MovieCanvas.h"
#include "assets/sound/MediaFileInstaller.h"
#include "comic/ComicDBManager.h"
#include "comic/ComicDefine.h"
#include "data/master/DatabaseManager.h"
#include "net/APIUtility.h"
#include "story/script/ADVDataBase.h"
#include "story/script/OfflineScriptPlayer.h"
#include "story/tables/ADVListDB.h"
#include "system/GameSystem.h"
#include "system/scene/ReadFailures.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

constexpr const char* DATA_ERROR_TITLE = "データエラー";
constexpr const char* DATA_MISSING = "データが存在しないため\nシナリオを再生できません";
constexpr const char* DATA_INCOMPLETE = "データが不足しているため\nシナリオを再生できません";
constexpr const char* LOAD_ERROR_TITLE = "読み込みエラー";

bool IsBundleInstalled(const std::string& stem, const std::string& name) {
    return AssetbundleCache::IsExist(stem + name + ".cuast");
}

/// A story plays without its standing pictures and its sounds.
bool IsLacking(const OfflineScriptPlayer::ADVResourceData& resource) {
    return resource.type == OfflineScriptPlayer::eAdvResourceType::AssetBundle &&
           !Strings::Contains(resource.path, "standpic") && !AssetbundleCache::IsExist(resource.path);
}

void OpenLoadingMark() {
    GameSystem::Inst()->GetLoadingUI()->Open(LoadingUI::eDisplayMode::NowLoadingOnly);
}

} // namespace

void MenuLibraryEventUI::OnClickADVCallBack(int advID) {
    GameSystem::Inst()->GlobalParam()->SetMenuLibADVParam(MakeRef<GameGlobalParameter::MenuLibraryADVParam>(
        GameGlobalParameter::MenuLibraryADVParam{advID, m_ADVLibID, m_CharaADVType, m_NamedType}));
    m_SelectADVID = advID;

    const ADVListDB_Param& story = ADVListDB_Ext::GetParam(DatabaseManager::Current().GetADVListDB(), advID);
    if (!story.m_ScriptName.empty()) {
        BeginADVCheck(story) ? OpenLoadingMark() : RefuseReplay(DATA_MISSING);
    } else if (!story.m_ComicGroupName.empty()) {
        BeginComicCheck(story) ? OpenLoadingMark() : RefuseReplay(DATA_MISSING);
    } else {
        MediaFileInstaller::IsExist(story.m_MovieFileName + MovieDefine::EXT_MVF) ? m_OnTransit()
                                                                                  : RefuseReplay(DATA_MISSING);
    }
}

bool MenuLibraryEventUI::BeginADVCheck(const ADVListDB_Param& story) {
    const auto paths =
        OfflineScriptPlayer::GetScriptPaths(story.m_Category, story.m_ScriptName, story.m_ScriptTextName);
    if (!AssetbundleCache::IsExist(paths.script) || !AssetbundleCache::IsExist(paths.text))
        return false;
    m_CurrentState = eState::CheckAdvResource;
    m_WaitDestroyADVScript = false;
    m_OfflineScriptPlayer = MakeRef<OfflineScriptPlayer>();
    m_OfflineScriptPlayer->Prepare(story.m_Category, story.m_ScriptName, story.m_ScriptTextName);
    m_ADV_DB = MakeRef<ADVDataBase>();
    m_ADV_DB->Init();
    // The check's own window tells why it failed; the tables' window would name another cause and leave for the title.
    m_ADV_DB->Prepare(false);
    return true;
}

void MenuLibraryEventUI::CheckADVResource() {
    FinishDestroyingADVScript();
    if (m_CurrentState != eState::CheckAdvResource)
        return;
    if (m_OfflineScriptPlayer->IsError() || m_ADV_DB->IsError()) {
        EndFailedCheck(m_OfflineScriptPlayer->Why() ? m_OfflineScriptPlayer->Why() : m_ADV_DB->Why());
    } else if (m_OfflineScriptPlayer->UpdatePrepare() && m_ADV_DB->UpdatePrepare()) {
        const bool isLacking = std::ranges::any_of(m_OfflineScriptPlayer->GetResourceList(*m_ADV_DB), IsLacking);
        EndCheck(isLacking ? DATA_INCOMPLETE : nullptr);
    } else {
        return;
    }
    m_OfflineScriptPlayer->Destroy();
    m_ADV_DB->Destroy();
    m_WaitDestroyADVScript = true;
}

void MenuLibraryEventUI::FinishDestroyingADVScript() {
    if (!m_WaitDestroyADVScript || !m_OfflineScriptPlayer->UpdateDestroy() || !m_ADV_DB->UpdateDestroy())
        return;
    m_WaitDestroyADVScript = false;
    m_OfflineScriptPlayer = nullptr;
    m_ADV_DB = nullptr;
    GameSystem::Inst()->RequesetUnloadUnusedAssets();
}

bool MenuLibraryEventUI::BeginComicCheck(const ADVListDB_Param& story) {
    if (!IsBundleInstalled(ComicDBManager::SCRIPT_PATH_BASE, story.m_ComicGroupName) ||
        !IsBundleInstalled(ComicDBManager::SPRITELIST_PATH_BASE, story.m_ComicGroupName))
        return false;
    m_CurrentState = eState::CheckComicResource;
    if (!m_Loader)
        m_Loader = MakeRef<ABResourceLoader>();
    m_ComicName = story.m_ComicName;
    m_ComicDBMng = MakeRef<ComicDBManager>();
    m_ComicDBMng->Prepare(*m_Loader, story.m_ComicGroupName, m_ComicName);
    return true;
}

void MenuLibraryEventUI::CheckComicResource() {
    // Also between checks: the loader loads nothing more until an update has carried out its UnloadAll.
    if (m_Loader)
        m_Loader->Update();
    if (m_CurrentState != eState::CheckComicResource)
        return;
    m_ComicDBMng->UpdatePrepare();
    if (m_ComicDBMng->IsError())
        EndFailedCheck(m_ComicDBMng->Why());
    else if (m_ComicDBMng->IsDonePrepare())
        EndCheck(IsBundleInstalled(ComicDefine::COMIC_RESOURCE_PATH_BASE, m_ComicName) ? nullptr : DATA_INCOMPLETE);
    else
        return;
    m_ComicDBMng = nullptr;
    m_Loader->UnloadAll(false);
}

void MenuLibraryEventUI::EndCheck(const char* error) {
    m_CurrentState = eState::ADV;
    GameSystem::Inst()->GetLoadingUI()->Close();
    error ? RefuseReplay(error) : m_OnTransit();
}

// Why a story could not be read, from the cause of its failed read: the system short of files, or the data gone or
// damaged since the check, which are as good as missing. Its reading is done on the caller's thread when none can be
// had, so it never fails for want of one.
void MenuLibraryEventUI::EndFailedCheck(const Cause& cause) {
    m_CurrentState = eState::ADV;
    GameSystem::Inst()->GetLoadingUI()->Close();
    if (cause.IsShortOfFiles())
        RefuseReplay(fmt::format("{}\nシナリオを再生できません", SHORT_OF_FILES_REASON), true);
    else
        RefuseReplay(DATA_MISSING);
}

void MenuLibraryEventUI::RefuseReplay(const std::string& error, bool isLoadError) {
    // Only data that are missing or damaged are a data error; a system short of files is a load error.
    APIUtility::ShowErrorWindowOk(isLoadError ? LOAD_ERROR_TITLE : DATA_ERROR_TITLE, error);
    GameSystem::Inst()->GlobalParam()->SetMenuLibADVParam(nullptr);
    m_SelectADVID = -1;
}
