#pragma once

#include "data/master/ItemType.h"
#include "data/player/UserAdvData.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserData.h"
#include "data/player/UserFavoriteMemberData.h"
#include "data/player/UserInventory.h"
#include "data/player/UserPartyData.h"
#include "room/RoomEnums.h"

class UserFieldCharaData;
class UserRoomListData;
class UserRoomObjectData;
class UserTownData;
class UserTownObjectData;
struct ItemListDB_Param;
struct OfferTitleData;

/// Everything that the client knows of the player's own state. It is never reset: the next fill replaces its contents.
///
/// After the offline fill the profile, the characters, the friendships and the story progress are the offline save's
/// own objects, so refill them in place. A lookup gives the first match, or an empty Ref.
class UserDataManager {
public:
    using Characters = std::vector<Ref<UserCharacterData>>;
    using Friendships = OrderedMap<eCharaNamedType, Ref<UserNamedData>>;
    using Facilities = std::vector<Ref<UserTownObjectData>>;

    UserDataManager();
    UserDataManager(const UserDataManager&) = delete;
    UserDataManager& operator=(const UserDataManager&) = delete;
    ~UserDataManager();

    /// The newest living hub: in the game, GameSystem's. It lets rules read the player's state without a scene.
    /// Throws when there is none.
    static UserDataManager& Current();
    static bool Exists();

    const Ref<UserData>& GetUserData() const { return m_UserData; }
    const Ref<UserAdvData>& GetUserAdvData() const { return m_UserAdvData; }
    const Ref<UserTownData>& GetUserTownData() const { return m_UserTownData; }
    const Ref<UserRoomListData>& GetUserRoomListData() const { return m_UserRoomListData; }
    void SetUserData(Ref<UserData> data) { m_UserData = std::move(data); }
    void SetUserAdvData(Ref<UserAdvData> data) { m_UserAdvData = std::move(data); }
    void SetUserTownData(Ref<UserTownData> data) { m_UserTownData = std::move(data); }
    void SetUserRoomListData(Ref<UserRoomListData> data) { m_UserRoomListData = std::move(data); }

    PROPERTY_OF(Characters, UserCharaDatas, *m_UserCharaDatas);
    PROPERTY_OF(Friendships, UserNamedDatas, *m_UserNamedDatas);
    PROPERTY(std::vector<Ref<UserWeaponData>>, UserWeaponDatas);
    PROPERTY(std::vector<Ref<UserMasterOrbData>>, UserMasterOrbDatas);
    PROPERTY(std::vector<Ref<UserAbilityData>>, UserAbilityDatas);
    PROPERTY(std::vector<Ref<UserItemData>>, UserItemDatas);
    PROPERTY(std::vector<Ref<UserBattlePartyData>>, UserBattlePartyDatas);
    PROPERTY(std::vector<Ref<UserSupportPartyData>>, UserSupportPartyDatas);
    PROPERTY_OF(Facilities, UserTownObjDatas, *m_UserTownObjDatas);
    const Ref<Facilities>& ShareUserTownObjDatas() const { return m_UserTownObjDatas; }
    PROPERTY(std::vector<Ref<UserRoomObjectData>>, UserRoomObjDatas);
    PROPERTY(Ref<UserFieldCharaData>, UserFieldChara);
    PROPERTY(std::vector<Ref<UserArousalResultData>>, UserArousalResultDatas);
    PROPERTY(Ref<UserFavoriteMemberData>, UserFavoriteData, MakeRef<UserFavoriteMemberData>());

    // What the badges count.
    PROPERTY(int, NoticeFriendCount);
    PROPERTY(int, NoticePresentCount);
    PROPERTY(int, NoticeTrainingCount);
    PROPERTY(int, NoticeLibraryCount);
    PROPERTY(int, NoticeMainOfferCount);
    PROPERTY(int, NoticeSubOfferCount);
    PROPERTY(int, NoticeAchievementCount);

    bool IsAvailable() const;
    void Update();
    void SetDataFromOfflineSaveData();

    /// By management id. A card's id has 32 bits and does not compile here: see GetUserCharaDataByCharaID.
    Ref<UserCharacterData> GetUserCharaData(int64_t mngID) const;
    Ref<UserCharacterData> GetUserCharaDataByCharaID(int characterID) const;
    void GetUserCharaData(int) const = delete;
    void GetUserCharaDataByCharaID(int64_t) const = delete;
    /// In the order of the ids; those without a character are skipped.
    Characters GetUserCharaDatas(const std::vector<int64_t>& mngIDs) const;
    Characters GetUserCharaDatasByCharaID(const std::vector<int>& characterIDs) const;
    /// Replaces the first character of the same card. False when there is none.
    bool UpdateCharacterData(const Ref<UserCharacterData>& userCharaData);
    Ref<UserNamedData> GetUserNamedData(eCharaNamedType namedType) const;
    bool IsExistUserArousalResultData() const { return !UserArousalResultDatas().empty(); }
    Ref<UserArousalResultData> GetUserArousalResultData(int characterID) const;

    Ref<UserWeaponData> GetUserWpnData(int64_t wpnMngID) const;
    Ref<UserAbilityData> GetUserAbilityDataFromAbilityMngID(int64_t mngID) const;
    Ref<UserAbilityData> GetUserAbilityDataFromCharaMngID(int64_t charaMngID) const;

    int GetItemNum(int itemID) const;
    /// The rows of the items of that type of which the player holds any, by sort id.
    std::vector<ItemListDB_Param> GetItemListFromUserData(eItemType itemType) const;

    Ref<UserMasterOrbData> GetUserMasterOrbData(int orbId) const;
    /// The orb of the selected party; empty when there is no such party.
    Ref<UserMasterOrbData> GetEquipUserMasterOrbData() const;
    std::vector<Ref<UserMasterOrbData>> GetSortedUserMasterOrbDatas() const;
    /// Orbs of no work first, then works in display order, and one work's orbs by id.
    static int UserOrbDataSortComp(const UserMasterOrbData& l, const UserMasterOrbData& r);

    Ref<UserBattlePartyData> GetUserBattlePartyData(int64_t partyMngID) const;
    Ref<UserSupportPartyData> GetUserSupportPartyData(int64_t partyMngID) const;
    /// 0 when none is active.
    int GetActivateSupportPartyIndex() const;

    Ref<UserRoomObjectData> GetUserRoomObjData(eRoomObjectCategory objCategory, int objID) const;
    Ref<UserRoomObjectData> GetUserRoomObjData(int resID) const;
    int GetUserRoomObjHaveNum() const;
    int GetUserRoomObjRemainNum() const;
    /// The furniture placed in the player's own rooms, on one floor or on all. Floors, walls and backgrounds are none.
    int GetUserRoomObjPlacementNum(std::optional<int> floorId = std::nullopt) const;

    void UpdateSubOfferCount(const std::vector<Ref<OfferTitleData>>& titleDatas);

private:
    Ref<UserData> m_UserData = MakeRef<UserData>();
    Ref<Characters> m_UserCharaDatas = MakeRef<Characters>();
    Ref<Friendships> m_UserNamedDatas = MakeRef<Friendships>();
    Ref<UserAdvData> m_UserAdvData = MakeRef<UserAdvData>();
    Ref<UserTownData> m_UserTownData;
    Ref<Facilities> m_UserTownObjDatas = MakeRef<Facilities>();
    Ref<UserRoomListData> m_UserRoomListData;
    /// Where each character stood by management id when last looked for. Its users change the list in place, so a
    /// place is trusted only while the character there still has that id.
    mutable std::unordered_map<int64_t, size_t> m_CharaPlaces;
};
