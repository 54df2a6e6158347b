/*
 * Gives the scenes their ids and ties each id to a SceneInfo through GetSceneInfo. Main and child
 * scenes are separate enum classes, so the compiler rejects one where the other is expected. The
 * using lines at the end let other code write both enum names without the namespace.
 */
#pragma once

/// The main scenes, of which one is loaded at a time, and the child scenes that each hold one screen.
namespace SceneDefine {

// Both directories end in a slash, so a scene name can be appended directly.
inline constexpr const char* SCENE_DIR = "Scene/";
inline constexpr const char* CHILD_SCENE_DIR = "Scene/Child/";

enum class eSceneID {
    None = -1,
    Title,
    Download,
    Signup,
    Town,
    Room,
    Quest,
    Edit,
    Battle,
    ADV,
    Training,
    Gacha,
    GachaPlay,
    Shop,
    Menu,
    Present,
    MoviePlay,
    Comic,
    ContentRoom,
    // Title is 0 and ContentRoom is 17, so this value, 18, equals the number of main scenes, and
    // Num is one more. New scenes belong above it.
    _MAINSCENE_END,
    Num
};

// There is no None here: the value 0 is already a real screen, and Num, 67, equals the number of
// child scenes.
enum class eChildSceneID {
    QuestCategorySelectUI,
    QuestGroupSelectUI,
    QuestMainPartSelectUI,
    QuestChapterSelectUI,
    QuestCharaSelectUI,
    QuestOfferSelectUI,
    QuestSelectUI,
    QuestFriendSelectUI,
    QuestEventAdditiveUI,
    BattleResultUI,
    EditTopUI,
    PartyEditUI,
    SupportEditUI,
    SkillEditUI,
    CharaListUI,
    CharaDetailUI,
    WeaponListUI,
    ViewChangeUI,
    HomeUI,
    TownUI,
    RoomUI,
    MissionUI,
    GachaPlayUI,
    GachaSelectUI,
    GachaSelectionUI,
    ShopTopUI,
    ShopTradeTopUI,
    ShopTradeListUI,
    ShopTradeSaleListUI,
    ShopChestUI,
    ShopWeaponTopUI,
    ShopWeaponCreateUI,
    ShopWeaponUpgradeUI,
    ShopWeaponEvolutionUI,
    ShopWeaponSaleUI,
    ShopWeaponSkillLvUPUI,
    ShopBuildTopUI,
    RoomShopListUI,
    NPCCharaDisplayUI,
    MasterDisplayUI,
    MenuTopUI,
    MenuUserInfomationUI,
    MenuFriendUI,
    MenuLibraryUI,
    MenuOptionUI,
    MenuNotificationUI,
    MenuSupportUI,
    MenuLibraryWordUI,
    MenuLibraryEventUI,
    MenuLibraryOriginalCharaUI,
    MenuLibraryOPMovie,
    MenuPlayerMoveConfiguration,
    MenuPurchaseHistory,
    MenuHelpUI,
    PresentUI,
    StaminaShopUI,
    GemShopUI,
    RewardUI,
    LoginBonusUI,
    FilterUI,
    ScrollFilterUI,
    SortUI,
    InfoUI,
    ContentRoomUI,
    MarketUI,
    AbilityBoardSelectorUI,
    AbilityUI,
    Num
};

struct SceneInfo {
    /// Also the name of the asset in its bundle.
    std::string m_SceneName;
    // True for a scene that comes from an asset bundle, false for one that is built in.
    bool m_IsAssetBundle = false;
};

/// Both throw for an id that is no scene.
const SceneInfo& GetSceneInfo(eSceneID id);
const SceneInfo& GetSceneInfo(eChildSceneID id);

} // namespace SceneDefine

using SceneDefine::eChildSceneID;
using SceneDefine::eSceneID;
