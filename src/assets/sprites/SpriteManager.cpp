/*
 * Shares pictures among their holders by kind and path, and moves them along in Update. LoadAsync
 * returns a handle whose load may still be running, so Update has to keep being called before the
 * picture appears. Unload only lowers a count; a later UpdateKind removes what nobody holds, takes
 * finished loads and evicts what exceeds the kind's limit. Download-only requests wait in a list
 * of their own, but share one retry dialog with the pictures. Releasing a picture also requests a
 * sweep of unused assets, which is spaced out over time.
 */
#include "assets/sprites/SpriteManager.h"

#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "data/master/TextIds.h"
#include "platform/assets/Resources.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"

using CorvelResource::Handler;

namespace {

// Indexed by the value of eSpriteType, so the rows must keep the order of that enum. The assertion
// below proves only that their number matches.
constexpr SpriteManager::LimitData LIMIT[] = {
    {96, true, 128, 128},   // CharaIcon
    {24, true, 360, 512},   // Bust
    {4, false, 360, 512},   // BustFull
    {2, false, 750, 1000},  // CharaCard
    {2, false, 750, 1000},  // CharaIllustBust
    {18, false, 640, 750},  // CharaIllustEdit
    {18, false, 750, 1000}, // CharaIllustChara
    {2, false, 750, 1000},  // CharaIllustFull
    {16, false, 128, 128},  // OrderIcon
    {2, false, 1, 1},       // BackGround
    {64, true, 128, 128},   // ItemIcon
    {64, true, 256, 256},   // WeaponIcon
    {16, true, 256, 256},   // TownObjectIcon
    {16, true, 256, 256},   // RoomObjectIcon
    {16, false, 128, 128},  // OrbIcon
    {24, false, 512, 154},  // ContentTitleLogo
    {1, false, 0, 0},       // NpcIllust
    {1, false, 0, 0},       // MasterIllust
    {8, false, 588, 132},   // QuestEventTypeIcon
    {8, false, 596, 138},   // QuestGroupIcon
    {8, false, 400, 520},   // QuestChapterIcon
    {16, false, 128, 128},  // QuestTypeIcon
    {8, false, 0, 0},       // QuestPartImage
    {1, false, 150, 150},   // LibraryOriginalCharaIcon
    {1, false, 320, 700},   // LibraryOriginalCharaIllust
    {16, false, 591, 134},  // ADVLibraryIcon
    {4, false, 0, 0},       // GachaItemLabel
    {32, false, 0, 0},      // ADVStandPic
    {320, false, 0, 0},     // ADVFace
    {4, false, 1, 1},       // ADVBackGround
    {16, false, 0, 0},      // ADVSprite
    {6, false, 512, 320},   // TutorialTips
    {1, false, 512, 320},   // RetireTips
    {1, false, 220, 42},    // SceneTitle
    {24, false, 512, 512},  // GachaBanner
    {1, false, 730, 176},   // GachaBannerSelection
    {1, false, 654, 260},   // ChestBackGround
    {4, false, 160, 46},    // ShopLabel
    {64, true, 128, 128},   // PackageIcon
    {1, false, 512, 512},   // StoreHelpBanner
    {32, true, 1, 1},       // AchievementImage
    {16, true, 256, 256},   // TitleIcon
    {8, false, 588, 132},   // MovieBanner
    {2, false, 1, 1},       // UIBackGround
};
static_assert(std::size(LIMIT) == SpriteManager::SPRITE_TYPE_NUM);

} // namespace

Ref<SpriteHandler> SpriteManager::LoadAsync(eSpriteType spriteType, const std::string& path, bool isRetryOnError) {
    Handlers& handlers = m_HandlersArray.at(ToInt(spriteType));
    // The search stays within one kind: the same path asked for under two kinds gives two handles,
    // each with its own count and limit.
    if (const auto known = FindFirst(handlers, [&](const Ref<SpriteHandler>& each) { return each->Path() == path; })) {
        known->AddRef();
        // A blank picture means the last load failed, so a new request starts the load again.
        // Present holders share this handle and receive the result too.
        if (known->IsDummySprite()) {
            known->DestroyObj();
            known->SetHndl(CorvelResourceManager::LoadHandler(path));
        }
        // Moving the handle to the back marks it as the latest request, which is the order Evict
        // relies on.
        RemoveFirst(handlers, known);
        return handlers.emplace_back(known);
    }
    // A download's handle would be shared, and holds no picture.
    const bool wasDownloading = CancelDownload(path);
    const LimitData& limit = LIMIT[ToInt(spriteType)];
    handlers.push_back(MakeRef<SpriteHandler>(*this, CorvelResourceManager::LoadHandler(path), path, isRetryOnError,
                                              limit.m_Width, limit.m_Height));
    // The download is queued again only after the picture has its own handle, so that the
    // picture's load is the one that comes first.
    if (wasDownloading)
        Download(path);
    return handlers.back();
}

