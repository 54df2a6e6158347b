#pragma once

#include "assets/sprites/Npc.h"
#include "assets/sprites/SpriteHandler.h"

class ResourcePrefetch;
enum class eRoomObjectCategory;
enum class eTitleType;

/// The pictures of the interface, by kind and id. Every load gives a handle at once and is matched by one Unload. Each
/// kind keeps a limited number; a picture that cannot be loaded becomes a blank one.
class SpriteManager : public Tracked {
public:
    enum class eSpriteType {
        None = -1,
        CharaIcon,
        Bust,
        BustFull,
        CharaCard,
        CharaIllustBust,
        CharaIllustEdit,
        CharaIllustChara,
        CharaIllustFull,
        OrderIcon,
        BackGround,
        ItemIcon,
        WeaponIcon,
        TownObjectIcon,
        RoomObjectIcon,
        OrbIcon,
        ContentTitleLogo,
        NpcIllust,
        MasterIllust,
        QuestEventTypeIcon,
        QuestGroupIcon,
        QuestChapterIcon,
        QuestTypeIcon,
        QuestPartImage,
        LibraryOriginalCharaIcon,
        LibraryOriginalCharaIllust,
        ADVLibraryIcon,
        GachaItemLabel,
        ADVStandPic,
        ADVFace,
        ADVBackGround,
        ADVSprite,
        TutorialTips,
        RetireTips,
        SceneTitle,
        GachaBanner,
        GachaBannerSelection,
        ChestBackGround,
        ShopLabel,
        PackageIcon,
        StoreHelpBanner,
        AchievementImage,
        TitleIcon,
        MovieBanner,
        UIBackGround,
        Num
    };

    struct LimitData {
        int m_LimitNum;
        /// A picture stays after its last holder has let go.
        bool m_IsCache;
        /// Of the blank picture.
        int m_Width;
        int m_Height;
    };

    static constexpr int SPRITE_TYPE_NUM = ToInt(eSpriteType::Num);
    static constexpr float UNLOADUNUSEDASSETS_INTERVAL = 10;

    bool IsAvailable() const { return true; }
    void Update();

    /// With `isRetryOnError`, a failure shows the download-error dialog and is retried.
    Ref<SpriteHandler> LoadAsync(eSpriteType spriteType, const std::string& path, bool isRetryOnError = false);
    Ref<SpriteHandler> LoadAsyncCharaIcon(int charaID);
    Ref<SpriteHandler> LoadAsyncBust(int charaID);
    Ref<SpriteHandler> LoadAsyncBustFull(int charaID);
    Ref<SpriteHandler> LoadAsyncCharaCard(int charaID);
    Ref<SpriteHandler> LoadAsyncCharaIllustBust(int charaID);
    Ref<SpriteHandler> LoadAsyncCharaIllustEdit(int charaID);
    Ref<SpriteHandler> LoadAsyncCharaIllustChara(int charaID);
    Ref<SpriteHandler> LoadAsyncCharaIllustFull(int charaID);
    Ref<SpriteHandler> LoadAsyncPLOrderIcon(int charaID);
    Ref<SpriteHandler> LoadAsyncENOrderIcon(int resourceID);
    Ref<SpriteHandler> LoadAsyncBackGround(const std::string& filename);
    Ref<SpriteHandler> LoadAsyncItemIcon(int itemID);
    Ref<SpriteHandler> LoadAsyncWeaponIcon(int weaponID);
    Ref<SpriteHandler> LoadAsyncTownObjectIcon(int townObjectId, int lv);
    Ref<SpriteHandler> LoadAsyncRoomObjectIcon(eRoomObjectCategory category, int roomObjectID);
    Ref<SpriteHandler> LoadAsyncOrbIcon(int orbID);
    Ref<SpriteHandler> LoadAsyncContentTitleLogo(eTitleType titleType);
    Ref<SpriteHandler> LoadAsyncNpcIllust(eNpc npc);
    Ref<SpriteHandler> LoadAsyncMasterIllust();
    Ref<SpriteHandler> LoadAsyncQuestEventTypeIcon(int eventType);
    Ref<SpriteHandler> LoadAsyncQuestEventTypeIcon(const std::string& resourceNameSuffix);
    Ref<SpriteHandler> LoadAsyncQuestGroupIcon(int bannerID);
    Ref<SpriteHandler> LoadAsyncQuestChapterIcon(int chapterId);
    Ref<SpriteHandler> LoadAsyncQuestChapterIcon_Cleared(int chapterId);
    Ref<SpriteHandler> LoadAsyncQuestChapterIcon_Soon(int part);
    Ref<SpriteHandler> LoadAsyncQuestTypeIcon(int iconId);
    Ref<SpriteHandler> LoadAsyncQuestPartImage(int part);
    Ref<SpriteHandler> LoadAsyncLibraryOriginalCharaIcon(int id);
    Ref<SpriteHandler> LoadAsyncLibraryOriginalCharaIllust(int id);
    Ref<SpriteHandler> LoadAsyncADVLibraryIcon(int id);
    Ref<SpriteHandler> LoadAsyncGachaItemLabelIcon(const std::string& filename);
    Ref<SpriteHandler> LoadAsyncADVStandPic(const std::string& resourceBaseName, int poseId);
    Ref<SpriteHandler> LoadAsyncADVFace(const std::string& resourceBaseName, int facePatternID,
                                        const std::string& faceName);
    Ref<SpriteHandler> LoadAsyncADVBackGround(const std::string& filename);
    Ref<SpriteHandler> LoadAsyncADVSprite(const std::string& filename);
    Ref<SpriteHandler> LoadAsyncTutorialTips(int id, int imageID);
    Ref<SpriteHandler> LoadAsyncRetireTips(int id, int imageID);
    Ref<SpriteHandler> LoadAsyncSceneTitle(const std::string& resourceName);
    Ref<SpriteHandler> LoadAsyncGachaBanner(const std::string& resourceName, bool first);
    Ref<SpriteHandler> LoadAsyncGachaBannerNoExist();
    Ref<SpriteHandler> LoadAsyncGachaBannerSelection(const std::string& resourceName);
    Ref<SpriteHandler> LoadAsyncChestBackGround(const std::string& resourceName);
    Ref<SpriteHandler> LoadAsyncShopLabel(int id);
    Ref<SpriteHandler> LoadAsyncPackageIcon(int iconID);
    Ref<SpriteHandler> LoadAsyncRegularPassHelpBanner(const std::string& helpBannerName);
    Ref<SpriteHandler> LoadAsyncAchievementImage(int achievementID);
    Ref<SpriteHandler> LoadAsyncTitleIcon(eTitleType titleType);
    Ref<SpriteHandler> LoadAsyncMovieBanner(int bannerID);
    Ref<SpriteHandler> LoadAsyncUIBackGround(const std::string& filename);
    bool IsPossibleLoadQuestChapterIcon() const;

