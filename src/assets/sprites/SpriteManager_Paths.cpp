/*
 * Turns ids and names into resource paths and passes them to LoadAsync with their kind. A path
 * ending in ".cuast" comes from a bundle, while one without it is built in, so the choice between
 * Bundled and BuiltIn decides where a picture is looked for. The path is also the key by which
 * LoadAsync recognises a picture, so two requests share a handle only if their texts are
 * identical. The functions that read ahead must name the same files or folders as the matching
 * loads, or the early read gains nothing.
 */
#include "assets/sprites/SpriteManager.h"

#include "character/CharacterEnums.h"
#include "data/master/DatabaseManager.h"
#include "platform/assets/Resources.h"
#include "room/RoomEnums.h"
#include "story/ADVUtility.h"
#include "town/TownUtility.h"
#include "town/tables/TownObjectListDB.h"
#include "weapon/tables/WeaponListDB.h"

// NameOf puts these names, in lower case, into file paths, so renaming one changes the picture
// that is requested.
ENUM(eNpc, None, Master, Summon, Trade, Weapon, Build, Training, Zide);

namespace {

/// The background that is shown before any bundle is installed.
constexpr std::string_view BUILT_IN_BACKGROUND = "02_13";

/// The content title logos, all built in.
constexpr std::string_view CONTENT_TITLE_LOGOS = "texture/contenttitlelogo";

// Matches the text anywhere in the name, so "02_13" and a longer name such as "bg_02_13" both
// count as built in.
bool IsBuiltInBackGround(const std::string& filename) {
    return Strings::Contains(filename, BUILT_IN_BACKGROUND);
}

// "02_13" gives "texture/background/02_13", while "05_01" gives "texture/background/05_01.cuast".
std::string BackGroundPath(const std::string& filename) {
    const std::string path = "texture/background/" + filename;
    return IsBuiltInBackGround(filename) ? path : path + ".cuast";
}

/// Most pictures lie in a folder named after their kind, and repeat that name.
std::string BuiltIn(std::string_view kind, const FormatArgument& id) {
    // The kind is used twice: "questtypeicon" with 3 gives
    // "texture/questtypeicon/questtypeicon_3".
    return Format("texture/{0}/{0}_{1}", kind, id);
}

// The same path as BuiltIn with the bundle's ending: "orbicon" with 5 gives
// "texture/orbicon/orbicon_5.cuast".
std::string Bundled(std::string_view kind, const FormatArgument& id) {
    return BuiltIn(kind, id) + ".cuast";
}

// The stem holds both the folder and the start of the file name, as the two may differ:
// "bust/bust" with 1000 gives "texture/charauiresource/bust/bust_1000.cuast".
std::string CardPicture(std::string_view stem, int id) {
    return Format("texture/charauiresource/{0}_{1}.cuast", stem, id);
}

// The variant joins the file name without a separator. "first" with "Summer" gives
// "gachabannerfirst_summer.cuast", and an empty variant gives "gachabanner_summer.cuast". Only the
// name is put in lower case, so variants must be written that way.
std::string GachaPicture(std::string_view variant, std::string_view name) {
    return Format("texture/gachabanner/gachabanner{0}_{1}.cuast", variant, Strings::ToLower(name));
}

/// A scrolled list asks for one icon after another, so each icon's path is made once.
template <class Make>
const std::string& Remembered(std::unordered_map<int, std::string>& paths, int id, Make make) {
    // One lookup both finds a known id and adds an empty entry for a new one; make runs only in
    // the second case. The returned reference stays valid when the map grows, since an
    // unordered_map does not move its elements.
    const auto [known, isNew] = paths.try_emplace(id);
    if (isNew) {
        known->second = make();
    }
    return known->second;
}

// Depends on Summon and Zide being the first and last of the named guides. None, Master and values
// past Zide give an empty text; the master's picture has its own load, LoadAsyncMasterIllust.
std::string NameOf(eNpc npc) {
    return eNpc::Summon <= npc && npc <= eNpc::Zide ? Strings::ToLower(EnumName(npc)) : "";
}

} // namespace

// LoadAsyncCharaCard builds its path here too, so a caller that passes this path to Download
// fetches the very file that the load will use.
std::string SpriteManager::GetCharaIllustCardPath(int charaID) {
    return CardPicture("characard/characard", charaID);
}
std::string SpriteManager::GetCharaIllustBustPath(int charaID) {
    return CardPicture("charaillustbust/charaillust_bust", charaID);
}
std::string SpriteManager::GetCharaIllustFullPath(int charaID) {
    return CardPicture("charaillustfull/charaillust_full", charaID);
}

