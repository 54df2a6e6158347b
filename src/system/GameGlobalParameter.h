/*
 * Stores the hand-over values as properties, each with a getter of its name and a setter with Set
 * before it. The sending scene writes them, singly or through the grouped setters, before the
 * change, and the next one reads them. Values stay until they are overwritten or reset, so a
 * one-time request has to be cleared by code that handles it.
 */
#pragma once

#include "character/CharacterEnums.h"
#include "platform/core/Property.h"
#include "room/RoomEnums.h"
#include "system/scene/SceneDefine.h"

class FriendData;
class UserSupportData;
struct InformationHomeOpen;
// A scoped enum declared like this has int as its underlying type, so it can be returned by value
// without including its table.
enum class eEventQuestDropExtPlusType;
namespace StoreDefine {
enum class eRemindType;
}

/// What one scene leaves for the next. Scenes never call each other.
class GameGlobalParameter {
public:
    // NotTop follows -1 and is therefore 0, so a zero-initialised value would mean NotTop; the
    // property below names Top as its default for that reason.
    enum class eQuestStartMode { Top = -1, NotTop };
    enum class eShopStartType { Top, Trade, Weapon, Build, Market };
    enum class eCharaADVType { Single, Cross, Weapon };

    /// The library's place, to return to after a replay.
    struct MenuLibraryADVParam {
        int m_AdvId = 0;
        int m_AdvLibID = 0;
        eCharaADVType m_CharaADVType = eCharaADVType::Single;
        eCharaNamedType m_Named{};
    };

    struct RoomShopRequestParam {
        bool m_IsBuy = false;
        eRoomObjectCategory m_Category{};
        int m_RoomObjID = 0;
        int m_PlacementNum = 0;
    };

    struct RemindPremium {
        int m_PremiumId = 0;
        StoreDefine::eRemindType m_RemindType{};
        std::string m_Name;
        // Empty when there is no date, so test it before reading.
        std::optional<DateTime> m_ExpirationDate;
    };

    using Texts = std::vector<std::string>;
    using MovieEndCallback = Callback<const Texts&>;
    // In seconds: 1800 / 60 = 30 minutes.
    static constexpr float BADGE_REFRESH_SEC = 1800;

    /// Back to the defaults below, but for the three marked as kept.
    void Reset();
    // Clears the chosen support and turns the request on entering the quest scene back on; the
    // selected party and character stay as they are.
    void ResetSelectionQuestParam();
    void SetAdvParam(int advID, eSceneID nextSceneID, bool isOnlyQuest);
    // Leaving out the last two arguments clears the callback and texts of an earlier movie.
    void SetMoviePlayParam(std::string fileNameWithoutExt, eSceneID nextSceneID, MovieEndCallback onEnd = {},
                           Texts endParams = {});
    eEventQuestDropExtPlusType GetSelectSupportDropExtType() const;

    /// Kept.
    PROPERTY(bool, IsRequestedReturnTitle);
    PROPERTY(int, SelectedPartyMemberIndex);
    // 0 is a usable index for the properties beside it, but an ID that is not chosen is -1.
    PROPERTY(int64_t, SelectedCharaMngID, -1);
    PROPERTY(int, SelectedSupportPartyIndex);
    PROPERTY(int, SelectedSupportPartyMemberIndex);
    PROPERTY(int64_t, SelectedSupportCharaMngID, -1);
    // May be null, which GetSelectSupportDropExtType takes as NPC support.
    PROPERTY(Ref<FriendData>, QuestFriendData);
    PROPERTY(Ref<UserSupportData>, QuestUserSupportData);
    PROPERTY(int64_t, QuestNpcID, -1);
    PROPERTY(bool, IsRequestAPIWhenEnterQuestScene, true);
    PROPERTY(bool, IsHomeModeStart, true);
    /// -1 for the player's own room.
    PROPERTY(int64_t, RoomPlayerID, -1);
    // GameStateUtility::SetupQuestToAdvTransit falls back to this value when it is passed -1, so
    // it can be set ahead of that call.
    PROPERTY(int, AdvID, -1);
    PROPERTY(eSceneID, AdvToNextSceneID, eSceneID::Town);
    PROPERTY(bool, AdvOnlyQuest);
    PROPERTY(std::string, MoviePlayFileNameWithoutExt);
    // The scene after the movie, which need not be the final one: a story may come between the
    // movie and the quest scene.
    PROPERTY(eSceneID, MoviePlayToNextSceneID, eSceneID::Town);
    PROPERTY(MovieEndCallback, MoviePlayEndCallback);
    // Handed over as text, so numbers are written as decimal strings and parsed again by the
    // callback.
    PROPERTY(Texts, MoviePlayEndCallbackParams);
    /// Kept.
    PROPERTY(bool, IsMenuUserInfoStart);
    PROPERTY(bool, IsMenuFriendStart);
    PROPERTY(bool, IsMenuLibraryStart);
    /// Kept.
    PROPERTY(bool, IsMenuLibraryOPMovieStart);
    PROPERTY(bool, IsMenuUpgradeStart);
    PROPERTY(bool, IsMenuBackToHome);
    PROPERTY(bool, IsOccuredOpenInfo);
    PROPERTY(Ref<InformationHomeOpen>, InfoHomeOpen);
    // Begins at the full interval.
    PROPERTY(float, RefreshBadgeTimeSec, BADGE_REFRESH_SEC);
    PROPERTY(DateTime, LastSupportRequest);
    PROPERTY(bool, ComingSoonTrigger);
    PROPERTY(int, ClearAnimChapterId, -1);
    // GameStateUtility writes this before a quest transition: NotTop when a selection or story has
    // been prepared.
    PROPERTY(eQuestStartMode, QuestStartMode, eQuestStartMode::Top);
    PROPERTY(bool, IsNextQuestStart);
    PROPERTY(bool, IsChapterSelectStart);
    // This and the room shop request are references, null until a scene supplies one.
    PROPERTY(Ref<MenuLibraryADVParam>, MenuLibADVParam);
    PROPERTY(Ref<RoomShopRequestParam>, RoomShopReqParam);
    PROPERTY(eShopStartType, ShopStartType, eShopStartType::Top);
    PROPERTY(std::vector<RemindPremium>, RemindPremiumList);
    PROPERTY(eTitleType, NextContentRoomTitleType, eTitleType::None);
    PROPERTY(eTitleType, CurrentContentRoomTitleType, eTitleType::None);
};
