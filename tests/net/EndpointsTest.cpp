/*
 * Pins down the texts that the client exchanges with the server. Request functions turn a
 * parameter record into a CorvelwwwParam, which OnTheWire flattens into one line to be compared
 * with a literal, so method, path, key names, key order and the encryption flag are all checked at
 * once. The other half works on reflected types: a record is filled, written as JSON, read into a
 * new object and written again, and the two texts must agree. The two halves complement each
 * other, since a wrongly spelled key survives a round trip and only the literals reveal it. The
 * last tests cover what reading tolerates and what it rejects.
 */
#include "net/APIUtility.h"
#include "net/endpoints/AbilityEndpoints.h"
#include "net/endpoints/AccountEndpoints.h"
#include "net/endpoints/AchievementEndpoints.h"
#include "net/endpoints/AppEndpoints.h"
#include "net/endpoints/CatalogueEndpoints.h"
#include "net/endpoints/CharacterEndpoints.h"
#include "net/endpoints/ChestEndpoints.h"
#include "net/endpoints/ContentRoomEndpoints.h"
#include "net/endpoints/FieldPartyEndpoints.h"
#include "net/endpoints/FriendEndpoints.h"
#include "net/endpoints/GachaEndpoints.h"
#include "net/endpoints/InformationEndpoints.h"
#include "net/endpoints/ItemTradeEndpoints.h"
#include "net/endpoints/MissionEndpoints.h"
#include "net/endpoints/OfferEndpoints.h"
#include "net/endpoints/PresentEndpoints.h"
#include "net/endpoints/ProgressEndpoints.h"
#include "net/endpoints/QuestEndpoints.h"
#include "net/endpoints/QuestLogEndpoints.h"
#include "net/endpoints/RoomEndpoints.h"
#include "net/endpoints/StoreEndpoints.h"
#include "net/endpoints/TownEndpoints.h"
#include "net/endpoints/TrainingEndpoints.h"
#include "net/endpoints/WeaponEndpoints.h"
#include "net/wire/Abilities.h"
#include "net/wire/Characters.h"
#include "net/wire/Gacha.h"
#include "net/wire/Items.h"
#include "net/wire/Weapons.h"
#include "platform/core/Json.h"
#include "platform/core/Serialize.h"
#include "support/Fields.h"

#include <gtest/gtest.h>

