/*
 * Looks up, for a scene id, the name of the scene and whether it comes from an asset bundle. Main
 * and child scenes have a table each, and the type of the id picks the overload of GetSceneInfo
 * and with it the table. The tables are filled during static initialization and are constant
 * afterwards, so the returned references stay valid while the program runs. Static initializers in
 * other source files must not rely on them, since the order between files is not fixed.
 */
#include "system/scene/SceneDefine.h"

namespace SceneDefine {
namespace {

// These two name the values of SceneInfo::m_IsAssetBundle, so that a row tells where its scene
// comes from without a bare true or false.
constexpr bool BUILT_IN = false;
constexpr bool BUNDLED = true;

// Every id from Title to ContentRoom has a row; None, _MAINSCENE_END and Num have none. The flag
// covers the main scene alone and says nothing of its child scenes: Edit is built in, while its
// child EditTopUI is bundled. If an id were listed twice, the map would keep the first row and
// drop the other without an error.
const std::map<eSceneID, SceneInfo> SCENE_INFOS = {
    {eSceneID::Title, {"Title", BUILT_IN}},    {eSceneID::Download, {"Download", BUILT_IN}},
    {eSceneID::Signup, {"Signup", BUILT_IN}},  {eSceneID::Town, {"Town", BUNDLED}},
    {eSceneID::Room, {"Room", BUNDLED}},       {eSceneID::Quest, {"Quest", BUNDLED}},
    {eSceneID::Edit, {"Edit", BUILT_IN}},      {eSceneID::Battle, {"Battle", BUNDLED}},
    {eSceneID::ADV, {"ADV", BUILT_IN}},        {eSceneID::Training, {"Training", BUNDLED}},
    {eSceneID::Gacha, {"Gacha", BUNDLED}},     {eSceneID::GachaPlay, {"GachaPlay", BUNDLED}},
    {eSceneID::Shop, {"Shop", BUNDLED}},       {eSceneID::Menu, {"Menu", BUILT_IN}},
    {eSceneID::Present, {"Present", BUNDLED}}, {eSceneID::MoviePlay, {"MoviePlay", BUILT_IN}},
    {eSceneID::Comic, {"Comic", BUILT_IN}},    {eSceneID::ContentRoom, {"ContentRoom", BUNDLED}},
};

// Every child id except Num has a row. The scene name cannot be derived from the id, so it has to
// be spelled out: many names put a group before the screen, as in Town_HomeUI, but GemShopUI has
// no group, MarketUI is stored as Shop_ShopMarketUI, and MenuLibraryOPMovie gains a UI at its end.
// A new id without a row still compiles and fails only when it is looked up.
const std::map<eChildSceneID, SceneInfo> CHILD_SCENE_INFOS = {
    {eChildSceneID::QuestCategorySelectUI, {"Quest_QuestCategorySelectUI", BUNDLED}},
    {eChildSceneID::QuestGroupSelectUI, {"Quest_QuestGroupSelectUI", BUNDLED}},
    {eChildSceneID::QuestMainPartSelectUI, {"Quest_QuestMainPartSelectUI", BUNDLED}},
    {eChildSceneID::QuestChapterSelectUI, {"Quest_QuestChapterSelectUI", BUNDLED}},
    {eChildSceneID::QuestCharaSelectUI, {"Quest_QuestCharaSelectUI", BUNDLED}},
    {eChildSceneID::QuestOfferSelectUI, {"Quest_QuestOfferSelectUI", BUNDLED}},
    {eChildSceneID::QuestSelectUI, {"Quest_QuestSelectUI", BUNDLED}},
    {eChildSceneID::QuestFriendSelectUI, {"Quest_QuestFriendSelectUI", BUNDLED}},
    {eChildSceneID::QuestEventAdditiveUI, {"Quest_QuestEventAdditiveUI", BUNDLED}},
    {eChildSceneID::BattleResultUI, {"Battle_BattleResultUI", BUNDLED}},
    {eChildSceneID::EditTopUI, {"Edit_EditTopUI", BUNDLED}},
    {eChildSceneID::PartyEditUI, {"Edit_PartyEditUI", BUNDLED}},
    {eChildSceneID::SupportEditUI, {"Edit_SupportEditUI", BUNDLED}},
    {eChildSceneID::SkillEditUI, {"Edit_SkillEditUI", BUNDLED}},
    {eChildSceneID::CharaListUI, {"Edit_CharaListUI", BUILT_IN}},
    {eChildSceneID::CharaDetailUI, {"Edit_CharaDetailUI", BUILT_IN}},
    {eChildSceneID::WeaponListUI, {"Edit_WeaponListUI", BUNDLED}},
    {eChildSceneID::ViewChangeUI, {"Edit_ViewChangeUI", BUILT_IN}},
    {eChildSceneID::HomeUI, {"Town_HomeUI", BUNDLED}},
    {eChildSceneID::TownUI, {"Town_TownUI", BUNDLED}},
    {eChildSceneID::RoomUI, {"Room_RoomUI", BUNDLED}},
    {eChildSceneID::MissionUI, {"Mission_MissionUI", BUNDLED}},
    {eChildSceneID::GachaPlayUI, {"Gacha_GachaPlayUI", BUNDLED}},
    {eChildSceneID::GachaSelectUI, {"Gacha_GachaSelectUI", BUNDLED}},
    {eChildSceneID::GachaSelectionUI, {"Gacha_GachaSelectionUI", BUNDLED}},
    {eChildSceneID::ShopTopUI, {"Shop_ShopTopUI", BUNDLED}},
    {eChildSceneID::ShopTradeTopUI, {"Shop_ShopTradeTopUI", BUNDLED}},
    {eChildSceneID::ShopTradeListUI, {"Shop_ShopTradeListUI", BUNDLED}},
    {eChildSceneID::ShopTradeSaleListUI, {"Shop_ShopTradeSaleListUI", BUNDLED}},
    {eChildSceneID::ShopChestUI, {"Shop_ShopChestUI", BUNDLED}},
    {eChildSceneID::ShopWeaponTopUI, {"Shop_ShopWeaponTopUI", BUNDLED}},
    {eChildSceneID::ShopWeaponCreateUI, {"Shop_ShopWeaponCreateUI", BUNDLED}},
    {eChildSceneID::ShopWeaponUpgradeUI, {"Shop_ShopWeaponUpgradeUI", BUNDLED}},
    {eChildSceneID::ShopWeaponEvolutionUI, {"Shop_ShopWeaponEvolutionUI", BUNDLED}},
    {eChildSceneID::ShopWeaponSaleUI, {"Shop_ShopWeaponSaleUI", BUNDLED}},
    {eChildSceneID::ShopWeaponSkillLvUPUI, {"Shop_ShopWeaponSkillLvUPUI", BUNDLED}},
    {eChildSceneID::ShopBuildTopUI, {"Shop_ShopBuildTopUI", BUNDLED}},
    {eChildSceneID::RoomShopListUI, {"RoomShopListUI", BUNDLED}},
    {eChildSceneID::NPCCharaDisplayUI, {"NPCCharaDisplayUI", BUILT_IN}},
    {eChildSceneID::MasterDisplayUI, {"MasterDisplayUI", BUNDLED}},
    {eChildSceneID::MenuTopUI, {"Menu_MenuTopUI", BUILT_IN}},
    {eChildSceneID::MenuUserInfomationUI, {"Menu_UserInfomationUI", BUNDLED}},
    {eChildSceneID::MenuFriendUI, {"Menu_FriendUI", BUNDLED}},
    {eChildSceneID::MenuLibraryUI, {"Menu_LibraryUI", BUILT_IN}},
    {eChildSceneID::MenuOptionUI, {"Menu_OptionUI", BUILT_IN}},
    {eChildSceneID::MenuNotificationUI, {"Menu_NotificationUI", BUNDLED}},
    {eChildSceneID::MenuSupportUI, {"Menu_SupportUI", BUNDLED}},
    {eChildSceneID::MenuLibraryWordUI, {"Menu_LibraryWordUI", BUILT_IN}},
    {eChildSceneID::MenuLibraryEventUI, {"Menu_LibraryEventUI", BUILT_IN}},
    {eChildSceneID::MenuLibraryOriginalCharaUI, {"Menu_LibraryOriginalCharaUI", BUILT_IN}},
    {eChildSceneID::MenuLibraryOPMovie, {"Menu_LibraryOPMovieUI", BUILT_IN}},
    {eChildSceneID::MenuPlayerMoveConfiguration, {"Menu_PlayerMoveConfigurationUI", BUNDLED}},
    {eChildSceneID::MenuPurchaseHistory, {"Menu_PurchaseHistoryUI", BUNDLED}},
    {eChildSceneID::MenuHelpUI, {"Menu_HelpUI", BUNDLED}},
    {eChildSceneID::PresentUI, {"Present_PresentUI", BUNDLED}},
    {eChildSceneID::StaminaShopUI, {"StaminaShopUI", BUNDLED}},
    {eChildSceneID::GemShopUI, {"GemShopUI", BUNDLED}},
    {eChildSceneID::RewardUI, {"RewardUI", BUNDLED}},
    {eChildSceneID::LoginBonusUI, {"LoginBonus_LoginBonusUI", BUNDLED}},
    {eChildSceneID::FilterUI, {"Filter_FilterUI", BUILT_IN}},
    {eChildSceneID::ScrollFilterUI, {"Filter_ScrollFilterUI", BUILT_IN}},
    {eChildSceneID::SortUI, {"Sort_SortUI", BUILT_IN}},
    {eChildSceneID::InfoUI, {"InfoUI", BUNDLED}},
    {eChildSceneID::ContentRoomUI, {"Room_ContentRoomUI", BUNDLED}},
    {eChildSceneID::MarketUI, {"Shop_ShopMarketUI", BUNDLED}},
    {eChildSceneID::AbilityBoardSelectorUI, {"Edit_AbilityBoardSelectorUI", BUNDLED}},
    {eChildSceneID::AbilityUI, {"Edit_AbilityUI", BUNDLED}},
};

} // namespace

// The list follows the order of the enum from None to ContentRoom and leaves out the two closing
// values. A new main scene therefore touches three places: the enum, this list and SCENE_INFOS.
ENUM(eSceneID, None, Title, Download, Signup, Town, Room, Quest, Edit, Battle, ADV, Training, Gacha, GachaPlay, Shop,
     Menu, Present, MoviePlay, Comic, ContentRoom);

// A missing id makes at throw std::out_of_range. That includes None, which
// GameStateMain::NextTransitSceneID returns until a next scene has been set, so callers have to
// rule it out first.
const SceneInfo& GetSceneInfo(eSceneID id) {
    return SCENE_INFOS.at(id);
}
// As an example, MenuLibraryOPMovie returns the name Menu_LibraryOPMovieUI with the flag false,
// and Num throws.
const SceneInfo& GetSceneInfo(eChildSceneID id) {
    return CHILD_SCENE_INFOS.at(id);
}

} // namespace SceneDefine