// Counts every handle of the kind, including those still loading and those let go but not yet
// removed. With the limit of 8, seven handles allow another load and eight do not.
bool SpriteManager::IsPossibleLoadQuestChapterIcon() const {
    constexpr int KIND = ToInt(eSpriteType::QuestChapterIcon);
    return Count(m_HandlersArray[KIND]) < LIMIT[KIND].m_LimitNum;
}

void SpriteManager::Unload(const Ref<SpriteHandler>& hndl) {
    if (hndl)
        hndl->RemoveRef();
}

// With the count at zero and the flag set, the next Update can remove the picture even from a
// cached kind, provided its load has finished.
void SpriteManager::UnloadForceCacheClear(const Ref<SpriteHandler>& hndl) {
    if (hndl)
        hndl->ForceResetRef();
}

// Marks the pictures without taking them from their holders. One that is requested again before it
// leaves loses the mark in AddRef.
void SpriteManager::ForceSetCacheClearFlg(eSpriteType type) {
    for (const Ref<SpriteHandler>& handler : m_HandlersArray.at(ToInt(type)))
        handler->ForceSetClearCache();
}

void SpriteManager::ForceResetOnReturnTitle() {
    for (const Handlers& handlers : m_HandlersArray) {
        for (const Ref<SpriteHandler>& handler : handlers)
            handler->ResetRef();
    }
    // Failed loads wait while this is set, so leaving it on would hold back their retries.
    m_IsExecutingRetryDialog = false;
}

void SpriteManager::Update() {
    // The content title logos are built in, and a built-in picture loads in the frame that asks for it: read on a
    // worker from the launch, a screen that shows one costs that frame no read of the disk. They are two and small, and
    // shown on many screens (the draw's lineup, the battle's result, the town, a card's details), so they stay held.
    if (!m_ContentTitleLogosRead) {
        m_ContentTitleLogosRead = ReadContentTitleLogosAhead();
    }
    // Hands over what the worker has read.
    m_ContentTitleLogosRead->IsDone();
    UpdateDownloads();
    for (int kind = 0; kind < SPRITE_TYPE_NUM; ++kind) {
        if (!m_HandlersArray[kind].empty())
            UpdateKind(m_HandlersArray[kind], LIMIT[kind]);
    }
    // Runs last, so that pictures released above are counted in the same pass.
    UpdateUnloadUnused();
}

void SpriteManager::UpdateKind(Handlers& handlers, const LimitData& limit) {
    // A handle that is still loading stays, even with no holder. Since this runs before ApplyObj,
    // a picture that finishes for nobody normally goes in the next Update.
    std::erase_if(handlers, [&](const Ref<SpriteHandler>& handler) {
        if (!handler->IsAvailable() || handler->RefCount() > 0 || (limit.m_IsCache && !handler->ForceClearCache()))
            return false;
        Release(*handler);
        return true;
    });
    // By index: the error dialog may ask for pictures of its own.
    for (size_t i = 0; i < handlers.size(); ++i)
        handlers[i]->ApplyObj();
    Evict(handlers, limit.m_LimitNum);
}

// Prefers the oldest picture that nobody holds, and otherwise takes the oldest of all. With 66
// loaded item icons, a limit of 64 and only the third unheld, the first pass removes index 2. The
// second finds none, so std::max turns the negative index into 0 and the oldest goes although it
// is held.
void SpriteManager::Evict(Handlers& handlers, int limitNum) {
    while (Count(handlers) > limitNum) {
        const int unheld = FindIndex(handlers, [](const Ref<SpriteHandler>& each) { return each->RefCount() < 1; });
        const auto oldest = handlers.begin() + std::max(unheld, 0);
        // A running load is not cut short; the kind stays over its limit until a later Update.
        if (!(*oldest)->IsAvailable())
            return;
        Release(**oldest);
        handlers.erase(oldest);
    }
}