namespace {

using Ids32 = std::vector<int>;
using Ids64 = std::vector<int64_t>;

// Describes a request in one line, so that a single string comparison covers it whole. A GET shows
// its parameters in the path, as in "GET player/gacha/box/get?gachaId=1"; a POST shows the path
// and then its JSON body. Requests whose IsPostCrypt is false end in " (plain)".
std::string OnTheWire(const Ref<CorvelwwwParam>& param) {
    // Must come before the getters below, which read the address and body of the finished request.
    param->Setup();
    const bool isGet = param->GetMethod() == CorvelwwwParam::eRequestMethod::Get;
    // The body of a GET is left out, so its parameters have to appear in the query to be seen at
    // all. A POST without parameters still shows the empty object, as in "POST player/gacha/fix
    // {}".
    const std::string line =
        isGet ? "GET " + param->GetAPI() : "POST " + param->GetAPI() + " " + param->GetRequestJson();
    // The flag belongs to the request function and not to the path: QuestRequest::Getall is plain,
    // while PlayerRequest::Questgetall goes to the same player/quest/get_all without the mark.
    return param->IsPostCrypt() ? line : line + " (plain)";
}

// Lets a test loop over types at run time, although they are given as template arguments.
// StaticType has to return a reference to a description that lives on, because its address is kept
// after this function has returned.
template <class... Responses>
std::vector<const TypeInfo*> TypesOf() {
    // The pack expands in the order of the template arguments, so the loops visit the types as
    // they are listed.
    return {&Responses::StaticType()...};
}

// The server's contract: a change here needs the same change there.
TEST(Endpoints, EachGivesItsMethodPathAndParameters) {
    // clang-format off
    const std::pair<Ref<CorvelwwwParam>, const char*> cases[] = {
        {AppRequest::Health({}), "GET app/health"},
        {AppRequest::Versionget({1, "t2"}), "GET app/version/get?platform=1&version=t2"},
        {EventBannerRequest::Getall({}), "GET event_banner/get_all"},
        {InformationRequest::Getall({1}), "GET information/get_all?platform=1"},
        {InformationRequest::Read({1, Ids32{2}}), R"(POST player/information/read {"platform":1,"informationIds":[2]})"},
        {GachaRequest::GetAll({"t1"}), "GET player/gacha/get_all?gachaIds=t1"},
        {GachaRequest::Draw({1, 2, 3, true, 5, true, true}), R"(POST player/gacha/draw {"gachaId":1,"drawType":2,"stepCode":3,"reDraw":true,"characterId":5,"isFree":true,"isRateUp":true})"},
        {GachaRequest::GetBox({1}), "GET player/gacha/box/get?gachaId=1"},
        {GachaRequest::PointToCharacter({1, 2}), R"(POST player/gacha/point_to_character {"gachaId":1,"characterId":2})"},
        {GachaRequest::PointToItem({Ids32{1}}), R"(POST player/gacha/point_to_item {"gachaIds":[1]})"},
        {GachaRequest::Redraw({}), "POST player/gacha/redraw {}"},
        {GachaRequest::Fix({}), "POST player/gacha/fix {}"},
        {ChestRequest::GetAll({}), "GET player/chest/get_all"},
        {ChestRequest::GetStep({1, 2}), R"(POST player/chest/get_step {"chestId":1,"step":2})"},
        {ChestRequest::Draw({1, 2}), R"(POST player/chest/draw {"chestId":1,"count":2})"},
        {ChestRequest::Reset({1}), R"(POST player/chest/reset {"chestId":1})"},
        {STORERequest::GetAll({1, 2}), "GET player/store/get_all?platform=1&env=2"},
        {STORERequest::ProductSetShown({std::nullopt}), R"(POST player/store/set_shown {"shown":null})"},
        {STORERequest::PurchaseAppStore({"t1"}), R"(POST player/store/app_store/purchase {"receipt":"t1"})"},
        {STORERequest::PurchaseGooglePlay({"t1", "t2"}), R"(POST player/store/google_play/purchase {"receipt":"t1","signature":"t2"})"},
        {STORERequest::GetGooglePayload({1}), "GET player/store/google_play/payload?id=1"},
        {STORERequest::GetApplePayload({1}), "GET player/store/app_store/payload?id=1"},
        {STORERequest::GetPurchaseLog({}), "GET player/store/purchase/get_all"},
        {STORERequest::ProductRemindSetShown({Ids32{1}}), R"(POST player/store/remind/set_shown {"premiumIds":[1]})"},
        {STORERequest::ShownDirectSale({1, 2, Ids32{3}}), R"(POST player/store/shown_direct_sale {"platform":1,"env":2,"productIds":[3]})"},
        {STORERequest::RegisterGooglePendingTransaction({"t1", "t2", "t3"}), R"(POST player/store/google_play/register_pending_transaction {"packageName":"t1","productId":"t2","transactionId":"t3"})"},
        {ExchangeshopRequest::Buy({5000000001, 2}), R"(POST player/exchange_shop/buy {"exchangeShopId":5000000001,"buyAmount":2})"},
        {ExchangeshopRequest::Shown({Ids64{1}}), R"(POST player/exchange_shop/shown {"exchangeShopIds":[1]})"},
        {ItemTradeRequest::Getrecipe({}), "GET player/item/trade/recipe/get_all"},
        {ItemTradeRequest::Trade({1, 2, 3}), R"(POST player/item/trade/trade {"recipeId":1,"indexNo":2,"count":3})"},
        {ItemRequest::Getall({"t1"}), "GET item/get_all?type=t1 (plain)"},
        {ItemRequest::Get({"t1"}), "GET item/get?itemId=t1 (plain)"},
        {CharacterRequest::Getall({}), "GET character/get_all (plain)"},
        {CharacterRequest::Get({"t1"}), "GET character/get?characterId=t1 (plain)"},
        {WeaponRequest::Getall({}), "GET weapon/get_all (plain)"},
        {WeaponRequest::Get({"t1"}), "GET weapon/get?weaponId=t1 (plain)"},
        {WeaponRecipeRequest::Getall({}), "GET weapon_recipe/get_all (plain)"},
        {WeaponRecipeRequest::Get({"t1"}), "GET weapon_recipe/get?weaponId=t1 (plain)"},
        {MasterOrbRequest::Getall({}), "GET master_orb/get_all (plain)"},
        {MasterOrbRequest::Get({"t1"}), "GET master_orb/get?masterOrbId=t1 (plain)"},
        {AbilityRequest::Release({5000000001, 2}), R"(POST player/ability/release {"managedCharacterId":5000000001,"itemId":2})"},
        {AbilityRequest::ReleaseSlot({5000000001, 2}), R"(POST player/ability/release_slot {"managedAbilityBoardId":5000000001,"boardSlotIndex":2})"},
        {AbilityRequest::Equip({5000000001, 2, 3}), R"(POST player/ability/equip {"managedAbilityBoardId":5000000001,"slotIndex":2,"itemId":3})"},
        {AbilityRequest::UpgradeSphere({5000000001, 2, 3, Ids32{4}, Ids32{5}, 6}), R"(POST player/ability/upgrade_sphere {"managedAbilityBoardId":5000000001,"slotIndex":2,"srcItemId":3,"materialItemIds":[4],"materialItemAmounts":[5],"amount":6})"},
        {PlayerRequest::Signup({"t1", 2, "t3", 4}), R"(POST player/signup {"uuid":"t1","platform":2,"name":"t3","stepCode":4})"},
        {PlayerRequest::Login({"t1", "t2", 3, "t4", 5}), R"(POST player/login {"uuid":"t1","accessToken":"t2","platform":3,"appVersion":"t4","authVoided":5})"},
        {PlayerRequest::Getall({}), "GET player/get_all"},
        {PlayerRequest::Resumeget({5000000001}), "GET player/resume/get?playerId=5000000001"},
        {PlayerRequest::Reset({"t1", "t2"}), R"(POST player/reset {"uuid":"t1","accessToken":"t2"})"},
        {PlayerRequest::Moveget({"t1"}), R"(POST player/move/get {"password":"t1"})"},
        {PlayerRequest::Moveset({"t1", "t2", "t3", 4}), R"(POST player/move/set {"moveCode":"t1","movePassword":"t2","uuid":"t3","platform":4})"},
        {PlayerRequest::Linkmoveset({"t1", "t2", 3}), R"(POST player/move/link/set {"linkId":"t1","uuid":"t2","platform":3})"},
        {PlayerRequest::Set({"t1", "t2", "t3", Ids64{4}}), R"(POST player/set {"name":"t1","comment":"t2","linkId":"t3","managedFavoriteCharacterIds":[4]})"},
        {PlayerRequest::Setage({1}), R"(POST player/age/set {"age":1})"},
        {PlayerRequest::Setpushtoken({"t1"}), R"(POST player/push_token/set {"pushToken":"t1"})"},
        {PlayerRequest::Setpushnotification({1, 2, 3}), R"(POST player/push_notification/set {"flag1":1,"flag2":2,"flag3":3})"},
        {PlayerRequest::GeneralFlagSave({5000000001, "t2"}), R"(POST player/general_flag_save {"type":5000000001,"data":"t2"})"},
        {PlayerRequest::Getbadgecount({}), "GET player/badge/get"},
        {PlayerRequest::Loginbonus({}), "GET player/login_bonus/get"},
        {PlayerRequest::Charactergetall({}), "GET player/character/get_all"},
        {PlayerRequest::Charactersetshown({5000000001, 2}), R"(POST player/character/set_shown {"managedCharacterId":5000000001,"shown":2})"},
        {PlayerRequest::Characterlimitbreak({5000000001, Ids32{2}}), R"(POST player/character/limitBreak {"managedCharacterId":5000000001,"itemIds":[2]})"},
        {PlayerRequest::Characterupgrade({5000000001, "t2", "t3"}), R"(POST player/character/upgrade {"managedCharacterId":5000000001,"itemId":"t2","amount":"t3"})"},
        {PlayerRequest::Characterevolution({5000000001, 2}), R"(POST player/character/evolution {"managedCharacterId":5000000001,"recipeId":2})"},
        {PlayerRequest::Charactersetview({Ids64{1}, Ids32{2}}), R"(POST player/character/set_view {"managedCharacterIds":[1],"viewEvolutions":[2]})"},
        {PlayerRequest::Characterresetallview({}), "POST player/character/reset_all_view {}"},
        {PlayerRequest::Battlepartysetname({5000000001, "t2"}), R"(POST player/battle_party/set_name {"managedBattlePartyId":5000000001,"name":"t2"})"},
        {PlayerRequest::Battlepartysetall({std::nullopt}), R"(POST player/battle_party/set_all {"battlePartyMembers":null})"},
        {PlayerRequest::Battlepartygetall({}), "GET player/battle_party/get_all"},
        {PlayerRequest::Masterorbgetall({}), "GET player/master_orb/get_all"},
        {PlayerRequest::Weapongetall({}), "GET player/weapon/get_all"},
        {PlayerRequest::Weaponmake({1}), R"(POST player/weapon/make {"recipeId":1})"},
        {PlayerRequest::Weaponupgrade({5000000001, "t2", "t3"}), R"(POST player/weapon/upgrade {"managedWeaponId":5000000001,"itemId":"t2","amount":"t3"})"},
        {PlayerRequest::Weaponsale({"t1"}), R"(POST player/weapon/sale {"managedWeaponId":"t1"})"},
        {PlayerRequest::Weaponreceive({Ids64{1}}), R"(POST player/weapon/receive {"managedCharacterIds":[1]})"},
        {PlayerRequest::Weaponevolution({5000000001, 2}), R"(POST player/weapon/evolution {"managedWeaponId":5000000001,"weaponEvolutionId":2})"},
        {PlayerRequest::Weaponlimitadd({1}), R"(POST player/weapon/limit/add {"num":1})"},
        {PlayerRequest::Weaponskillup({5000000001, Ids32{2}, Ids32{3}}), R"(POST player/weapon/skill/up {"managedWeaponId":5000000001,"itemIds":[2],"amounts":[3]})"},
        {PlayerRequest::Itemgetsummary({}), "GET player/item/get_summary"},
        {PlayerRequest::Itemsale({"t1", "t2"}), R"(POST player/item/sale {"itemId":"t1","amount":"t2"})"},
        {PlayerRequest::Staminaadd({1, 2, 3}), R"(POST player/stamina/add {"type":1,"num":2,"itemId":3})"},
        {PlayerRequest::Questgetall({}), "GET player/quest/get_all"},
        {PlayerRequest::Questread({std::nullopt}), R"(POST player/quest/read {"readGroups":null})"},
        {PlayerRequest::Questlogorder({1, 5000000002, 5000000003, 5000000004, "t5", 6}), R"(POST player/quest_log/order {"questId":1,"managedBattlePartyId":5000000002,"supportCharacterId":5000000003,"questNpcId":5000000004,"questData":"t5","questStamina":6})"},
        {PlayerRequest::Questlogsave({5000000001, "t2"}), R"(POST player/quest_log/save {"orderReceiveId":5000000001,"questData":"t2"})"},
        {PlayerRequest::Questlogload({}), "GET player/quest_log/load"},
        {PlayerRequest::Questlogretry({5000000001, "t2"}), R"(POST player/quest_log/retry {"orderReceiveId":5000000001,"questData":"t2"})"},
        {PlayerRequest::Questlogreset({}), "POST player/quest_log/reset {}"},
        {PlayerRequest::Questlogcomplete({5000000001, 2, 3, "t4", "t5", 6, 7, 8, 9}), R"(POST player/quest_log/complete {"orderReceiveId":5000000001,"state":2,"clearRank":3,"skillExps":"t4","weaponSkillExps":"t5","friendUseNum":6,"masterSkillUseNum":7,"uniqueSkillUseNum":8,"stepCode":9})"},
        {PlayerRequest::Pointeventget({5000000001}), "GET player/point_event/get?pointEventId=5000000001"},
        {PlayerRequest::Pointeventreceivetotalreward({5000000001}), R"(POST player/point_event/receive_total_reward {"pointEventId":5000000001})"},
        {PlayerRequest::Presentgetall({}), "GET player/present/get_all"},
        {PlayerRequest::Presentreceived({}), "GET player/present/get_received"},
        {PlayerRequest::Presentget({"t1", 2}), "GET player/present/get?managedPresentId=t1&stepCode=2"},
        {ADVRequest::Add({"t1", 2}), R"(POST player/adv/add {"advId":"t1","stepCode":2})"},
        {TIPRequest::Add({"t1"}), R"(POST player/tutorial/tip/add {"tipId":"t1"})"},
        {TUTORIALRequest::Add({1}), R"(POST player/tutorial/step/add {"stepCode":1})"},
        {AchievementRequest::Getall({}), "GET player/achievement/get_all"},
        {AchievementRequest::Set({1}), R"(POST player/achievement/set {"achievementId":1})"},
        {AchievementRequest::Shown({Ids32{1}}), R"(POST player/achievement/shown {"titleTypes":[1]})"},
        {MISSIONRequest::GetAll({}), "GET player/mission/get_all"},
        {MISSIONRequest::Set({std::nullopt}), R"(POST player/mission/set {"missionLogs":null})"},
        {MISSIONRequest::Complete({5000000001}), R"(POST player/mission/complete {"managedMissionId":5000000001})"},
        {MISSIONRequest::Refresh({}), "POST player/mission/refresh {}"},
        {OfferRequest::Getall({}), "GET player/offer/get_all"},
        {OfferRequest::Order({5000000001}), R"(POST player/offer/order {"playerOfferId":5000000001})"},
        {OfferRequest::Complete({5000000001}), R"(POST player/offer/complete {"playerOfferId":5000000001})"},
        {TownRequest::Set({5000000001, "t2"}), R"(POST player/town/set {"managedTownId":5000000001,"gridData":"t2"})"},
        {TownRequest::GetAll({5000000001}), "GET player/town/get_all?playerId=5000000001"},
        {TownRequest::Remove({5000000001}), R"(POST player/town/remove {"managedTownId":5000000001})"},
        {TownFacilityRequest::Add({"t1", "t2"}), R"(POST player/town_facility/add {"facilityId":"t1","amount":"t2"})"},
        {TownFacilityRequest::Buyall({std::nullopt}), R"(POST player/town_facility/buy_all {"townFacilityBuyStates":null})"},
        {TownFacilityRequest::Buildpointset({5000000001, 2, 3, 5000000004, 5}), R"(POST player/town_facility/build_point/set {"managedTownFacilityId":5000000001,"buildPointIndex":2,"openState":3,"buildTime":5000000004,"actionNo":5})"},
        {TownFacilityRequest::Buildpointsetall({std::nullopt}), R"(POST player/town_facility/build_point/set_all {"townFacilitySetStates":null})"},
        {TownFacilityRequest::Buildpointremove({5000000001, 2}), R"(POST player/town_facility/build_point/remove {"managedTownFacilityId":5000000001,"openState":2})"},
        {TownFacilityRequest::Preparelevelup({5000000001, 2, 3, 5000000004}), R"(POST player/town_facility/prepare_level_up {"managedTownFacilityId":5000000001,"nextLevel":2,"openState":3,"buildTime":5000000004})"},
        {TownFacilityRequest::Openup({5000000001, 2, 3, 5000000004}), R"(POST player/town_facility/open_up {"managedTownFacilityId":5000000001,"nextLevel":2,"openState":3,"buildTime":5000000004})"},
        {TownFacilityRequest::Levelup({5000000001, 2, 3, 5000000004}), R"(POST player/town_facility/level_up {"managedTownFacilityId":5000000001,"nextLevel":2,"openState":3,"actionTime":5000000004})"},
        {TownFacilityRequest::Gemlevelup({5000000001, 2, 3, 5000000004, 5000000005}), R"(POST player/town_facility/gem_level_up {"managedTownFacilityId":5000000001,"nextLevel":2,"openState":3,"actionTime":5000000004,"remainingTime":5000000005})"},
        {TownFacilityRequest::Itemup({5000000001, 2, 3, 5000000004}), R"(POST player/town_facility/item_up {"managedTownFacilityId":5000000001,"itemNo":2,"amount":3,"actionTime":5000000004})"},
        {TownFacilityRequest::GetAll({}), "GET player/town_facility/get_all"},
        {TownFacilityRequest::SetState({5000000001, 2}), R"(POST player/town_facility/state/set {"managedTownFacilityId":5000000001,"openState":2})"},
        {TownFacilityRequest::Sale({"t1"}), R"(POST player/town_facility/sale {"managedTownFacilityId":"t1"})"},
        {TownFacilityRequest::Limitadd({1}), R"(POST player/town_facility/limit/add {"num":1})"},
        {TownFacilityRequest::Remove({5000000001}), R"(POST player/town_facility/remove {"managedTownFacilityId":5000000001})"},
        {FieldPartyMemberRequest::Add({nullptr}), R"(POST player/field_party/member/add {"fieldPartyMember":null})"},
        {FieldPartyMemberRequest::AddAll({std::nullopt}), R"(POST player/field_party/member/add_all {"fieldPartyMembers":null})"},
        {FieldPartyMemberRequest::Get({5000000001}), "GET player/field_party/member/get?managedPartyMemberId=5000000001"},
        {FieldPartyMemberRequest::GetAll({5000000001}), "GET player/field_party/member/get_all?playerId=5000000001"},
        {FieldPartyMemberRequest::Set({nullptr}), R"(POST player/field_party/member/set {"fieldPartyMember":null})"},
        {FieldPartyMemberRequest::SetAll({std::nullopt}), R"(POST player/field_party/member/set_all {"fieldPartyMembers":null})"},
        {FieldPartyMemberRequest::Remove({5000000001}), R"(POST player/field_party/member/remove {"managedPartyMemberId":5000000001})"},
        {FieldPartyMemberRequest::RemoveAll({Ids64{1}}), R"(POST player/field_party/member/remove_all {"managedPartyMemberIds":[1]})"},
        {FieldPartyMemberRequest::Changeschedule({5000000001, 2, 3, 5000000004, 5, 6, "t7"}), R"(POST player/field_party/member/change_schedule {"managedPartyMemberId":5000000001,"scheduleId":2,"scheduleTag":3,"managedFacilityId":5000000004,"touchItemResultNo":5,"flag":6,"scheduleTable":"t7"})"},
        {FieldPartyMemberRequest::ChangescheduleAll({std::nullopt}), R"(POST player/field_party/member/change_schedule_all {"changeScheduleMembers":null})"},
        {FieldPartyMemberRequest::Itemup({5000000001, 2, 3, 4}), R"(POST player/field_party/member/item_up {"managedPartyMemberId":5000000001,"touchItemResultNo":2,"amount":3,"flag":4})"},
        {ScheduleRequest::Schedulegetall({Ids64{1}}), R"(POST player/schedule/get_all {"managedCharacterIds":[1]})"},
        {ScheduleRequest::Scheduleaddall({std::nullopt}), R"(POST player/schedule/add_all {"members":null})"},
        {ScheduleRequest::Schedulereapdrop({5000000001}), R"(POST player/schedule/reap_drop {"managedPartyMemberId":5000000001})"},
        {RoomRequest::Set({5000000001, 2, 3, std::nullopt}), R"(POST player/room/set {"managedRoomId":5000000001,"floorId":2,"groupId":3,"arrangeData":null})"},
        {RoomRequest::GetAll({5000000001, 2, 3}), "GET player/room/get_all?playerId=5000000001&floorId=2&groupId=3"},
        {RoomRequest::Remove({5000000001}), R"(POST player/room/remove {"managedRoomId":5000000001})"},
        {RoomRequest::Setactiveroom({5000000001}), R"(POST player/room/active/set {"managedRoomId":5000000001})"},
        {RoomRequest::Getactiveroom({}), "GET player/room/active/get"},
        {RoomObjectRequest::Add({"t1", "t2"}), R"(POST player/room_object/add {"roomObjectId":"t1","amount":"t2"})"},
        {RoomObjectRequest::BuySet({1, 2, 5000000003, 4, 5, std::nullopt}), R"(POST player/room_object/buy_set {"roomObjectId":1,"buyAmount":2,"managedRoomId":5000000003,"floorId":4,"groupId":5,"arrangeData":null})"},
        {RoomObjectRequest::GetAll({}), "GET player/room_object/get_all"},
        {RoomObjectRequest::Remove({5000000001}), R"(POST player/room_object/remove {"managedRoomObjectId":5000000001})"},
        {RoomObjectRequest::Sale({"t1"}), R"(POST player/room_object/sale {"managedRoomObjectId":"t1"})"},
        {RoomObjectRequest::GetList({}), "GET room_object/get_all"},
        {RoomObjectRequest::Limitadd({1}), R"(POST player/room_object/limit/add {"num":1})"},
        {ContentroomRequest::Membergetall({1}), R"(POST player/content_room/member/get_all {"titleType":1})"},
        {ContentroomRequest::Membersetall({1, Ids64{2}}), R"(POST player/content_room/member/set_all {"titleType":1,"managedCharacterIds":[2]})"},
        {ContentroomRequest::Setshown({Ids32{1}}), R"(POST player/content_room/set_shown {"titleTypes":[1]})"},
        {FriendRequest::Propose({5000000001}), R"(POST player/friend/propose {"targetPlayerId":5000000001})"},
        {FriendRequest::Accept({5000000001}), R"(POST player/friend/accept {"managedFriendId":5000000001})"},
        {FriendRequest::Refuse({5000000001}), R"(POST player/friend/refuse {"managedFriendId":5000000001})"},
        {FriendRequest::Cancel({5000000001}), R"(POST player/friend/cancel {"managedFriendId":5000000001})"},
        {FriendRequest::Terminate({5000000001}), R"(POST player/friend/terminate {"managedFriendId":5000000001})"},
        {FriendRequest::Search({"t1"}), R"(POST player/friend/search {"myCode":"t1"})"},
        {FriendRequest::GetAll({1, 5000000002, 3, 4}), R"(POST player/friend/get_all {"type":1,"managedBattlePartyId":5000000002,"ignoreSupport":3,"reload":4})"},
        {SupportcharacterRequest::Set({std::nullopt}), R"(POST player/character/support/set_all {"supportCharacters":null})"},
        {SupportcharacterRequest::Setname({5000000001, "t2"}), R"(POST player/character/support/set_name {"managedSupportId":5000000001,"name":"t2"})"},
        {SupportcharacterRequest::GetAll({}), "GET player/character/support/get_all"},
        {FavoriteMemberRequest::GetAll({}), "GET player/favorite_member/get_all"},
        {QuestRequest::Getall({1}), "GET player/quest/get_all?type=1 (plain)"},
        {QuestChapterRequest::Get({"t1"}), "GET quest_chapter/get?chapterId=t1"},
        {QuestChapterRequest::GetAll({}), "GET quest_chapter/get_all"},
        {TrainingRequest::GetList({}), "POST player/training/get_list {}"},
        {TrainingRequest::Orders({std::nullopt}), R"(POST player/training/orders {"trainingOrderParams":null})"},
        {TrainingRequest::Cancel({5000000001}), R"(POST player/training/cancel {"orderId":5000000001})"},
        {TrainingRequest::Completes({std::nullopt}), R"(POST player/training/completes {"trainingCompleteParams":null})"},
    };
    // clang-format on
    for (const auto& [param, expected] : cases) {
        // The arguments above are numbered by position, such as 1, "t2" and 5000000003, so two
        // swapped fields change the text. The numbers from 5000000001 up do not fit in 32 bits and
        // reveal an id that is narrowed on the way. The texts are compared as they stand, so
        // moving a field within its record fails here too, even though the JSON would mean the
        // same. An absent list or record must show as null.
        EXPECT_EQ(OnTheWire(param), expected);
    }
}

// Each request can also be made from separate arguments followed by one more, which is nullptr
// here and leaves no trace in the text. Both forms have to describe the same request.
TEST(Endpoints, LooseArgumentsBuildTheSameRequest) {
    // The numbers 3 and 10 differ, and the record names its fields, so an overload that passed the
    // chest and the count in the wrong order would give another text.
    EXPECT_EQ(OnTheWire(ChestRequest::Draw(3, 10, nullptr)),
              OnTheWire(ChestRequest::Draw({.chestId = 3, .count = 10})));
    // A string literal must find its way into the optional text field and come out as a JSON
    // string.
    EXPECT_EQ(OnTheWire(PlayerRequest::Moveget("word", nullptr)), R"(POST player/move/get {"password":"word"})");
    // With no parameters at all, only the trailing argument remains, and the body is still an
    // empty object and not nothing.
    EXPECT_EQ(OnTheWire(GachaRequest::Fix(nullptr)), "POST player/gacha/fix {}");
}

// The server can tell null, an empty text and an empty list apart, so the client must not turn one
// into another. Numbers have no absent state: left alone, they go out as 0, as the bare Signup
// shows.
TEST(Endpoints, AbsentDiffersFromEmptyInWhatIsSent) {
    // The name is left untouched and still goes out as "" and not as null, because in this record
    // it is a plain text, unlike the optional name of PlayerRequest::Set.
    const auto supportWithoutMembers = MakeRef<WWWTypes::PlayerSupport>();
    // Both lists are given a value on purpose, although an empty one, so they must be written as
    // []. A list without a value would be written as null, as Membersetall shows below.
    supportWithoutMembers->managedCharacterIds = Ids64{};
    supportWithoutMembers->managedWeaponIds = Ids64{};
    // Only the list of presents is filled. The numbers of the member stay 0, and its schedule
    // table, which was never set, has to appear as null.
    const auto member = MakeRef<WWWTypes::ChangeScheduleMember>();
    // The factor is a float and must be written in its shortest form, 0.1. Widened to double
    // before writing, it would come out as 0.10000000149011612.
    member->dropPresent.push_back(MakeRef<WWWTypes::DropPresent>(1, 2, 0.1f));
    // clang-format off
    const std::pair<Ref<CorvelwwwParam>, const char*> cases[] = {
        {PlayerRequest::Set({.name = "", .managedFavoriteCharacterIds = Ids64{}}), R"(POST player/set {"name":"","comment":null,"linkId":null,"managedFavoriteCharacterIds":[]})"},
        {PlayerRequest::Signup({}), R"(POST player/signup {"uuid":null,"platform":0,"name":null,"stepCode":0})"},
        {PlayerRequest::Questlogcomplete({.orderReceiveId = 1, .skillExps = ""}), R"(POST player/quest_log/complete {"orderReceiveId":1,"state":0,"clearRank":0,"skillExps":"","weaponSkillExps":null,"friendUseNum":0,"masterSkillUseNum":0,"uniqueSkillUseNum":0,"stepCode":0})"},
        {RoomObjectRequest::BuySet({300012, 1, -1, -1, 0, std::nullopt}), R"(POST player/room_object/buy_set {"roomObjectId":300012,"buyAmount":1,"managedRoomId":-1,"floorId":-1,"groupId":0,"arrangeData":null})"},
        {RoomRequest::Set({7, 1, 0, std::vector<Ref<WWWTypes::PlayerRoomArrangement>>{}}), R"(POST player/room/set {"managedRoomId":7,"floorId":1,"groupId":0,"arrangeData":[]})"},
        {ContentroomRequest::Membersetall({1, Ids64{}}), R"(POST player/content_room/member/set_all {"titleType":1,"managedCharacterIds":[]})"},
        {ContentroomRequest::Membersetall({1, std::nullopt}), R"(POST player/content_room/member/set_all {"titleType":1,"managedCharacterIds":null})"},
        {SupportcharacterRequest::Set({{supportWithoutMembers}}), R"(POST player/character/support/set_all {"supportCharacters":[{"managedSupportId":0,"name":"","active":0,"managedCharacterIds":[],"managedWeaponIds":[]}]})"},
        {FieldPartyMemberRequest::Changeschedule({1, 2, 3, 4, -1, 6, std::nullopt}), R"(POST player/field_party/member/change_schedule {"managedPartyMemberId":1,"scheduleId":2,"scheduleTag":3,"managedFacilityId":4,"touchItemResultNo":-1,"flag":6,"scheduleTable":null})"},
        {FieldPartyMemberRequest::ChangescheduleAll({{member}}), R"(POST player/field_party/member/change_schedule_all {"changeScheduleMembers":[{"managedPartyMemberId":0,"scheduleId":0,"scheduleTag":0,"managedFacilityId":0,"touchItemResultNo":0,"flag":0,"scheduleTable":null,"dropPresent":[{"itemNo":1,"presentAt":2,"magnification":0.1}]}]})"},
        {FriendRequest::GetAll({1, -1, 1, 0}), R"(POST player/friend/get_all {"type":1,"managedBattlePartyId":-1,"ignoreSupport":1,"reload":0})"},
        {FriendRequest::Search({"007"}), R"(POST player/friend/search {"myCode":"007"})"},
        {GachaRequest::GetAll({""}), "GET player/gacha/get_all?gachaIds="},
    };
    // clang-format on
    for (const auto& [param, expected] : cases) {
        // Among the cases, -1 goes out as it is and is not replaced by null or 0. The code "007"
        // keeps its zeros because it is sent as a text, and an empty text in a query still leaves
        // its key behind, as in "gachaIds=".
        EXPECT_EQ(OnTheWire(param), expected);
    }
}

// Some endpoints take a list of ids as one text field and not as a JSON array; ArrayToStr makes
// that text. The cases cover no ids, one, several and an absent list, for both widths of id.
TEST(Endpoints, IdListsInTextsAreJoinedByCommas) {
    EXPECT_EQ(APIUtility::ArrayToStr(Ids64{}), "");
    // A single id gets no comma, so the separator stands only between elements.
    EXPECT_EQ(APIUtility::ArrayToStr(Ids32{7}), "7");
    // An absent list stays absent and does not become "", which keeps the difference between null
    // and an empty text up to the request.
    EXPECT_EQ(APIUtility::ArrayToStr(std::optional<Ids32>()), std::nullopt);
    // The joined ids form one quoted string. The first is above the 32-bit range, so the
    // conversion has to work on the full 64 bits.
    EXPECT_EQ(OnTheWire(TownFacilityRequest::Sale({APIUtility::ArrayToStr(Ids64{5000000001, 2, 3})})),
              R"(POST player/town_facility/sale {"managedTownFacilityId":"5000000001,2,3"})");
    // In a query the comma is written as it is and not percent-encoded, so the text after the key
    // reads 1,2 followed by the next parameter.
    EXPECT_EQ(OnTheWire(PlayerRequest::Presentget({APIUtility::ArrayToStr(Ids64{1, 2}), 0})),
              "GET player/present/get?managedPresentId=1,2&stepCode=0");
}

// Gives the JSON of a record that nobody has filled. Since fields are written even when they hold
// only their default, the text shows the complete set of keys and, by 0, null or "", what an
// untouched field sends.
template <class Record>
std::string Written() {
    // The braces matter: they value-initialize the record, so numbers without an initializer of
    // their own are 0 and not indeterminate.
    const Record record{};
    // The writer works from a bare address and a type description, so the two must belong
    // together; here both come from Record.
    return Json::Write(Reflection::WriteRecord(&record, Record::StaticType()));
}

// The server reads these under exactly these keys.
TEST(Requests, TheRecordsInsideThemKeepTheServersKeys) {
    // clang-format off
    const std::pair<std::string, const char*> cases[] = {
        {Written<WWWTypes::PlayerBattlePartyMember>(), R"({"managedBattlePartyId":0,"managedCharacterIds":null,"managedWeaponIds":null,"masterOrbId":0})"},
        {Written<WWWTypes::ShownProduct>(), R"({"id":0,"premiumId":0})"},
        {Written<WWWTypes::TownFacilityBuyState>(), R"({"facilityId":0,"actionNo":0,"openState":0,"nextLevel":0,"buildPointIndex":0,"actionTime":0,"buildTime":0})"},
        {Written<WWWTypes::TownFacilitySetState>(), R"({"managedTownFacilityId":0,"buildPointIndex":0,"openState":0,"buildTime":0,"actionNo":0})"},
        {Written<WWWTypes::ScheduleMemberParam>(), R"({"managedPartyMemberId":0,"managedCharacterId":0,"roomId":0,"liveIdx":0})"},
        {Written<WWWTypes::PlayerRoomArrangement>(), R"({"managedRoomObjectId":0,"roomObjectId":0,"roomNo":0,"x":0,"y":0,"dir":0})"},
        {Written<WWWTypes::TrainingOrderParam>(), R"({"slotId":0,"trainingId":0,"managedCharacterIds":null})"},
        {Written<WWWTypes::TrainingCompleteParam>(), R"({"orderId":0,"skipGem":0})"},
        {Written<WWWTypes::MissionReward>(), R"({"RewardType":0,"RewardNo":0,"RewardNum":0})"},
        {Written<WWWTypes::PlayerMissionLog>(), R"({"managedMissionId":0,"missionID":0,"subCode":0,"rate":0,"rateMax":0,"state":0,"reward":null,"limitTime":"0001-01-01T00:00:00","targetMessage":null,"category":0,"missionSegType":0,"missionFuncType":0,"transitScene":0,"transitParam":0,"uiPriority":0})"},
    };
    // clang-format on
    for (const auto& [written, expected] : cases) {
        // The spelling is compared letter by letter, and it is not uniform: RewardType starts with
        // a capital, and missionID stands beside managedMissionId. An unset time goes out as
        // 0001-01-01T00:00:00 and not as null, while an unset reward is null. A renamed member
        // that also renamed its key would fail here, though it would still pass the round trips
        // below.
        EXPECT_EQ(written, expected);
    }
}

// The records that only the client writes: each field goes out under its key and reads back as it was.
TEST(Requests, EveryFieldIsSentAndReadsBack) {
    // A request type is covered only if it is named in this list, so a new one with lists or
    // nested records has to be added by hand.
    for (const TypeInfo* type :
         TypesOf<PlayerRequestTypes::Set, PlayerRequestTypes::Battlepartysetall, PlayerRequestTypes::Questread,
                 PlayerRequestTypes::Weaponskillup, PlayerRequestTypes::Charactersetview,
                 STORERequestTypes::ProductSetShown, STORERequestTypes::ShownDirectSale, MISSIONRequestTypes::Set,
                 SupportcharacterRequestTypes::Set, TownFacilityRequestTypes::Buyall,
                 TownFacilityRequestTypes::Buildpointsetall, FieldPartyMemberRequestTypes::Add,
                 FieldPartyMemberRequestTypes::AddAll, FieldPartyMemberRequestTypes::Set,
                 FieldPartyMemberRequestTypes::SetAll, FieldPartyMemberRequestTypes::ChangescheduleAll,
                 ScheduleRequestTypes::Scheduleaddall, RoomRequestTypes::Set, RoomObjectRequestTypes::BuySet,
                 AbilityRequestTypes::UpgradeSphere, TrainingRequestTypes::Orders, TrainingRequestTypes::Completes>()) {
        // The object is made from the type description alone, as the loop knows the type only at
        // run time; from here on it is handled through its address and that description.
        const auto original = type->CreateShared();
        // Starting again from 0 for each type makes the values independent of the place in the
        // list, so adding or moving a type does not change what the others are filled with.
        int serial = 0;
        FillRecord(original.get(), *type, serial);
        const auto param =
            EndpointAddress{"x", CorvelwwwParam::eRequestMethod::Post, PostCrypt::On}.Build(original.get(), *type, {});
        // As in OnTheWire, the request is set up before its body is read.
        param->Setup();
        const std::string sent = param->GetRequestJson();
        // The request must pass on just what the record writer produces, with nothing added,
        // dropped or reordered. Asking for encryption does not change this text, which is still
        // readable JSON at this point.
        EXPECT_EQ(sent, Json::Write(Reflection::WriteRecord(original.get(), *type)));

        // Reading goes into a new object. Reusing the filled one would hide a field that the
        // reader skips, since its old value would still be there.
        const auto read = type->CreateShared();
        // The parsed value is dereferenced unchecked; the text comes straight from the writer, so
        // a failure to parse would itself be a broken writer.
        ValueReader().ReadRecord(*Json::Parse(sent), read.get(), *type);
        // Comparing the second text with the first covers nested records and lists without an
        // equality operator for each type. A field that is lost on reading falls back to its
        // default and changes the text. The type name is added because all types share this one
        // line.
        EXPECT_EQ(Json::Write(Reflection::WriteRecord(read.get(), *type)), sent) << type->Name();
    }
}

// Runs the same round trip for the answers, but through ResponseCommon::Deserialize, the entry
// that real answers take, so the common fields of an answer go through it as well.
TEST(Responses, EveryFieldSurvivesWritingAndReading) {
    // Only the types listed here are checked, so a new answer type has to be added. The names are
    // those of the response types, which need not match the request functions one for one.
    for (const TypeInfo* type : TypesOf<
             AppResponseTypes::Health, AppResponseTypes::Versionget, EventBannerResponseTypes::Getall,
             InformationResponseTypes::Getall, GachaResponseTypes::GetAll, GachaResponseTypes::Draw,
             GachaResponseTypes::GetBox, GachaResponseTypes::PointToCharacter, GachaResponseTypes::Redraw,
             GachaResponseTypes::Fix, ChestResponseTypes::GetAll, ChestResponseTypes::GetStep, ChestResponseTypes::Draw,
             ChestResponseTypes::Reset, STOREResponseTypes::GetAll, STOREResponseTypes::PurchaseAppStore,
             STOREResponseTypes::GetGooglePayload, STOREResponseTypes::GetPurchaseLog,
             STOREResponseTypes::ShownDirectSale, ExchangeshopResponseTypes::Buy, ExchangeshopResponseTypes::Shown,
             ItemTradeResponseTypes::Getrecipe, ItemTradeResponseTypes::Trade, ItemResponseTypes::Getall,
             ItemResponseTypes::Get, CharacterResponseTypes::Getall, CharacterResponseTypes::Get,
             WeaponResponseTypes::Getall, WeaponResponseTypes::Get, WeaponRecipeResponseTypes::Getall,
             WeaponRecipeResponseTypes::Get, MasterOrbResponseTypes::Getall, MasterOrbResponseTypes::Get,
             AbilityResponseTypes::Release, AbilityResponseTypes::ReleaseSlot, AbilityResponseTypes::Equip,
             AbilityResponseTypes::UpgradeSphere, PlayerResponseTypes::Signup, PlayerResponseTypes::Login,
             PlayerResponseTypes::Getall, PlayerResponseTypes::Resumeget, PlayerResponseTypes::Moveget,
             PlayerResponseTypes::Moveset, PlayerResponseTypes::Linkmoveset, PlayerResponseTypes::Getbadgecount,
             PlayerResponseTypes::Loginbonus, PlayerResponseTypes::Charactergetall,
             PlayerResponseTypes::Characterlimitbreak, PlayerResponseTypes::Characterupgrade,
             PlayerResponseTypes::Characterevolution, PlayerResponseTypes::Charactersetview,
             PlayerResponseTypes::Characterresetallview, PlayerResponseTypes::Battlepartygetall,
             PlayerResponseTypes::Masterorbgetall, PlayerResponseTypes::Weapongetall, PlayerResponseTypes::Weaponmake,
             PlayerResponseTypes::Weaponupgrade, PlayerResponseTypes::Weaponsale, PlayerResponseTypes::Weaponreceive,
             PlayerResponseTypes::Weaponevolution, PlayerResponseTypes::Weaponlimitadd,
             PlayerResponseTypes::Weaponskillup, PlayerResponseTypes::Itemgetsummary, PlayerResponseTypes::Itemsale,
             PlayerResponseTypes::Staminaadd, PlayerResponseTypes::Questgetall, PlayerResponseTypes::Questlogorder,
             PlayerResponseTypes::Questlogload, PlayerResponseTypes::Questlogretry,
             PlayerResponseTypes::Questlogcomplete, PlayerResponseTypes::Pointeventget,
             PlayerResponseTypes::Pointeventreceivetotalreward, PlayerResponseTypes::Presentgetall,
             PlayerResponseTypes::Presentreceived, PlayerResponseTypes::Presentget, AchievementResponseTypes::Getall,
             AchievementResponseTypes::Set, MISSIONResponseTypes::GetAll, MISSIONResponseTypes::Complete,
             OfferResponseTypes::Getall, OfferResponseTypes::Order, OfferResponseTypes::Complete,
             TownResponseTypes::Set, TownResponseTypes::GetAll, TownFacilityResponseTypes::Add,
             TownFacilityResponseTypes::Buyall, TownFacilityResponseTypes::Buildpointset,
             TownFacilityResponseTypes::Buildpointsetall, TownFacilityResponseTypes::Preparelevelup,
             TownFacilityResponseTypes::Openup, TownFacilityResponseTypes::Gemlevelup,
             TownFacilityResponseTypes::Itemup, TownFacilityResponseTypes::GetAll, TownFacilityResponseTypes::Sale,
             TownFacilityResponseTypes::Limitadd, FieldPartyMemberResponseTypes::Add,
             FieldPartyMemberResponseTypes::AddAll, FieldPartyMemberResponseTypes::Get,
             FieldPartyMemberResponseTypes::GetAll, FieldPartyMemberResponseTypes::Itemup,
             ScheduleResponseTypes::Schedulegetall, ScheduleResponseTypes::Scheduleaddall,
             ScheduleResponseTypes::Schedulereapdrop, RoomResponseTypes::Set, RoomResponseTypes::GetAll,
             RoomResponseTypes::Getactiveroom, RoomObjectResponseTypes::Add, RoomObjectResponseTypes::BuySet,
             RoomObjectResponseTypes::GetAll, RoomObjectResponseTypes::Sale, RoomObjectResponseTypes::GetList,
             RoomObjectResponseTypes::Limitadd, ContentroomResponseTypes::Membergetall,
             ContentroomResponseTypes::Membersetall, ContentroomResponseTypes::Setshown, FriendResponseTypes::Propose,
             FriendResponseTypes::Search, FriendResponseTypes::GetAll, SupportcharacterResponseTypes::GetAll,
             FavoriteMemberResponseTypes::GetAll, QuestResponseTypes::Getall, QuestChapterResponseTypes::Get,
             QuestChapterResponseTypes::GetAll, TrainingResponseTypes::GetList, TrainingResponseTypes::Orders,
             TrainingResponseTypes::Cancel, TrainingResponseTypes::Completes>()) {
        const auto original = type->CreateShared();
        // Reset for each type, so that a type's values do not depend on those before it.
        int serial = 0;
        FillRecord(original.get(), *type, serial);
        // This text stands in for the server's answer and is also the expected result, which is
        // why it is kept for both comparisons below.
        const std::string json = Json::Write(Reflection::WriteRecord(original.get(), *type));
        // This overload takes the type description at run time and hands back the common base,
        // whereas the tests further down name the type as a template argument.
        const Ref<CommonResponse> read = ResponseCommon::Deserialize(*type, json);
        // The next line dereferences the answer, so an unreadable one must end the test here. This
        // also means that the types after it are not tried until it is mended; the JSON in the
        // message shows which one it was.
        ASSERT_TRUE(read) << json;
        // The type is asked of the object that was read and not taken from the loop. If the reader
        // had made only the common base, the fields of the particular answer would be missing from
        // the text and the comparison would fail.
        EXPECT_EQ(Json::Write(Reflection::WriteRecord(read.Get(), read->GetType())), json);
    }
}

// These records are not answers themselves, so they cannot go through Deserialize and are read
// directly by a ValueReader, as the request records are above.
TEST(Records, ThoseThatNoAnswerCarriesSurviveWritingAndReading) {
    for (const TypeInfo* type :
         TypesOf<WWWTypes::CharacterExp, WWWTypes::CharacterLimitBreak, WWWTypes::CharacterEvolution,
                 WWWTypes::FriendshipExp, WWWTypes::SkillExp, WWWTypes::WeaponExp, WWWTypes::MasterOrbExp,
                 WWWTypes::PlayerItem, WWWTypes::PlayerGachaLog, WWWTypes::GachaOneStep>()) {
        const auto original = type->CreateShared();
        // As in the other round trips, the filling starts from 0 for each record and does not
        // depend on the order of the list.
        int serial = 0;
        FillRecord(original.get(), *type, serial);
        const std::string json = Json::Write(Reflection::WriteRecord(original.get(), *type));
        // A new object again, so that values can only come from the JSON and not from the filling.
        const auto read = type->CreateShared();
        ValueReader().ReadRecord(*Json::Parse(json), read.get(), *type);
        // Nested values count too, because the whole text is compared. The type name in the
        // message tells the records apart.
        EXPECT_EQ(Json::Write(Reflection::WriteRecord(read.get(), *type)), json) << type->Name();
    }
}

// Reading has to be lenient about what is missing or unknown, so that the server can add fields
// without breaking the client, yet keep the difference between a list that is absent and one that
// is empty.
TEST(Responses, ReadWhatIsThereAndIgnoreTheRest) {
    // One text gathers the cases: a key that no field matches, a null name, a nested record, and
    // two support characters of which one has an empty list and the other nothing at all.
    const auto found = ResponseCommon::Deserialize<FriendResponseTypes::Search>(
        R"({"resultCode": 12345, "unknown": [1], "serverTime": "2024-03-01T04:05:06",
            "friend": {"playerId": 9007199254740993, "name": null, "supportCharacters": [{"equipItemIds": []}, {}]}})");
    // Everything below goes through this pointer, so the test stops here if the text could not be
    // read.
    ASSERT_TRUE(found);
    // The text has no message of its own for the client to show; the code 12345 turns into the
    // general message for a communication error with the number on a line of its own.
    EXPECT_EQ(ResultExtension::ToMessageString(found->GetResult()), "通信エラーが発生しました。\n12345");
    EXPECT_EQ(found->serverTime, DateTime(2024, 3, 1, 4, 5, 6));
    // This is 2^53 + 1, the first whole number that a double cannot hold. A reader that went
    // through double would give 9007199254740992. The member is called friend_ because friend is a
    // C++ keyword, while the key in the JSON stays "friend".
    EXPECT_EQ(found->friend_->playerId, 9007199254740993);
    // A record that the answer omits stays null and is not replaced by an empty one, so callers
    // have to check before using it.
    EXPECT_FALSE(found->friend_->firstFavoriteMember);
    // The empty list counts as present, so the optional has a value here, while the second support
    // character, which omits the key, has none on the next line.
    EXPECT_TRUE(found->friend_->supportCharacters[0]->equipItemIds);
    EXPECT_FALSE(found->friend_->supportCharacters[1]->equipItemIds);
    // The values follow one another without separators: 12345, then 2024-03-01T04:05:06, then 00,
    // and then the word Record. The contents of the friend do not appear in the message.
    EXPECT_EQ(found->ToMessage(), "123452024-03-01T04:05:0600Record");

    // An answer that omits an optional date reads well and leaves the date empty, not at some
    // earliest day. The result is dereferenced at once, so this line relies on the text being
    // readable.
    EXPECT_FALSE(ResponseCommon::Deserialize<QuestChapterResponseTypes::GetAll>(R"({"chapters": []})")->newDispEndAt);
}

// An answer is taken whole or not at all: the caller gets null and never a half-filled object.
TEST(Responses, AnythingButAFittingObjectIsUnreadable) {
    // The texts go from nothing at all, through valid JSON that is no object and an object cut
    // short, to objects whose fields have the wrong kind. In the last one the fault lies a level
    // deeper, in the id of a single chest, and still the whole answer is refused. A null for a
    // text field is another matter, as the name in the test above shows.
    for (const char* json : {"", "null", "[0]", "7", "{", R"({"chests": 3})", R"({"chests": [{"id": "x"}]})"}) {
        // The JSON is added to the message, since all seven texts fail on this same line; for the
        // empty one the message simply ends there.
        EXPECT_FALSE(ResponseCommon::Deserialize<ChestResponseTypes::GetAll>(json)) << json;
    }
}

} // namespace
