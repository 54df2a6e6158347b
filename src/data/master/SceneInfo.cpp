/*
 * Lists the enumerators of eSceneInfo for reflection, from None to AbilitySphereUpgrade, so that
 * generic code can work with them. The list gives names alone and no numbers. It holds whole
 * screens such as Home and Gacha next to steps within one, such as TradeConfirm or
 * WeaponUpgradeConfirm.
 */
#include "data/master/SceneInfo.h"

#include "platform/core/Reflection.h"

ENUM(eSceneInfo, None, Home, Present, PresentHistory, Quest, QuestMain, QuestWeek, QuestChallenge, Edit, PartyEdit,
     SupportEdit, WeaponEquip, Upgrade, LimitBreak, Evolution, MasterEquip, Member, CharaList, CharaDetail, Shop,
     ShopTrade, NormalTrade, LimitTrade, TradeConfirm, ItemSale, SaleConfirm, ShopWeapon, WeaponCreate,
     WeaponCreateConfirm, WeaponUpgrade, WeaponUpgradeConfirm, WeaponSale, ShopBuild, ShopBuildPointSelect,
     ShopBuildObjSelect, Town, Schedule, Room, RoomMain, RoomSub, Gacha, Menu, UserData, Friend, Library, LibraryTitle,
     LibraryWord, LibraryADV, LibraryCharaADV, Option, Notification, Support, Inherit, PurchaseHistory, Training,
     CharacterDictionary, Chest, WeaponEvolution, BeginnersMission, WeaponSkillLvUP, ViewChange, ContentRoom,
     Achievement, Market, LibraryOPMovie, Ability, AbilitySphereList, AbilitySphereUpgrade);