void SpriteManager::Release(SpriteHandler& handler) {
    handler.DestroyObj();
    m_IsRequesetUnloadUnusedAssets = true;
}

void SpriteManager::UpdateUnloadUnused() {
    if (m_UnloadUnusedAssetsInterval > 0)
        m_UnloadUnusedAssetsInterval -= Time::Delta();
    // The interval is tested first, so a request made while it runs is kept rather than cleared.
    // If 3 of the 10 have passed since the last sweep, a new release waits for the remaining 7.
    if (m_UnloadUnusedAssetsInterval > 0 || !std::exchange(m_IsRequesetUnloadUnusedAssets, false))
        return;
    if (GameSystem::Inst())
        GameSystem::Inst()->RequesetUnloadUnusedAssets(true);
    m_UnloadUnusedAssetsInterval = UNLOADUNUSEDASSETS_INTERVAL;
}

void SpriteManager::Download(const std::string& path) {
    auto& downloads = m_DLOnlyResourceHandlerList;
    // A path already in the list is not queued twice.
    if (std::ranges::find(downloads, path, &Handler::resourceName) == downloads.end())
        downloads.push_back(CorvelResourceManager::LoadHandler(path, {CorvelResource::Option::DownloadOnly}));
}

bool SpriteManager::CancelDownload(const std::string& path) {
    const auto download = std::ranges::find(m_DLOnlyResourceHandlerList, path, &Handler::resourceName);
    if (download == m_DLOnlyResourceHandlerList.end())
        return false;
    CorvelResourceManager::Discard(*download);
    m_DLOnlyResourceHandlerList.erase(download);
    return true;
}

// Finished entries are set to null and erased after the loop, because erasing inside it would
// invalidate the iteration. Failed ones stay in the list until a retry succeeds.
void SpriteManager::UpdateDownloads() {
    for (Ref<Handler>& download : m_DLOnlyResourceHandlerList) {
        CorvelResourceManager::RenewIfReleased(download);
        if (!download->IsDone())
            continue;
        if (download->IsError()) {
            RetryDownloadAfterDialog(download);
            continue;
        }
        m_NoticedDLOnlyRetryResNameList.erase(download->resourceName());
        // A picture may be loading through the same handle, and unloading it here would take the
        // load away from that picture.
        if (!IsHeldBySprite(download))
            CorvelResourceManager::UnloadHandler(download);
        download = nullptr;
    }
    std::erase(m_DLOnlyResourceHandlerList, nullptr);
}

// The set of names plays the part that m_NoticedRetry plays in a SpriteHandler: each failure asks
// once, waits for the dialog to close, then retries. Removing the name first lets another failure
// ask again.
void SpriteManager::RetryDownloadAfterDialog(const Ref<Handler>& download) {
    if (m_NoticedDLOnlyRetryResNameList.insert(download->resourceName()).second)
        ShowRetryDialog();
    if (m_IsExecutingRetryDialog)
        return;
    m_NoticedDLOnlyRetryResNameList.erase(download->resourceName());
    AssetBundleManager::RestartManifestUpdate();
    CorvelResourceManager::RetryHandler(download);
}

// Compares the handles themselves across all kinds. Pictures that are already loaded have let
// theirs go and do not match.
bool SpriteManager::IsHeldBySprite(const Ref<Handler>& download) const {
    return std::ranges::any_of(m_HandlersArray, [&](const Handlers& handlers) {
        return std::ranges::find(handlers, download, &SpriteHandler::Hndl) != handlers.end();
    });
}

// Several failures at once open a single window, since the flag is already set for the second.
// Closing it clears the flag, and each waiting picture or download then retries on its own next
// update.
void SpriteManager::ShowRetryDialog() {
    if (std::exchange(m_IsExecutingRetryDialog, true))
        return;
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, eText_MessageDB::DownloadErrTitle,
                                             eText_MessageDB::DownloadErr,
                                             Bind(this, [this](int) { m_IsExecutingRetryDialog = false; }));
}