    static std::string GetCharaIllustCardPath(int charaID);
    static std::string GetCharaIllustBustPath(int charaID);
    static std::string GetCharaIllustFullPath(int charaID);
    /// Reads on a worker the background that LoadAsyncBackGround would load with that name, when it is one of the
    /// built-in pictures, which load in the frame that asks for them; empty for one that comes in a bundle.
    static Ref<ResourcePrefetch> ReadBackGroundAhead(const std::string& filename);
    /// Reads on a worker every part's picture that LoadAsyncQuestPartImage loads.
    static Ref<ResourcePrefetch> ReadQuestPartImagesAhead();
    /// Reads on a worker every content title logo that LoadAsyncContentTitleLogo loads.
    static Ref<ResourcePrefetch> ReadContentTitleLogosAhead();
    /// Makes a bundle present without loading its picture.
    void Download(const std::string& path);
    bool ExistDownloadOnly() const { return !m_DLOnlyResourceHandlerList.empty(); }

    // An empty handle is ignored. The picture goes in a later Update.
    void Unload(const Ref<SpriteHandler>& hndl);
    /// Lets go for every holder, and keeps the picture out of the cache.
    void UnloadForceCacheClear(const Ref<SpriteHandler>& hndl);
    void ForceSetCacheClearFlg(eSpriteType type);
    void ForceResetOnReturnTitle();

    void ShowRetryDialog();
    bool IsExecutingRetryDialog() const { return m_IsExecutingRetryDialog; }

private:
    /// In the order of their last request, the oldest first.
    using Handlers = std::vector<Ref<SpriteHandler>>;

    void UpdateKind(Handlers& handlers, const LimitData& limit);
    void Evict(Handlers& handlers, int limitNum);
    void Release(SpriteHandler& handler);
    void UpdateDownloads();
    void RetryDownloadAfterDialog(const Ref<CorvelResource::Handler>& download);
    bool CancelDownload(const std::string& path);
    bool IsHeldBySprite(const Ref<CorvelResource::Handler>& download) const;
    void UpdateUnloadUnused();

    std::array<Handlers, SPRITE_TYPE_NUM> m_HandlersArray;
    float m_UnloadUnusedAssetsInterval = 0;
    bool m_IsRequesetUnloadUnusedAssets = false;
    bool m_IsExecutingRetryDialog = false;
    std::vector<Ref<CorvelResource::Handler>> m_DLOnlyResourceHandlerList;
    /// The content title logos, read from the launch and held while the manager is.
    Ref<ResourcePrefetch> m_ContentTitleLogosRead;
    std::set<std::string> m_NoticedDLOnlyRetryResNameList;
    /// The paths of the icons that scrolled lists ask for, one after another: by icon id, or by card or item id.
    std::unordered_map<int, std::string> m_WeaponIconPaths;
    std::unordered_map<int, std::string> m_CharaIconPaths;
    std::unordered_map<int, std::string> m_ItemIconPaths;
};