// Each remembered kind has a map of its own, because a card, an item and a weapon icon may carry
// the same number.
Ref<SpriteHandler> SpriteManager::LoadAsyncCharaIcon(int charaID) {
    return LoadAsync(eSpriteType::CharaIcon, Remembered(m_CharaIconPaths, charaID,
                                                        [&] { return CardPicture("charaicon/charaicon", charaID); }));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncBust(int charaID) {
    return LoadAsync(eSpriteType::Bust, CardPicture("bust/bust", charaID));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncBustFull(int charaID) {
    return LoadAsync(eSpriteType::BustFull, CardPicture("bustfull/bustfull", charaID));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncCharaCard(int charaID) {
    return LoadAsync(eSpriteType::CharaCard, GetCharaIllustCardPath(charaID));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncCharaIllustBust(int charaID) {
    return LoadAsync(eSpriteType::CharaIllustBust, GetCharaIllustBustPath(charaID));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncCharaIllustEdit(int charaID) {
    return LoadAsync(eSpriteType::CharaIllustEdit, CardPicture("charaillustedit/charaillust_edit", charaID));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncCharaIllustChara(int charaID) {
    return LoadAsync(eSpriteType::CharaIllustChara, CardPicture("charaillustchara/charaillust_chara", charaID));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncCharaIllustFull(int charaID) {
    return LoadAsync(eSpriteType::CharaIllustFull, GetCharaIllustFullPath(charaID));
}
// Shares its kind, and so the limit of 16, with LoadAsyncENOrderIcon. The prefixes keep equal ids
// apart.
Ref<SpriteHandler> SpriteManager::LoadAsyncPLOrderIcon(int charaID) {
    return LoadAsync(eSpriteType::OrderIcon, CardPicture("ordericon/pl_ordericon", charaID));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncENOrderIcon(int resourceID) {
    return LoadAsync(eSpriteType::OrderIcon, CardPicture("ordericon/en_ordericon", resourceID));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncBackGround(const std::string& filename) {
    return LoadAsync(eSpriteType::BackGround, BackGroundPath(filename));
}
// Builds the path just as LoadAsyncBackGround does, so that the early read concerns the same file.
Ref<ResourcePrefetch> SpriteManager::ReadBackGroundAhead(const std::string& filename) {
    return IsBuiltInBackGround(filename) ? Resources::Prefetch(BackGroundPath(filename)) : nullptr;
}
Ref<SpriteHandler> SpriteManager::LoadAsyncItemIcon(int itemID) {
    return LoadAsync(eSpriteType::ItemIcon,
                     Remembered(m_ItemIconPaths, itemID, [&] { return Bundled("itemicon", itemID); }));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncWeaponIcon(int weaponID) {
    const auto& weapon = WeaponListDB_Ext::GetParam(DatabaseManager::Current().GetWeaponListDB(), weaponID);
    // A weapon without a model has its icon under its own id.
    const int iconID = weapon.m_ResourceID_R == -1 ? weaponID : weapon.m_ResourceID_R;
    // Remembered by icon rather than by weapon. If weapons 5 and 6 both have resource 100, both
    // ask for "texture/weaponicon/weaponicon_wpn_100.cuast" and share one handle.
    return LoadAsync(eSpriteType::WeaponIcon, Remembered(m_WeaponIconPaths, iconID, [&] {
                         return Bundled("weaponicon", Format("wpn_{0}", iconID));
                     }));
}
// The resource name depends on the level as well as the building, so one building can have
// different icons as it rises.
Ref<SpriteHandler> SpriteManager::LoadAsyncTownObjectIcon(int townObjectId, int lv) {
    const auto& building = TownObjectListDB_Ext::GetParam(DatabaseManager::Current().TownObjListDB(), townObjectId);
    return LoadAsync(eSpriteType::TownObjectIcon,
                     Bundled("townobjecticon", "bld_" + TownUtility::GetResourceNoName(building.m_ResourceID, lv, 0)));
}
// The category's name becomes part of the path in lower case, followed by the object's id, so
// equal ids in two categories stay distinct.
Ref<SpriteHandler> SpriteManager::LoadAsyncRoomObjectIcon(eRoomObjectCategory category, int roomObjectID) {
    return LoadAsync(eSpriteType::RoomObjectIcon,
                     Bundled("roomobjecticon", Format("{0}_{1}", Strings::ToLower(EnumName(category)), roomObjectID)));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncOrbIcon(int orbID) {
    return LoadAsync(eSpriteType::OrbIcon, Bundled("orbicon", orbID));
}
// The file name does not repeat the folder's name, so BuiltIn does not fit: title type 2 gives
// "texture/contenttitlelogo/contentslogo2". The folder constant is shared with
// ReadContentTitleLogosAhead, which keeps the load within what is read early.
Ref<SpriteHandler> SpriteManager::LoadAsyncContentTitleLogo(eTitleType titleType) {
    return LoadAsync(eSpriteType::ContentTitleLogo,
                     Format("{0}/contentslogo{1}", CONTENT_TITLE_LOGOS, ToInt(titleType)));
}
Ref<ResourcePrefetch> SpriteManager::ReadContentTitleLogosAhead() {
    return Resources::PrefetchAll(CONTENT_TITLE_LOGOS);
}
Ref<SpriteHandler> SpriteManager::LoadAsyncNpcIllust(eNpc npc) {
    return LoadAsync(eSpriteType::NpcIllust, Bundled("npc", NameOf(npc)));
}
// There is one such picture, under the fixed id 0: "texture/master/master_0.cuast".
Ref<SpriteHandler> SpriteManager::LoadAsyncMasterIllust() {
    return LoadAsync(eSpriteType::MasterIllust, Bundled("master", 0));
}
// An event type of -1 selects the "chapter" picture, and any other value is written as a number: 4
// ends in "questeventtypeicon_4.cuast".
Ref<SpriteHandler> SpriteManager::LoadAsyncQuestEventTypeIcon(int eventType) {
    return LoadAsyncQuestEventTypeIcon(eventType == -1 ? "chapter" : ToText(eventType));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncQuestEventTypeIcon(const std::string& resourceNameSuffix) {
    return LoadAsync(eSpriteType::QuestEventTypeIcon, Bundled("questeventtypeicon", resourceNameSuffix));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncQuestGroupIcon(int bannerID) {
    return LoadAsync(eSpriteType::QuestGroupIcon, Bundled("questgroupicon", bannerID));
}
// The plain, cleared and soon pictures share one kind and its limit of 8, and
// IsPossibleLoadQuestChapterIcon counts them together. For id 2 the names end in "_2",
// "_2_cleared" and "_soon_2".
Ref<SpriteHandler> SpriteManager::LoadAsyncQuestChapterIcon(int chapterId) {
    return LoadAsync(eSpriteType::QuestChapterIcon, Bundled("questchaptericon", chapterId));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncQuestChapterIcon_Cleared(int chapterId) {
    return LoadAsync(eSpriteType::QuestChapterIcon, Bundled("questchaptericon", Format("{0}_cleared", chapterId)));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncQuestChapterIcon_Soon(int part) {
    return LoadAsync(eSpriteType::QuestChapterIcon, Bundled("questchaptericon", Format("soon_{0}", part)));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncQuestTypeIcon(int iconId) {
    return LoadAsync(eSpriteType::QuestTypeIcon, BuiltIn("questtypeicon", iconId));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncQuestPartImage(int part) {
    return LoadAsync(eSpriteType::QuestPartImage, BuiltIn("questpartimage", part));
}
// The folder must stay the one that BuiltIn forms for "questpartimage" in LoadAsyncQuestPartImage.
Ref<ResourcePrefetch> SpriteManager::ReadQuestPartImagesAhead() {
    return Resources::PrefetchAll("texture/questpartimage");
}
// The icon is built in, but the matching illustration below comes in a bundle.
Ref<SpriteHandler> SpriteManager::LoadAsyncLibraryOriginalCharaIcon(int id) {
    return LoadAsync(eSpriteType::LibraryOriginalCharaIcon, BuiltIn("originalcharactericon", id));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncLibraryOriginalCharaIllust(int id) {
    return LoadAsync(eSpriteType::LibraryOriginalCharaIllust, Bundled("originalcharacterillust", id));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncADVLibraryIcon(int id) {
    return LoadAsync(eSpriteType::ADVLibraryIcon, Bundled("advlibraryicon", id));
}
// The file name is used as given, without lower-casing or a repeated kind.
Ref<SpriteHandler> SpriteManager::LoadAsyncGachaItemLabelIcon(const std::string& filename) {
    return LoadAsync(eSpriteType::GachaItemLabel, Format("texture/gachaitemlabel/{0}.cuast", filename));
}
// The three story loads from here on, and the sprite load after them, leave their paths to
// ADVUtility, so a change of naming there reaches all of them.
Ref<SpriteHandler> SpriteManager::LoadAsyncADVStandPic(const std::string& resourceBaseName, int poseId) {
    return LoadAsync(eSpriteType::ADVStandPic, ADVUtility::GetADVStandPicResourcePath(resourceBaseName, poseId));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncADVFace(const std::string& resourceBaseName, int facePatternID,
                                                   const std::string& faceName) {
    return LoadAsync(eSpriteType::ADVFace,
                     ADVUtility::GetADVFaceResourcePath(resourceBaseName, facePatternID, faceName));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncADVBackGround(const std::string& filename) {
    return LoadAsync(eSpriteType::ADVBackGround, ADVUtility::GetADVBackGroundPath(filename));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncADVSprite(const std::string& filename) {
    return LoadAsync(eSpriteType::ADVSprite, ADVUtility::GetADVSpritePath(filename));
}
// Both numbers identify the picture: id 3 with image 1 ends in "tutorialtips_3_1.cuast".
Ref<SpriteHandler> SpriteManager::LoadAsyncTutorialTips(int id, int imageID) {
    return LoadAsync(eSpriteType::TutorialTips, Bundled("tutorialtips", Format("{0}_{1}", id, imageID)));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncRetireTips(int id, int imageID) {
    return LoadAsync(eSpriteType::RetireTips, Bundled("retiretips", Format("{0}_{1}", id, imageID)));
}
// Built in, so no ending is added; the name is put in lower case to match the file.
Ref<SpriteHandler> SpriteManager::LoadAsyncSceneTitle(const std::string& resourceName) {
    return LoadAsync(eSpriteType::SceneTitle, "texture/scenetitle/" + Strings::ToLower(resourceName));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncGachaBanner(const std::string& resourceName, bool first) {
    return LoadAsync(eSpriteType::GachaBanner, GachaPicture(first ? "first" : "", resourceName));
}
// A fixed picture that still counts towards the 24 of the ordinary banners.
Ref<SpriteHandler> SpriteManager::LoadAsyncGachaBannerNoExist() {
    return LoadAsync(eSpriteType::GachaBanner, "texture/gachabanner/nogacha.cuast");
}
Ref<SpriteHandler> SpriteManager::LoadAsyncGachaBannerSelection(const std::string& resourceName) {
    return LoadAsync(eSpriteType::GachaBannerSelection, GachaPicture("selection", resourceName));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncChestBackGround(const std::string& resourceName) {
    return LoadAsync(eSpriteType::ChestBackGround, Format("texture/chest/{0}.cuast", resourceName));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncShopLabel(int id) {
    return LoadAsync(eSpriteType::ShopLabel, Bundled("shoplabel", id));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncPackageIcon(int iconID) {
    return LoadAsync(eSpriteType::PackageIcon, Bundled("packageicon", iconID));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncRegularPassHelpBanner(const std::string& helpBannerName) {
    return LoadAsync(eSpriteType::StoreHelpBanner, Format("texture/storehelpbanner/{0}.cuast", helpBannerName));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncAchievementImage(int achievementID) {
    return LoadAsync(eSpriteType::AchievementImage, Bundled("achievement", achievementID));
}
// Uses the same number as the title's logo: type 2 asks for "titleicon_2.cuast" here.
Ref<SpriteHandler> SpriteManager::LoadAsyncTitleIcon(eTitleType titleType) {
    return LoadAsync(eSpriteType::TitleIcon, Bundled("titleicon", ToInt(titleType)));
}
Ref<SpriteHandler> SpriteManager::LoadAsyncMovieBanner(int bannerID) {
    return LoadAsync(eSpriteType::MovieBanner, BuiltIn("moviebanner", bannerID));
}
// Unlike LoadAsyncBackGround, this makes no exception for a built-in name: the path ends in
// ".cuast" for every file.
Ref<SpriteHandler> SpriteManager::LoadAsyncUIBackGround(const std::string& filename) {
    return LoadAsync(eSpriteType::UIBackGround, Format("texture/uibackground/{0}.cuast", filename));
}
