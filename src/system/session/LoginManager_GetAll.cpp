#include "system/session/LoginManager.h"

#include "battle/BattleUtility.h"
#include "battle/logic/BattleOccurEnemy.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserSupportData.h"
#include "data/save/AccessSaveData.h"
#include "data/save/LocalSaveData.h"
#include "goals/OfferManager.h"
#include "menu/MenuUtility.h"
#include "net/APIUtility.h"
#include "net/convert/Converters.h"
#include "net/convert/InformationData.h"
#include "net/endpoints/AccountEndpoints.h"
#include "party/friends/FriendData.h"
#include "party/friends/FriendManager.h"
#include "quest/model/QuestManager.h"
#include "shop/store/StoreManager.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/NotificationController.h"
#include "system/TutorialManager.h"

namespace {

using Account = PlayerResponseTypes::Getall;

void ReadPushSettings(const Account& account, NotificationController& notifications) {
    using ePush = NotificationController::ePush;
    notifications.SetPushFlag(ePush::ForUIFlag, account.flagUi == 1);
    notifications.SetPushFlag(ePush::InfoFromMng, account.flagPush == 1);
    notifications.SetPushFlag(ePush::StaminaFull, account.flagStamina == 1);
}

void ReadBelongings(const Account& account, UserDataManager& player) {
    using APIUtility::wwwToUserData;
    wwwToUserData(account.player, player.GetUserData());
    wwwToUserData(account.managedCharacters, player.UserCharaDatas());
    wwwToUserData(account.managedNamedTypes, player.UserNamedDatas());
    wwwToUserData(account.itemSummary, player.UserItemDatas());
    wwwToUserData(account.managedWeapons, player.UserWeaponDatas());
    wwwToUserData(account.managedMasterOrbs, player.UserMasterOrbDatas());
    wwwToUserData(account.managedAbilityBoards, player.UserAbilityDatas());
    wwwToUserData(account.managedBattleParties, player.UserBattlePartyDatas());
    wwwToUserData(account.managedFieldPartyMembers);
    wwwToUserData(account.managedTownFacilities);
    wwwToUserData(account.managedTowns);
    wwwToUserData(account.managedRoomObjects);
    wwwToUserData(account.managedRooms);
    wwwToUserData(account.supportCharacters, player.UserSupportPartyDatas());
    wwwToUserData(account.favoriteMembers, player.UserFavoriteData());
}

void ReadUnfinishedQuest(const Account& account, QuestManager& quests) {
    quests.SaveResponse = account.questData;
    quests.WorkRecvID = account.orderReceiveId;
    quests.WorkQuestID = BattleUtility::GetQuestIDFromSaveResponse(account.questData);
    quests.WorkEnemies = nullptr;
    if (account.occurEnemy) {
        quests.WorkEnemies = MakeRef<CommonLogic::BattleOccurEnemy>();
        QuestManager::wwwConvert(account.occurEnemy, *quests.WorkEnemies);
    }
    quests.WorkScheduleItems = nullptr;
    if (account.dropItem) {
        quests.WorkScheduleItems = MakeRef<std::vector<CommonLogic::BattleDropItems>>();
        QuestManager::wwwConvert(account.dropItem, *quests.WorkScheduleItems);
    }
}

void ReadProgress(const Account& account, const GameSystem& game) {
    UserDataManager& player = *game.UserDataMng();
    game.OfferMng()->SetTitlesFromWWWType(account.offerTitleTypes);
    // The stories read are replaced by the list, an empty one too. An answer without it keeps them, as it keeps every
    // other list that it leaves out: clearing them would mark every story new in the library, and play again the
    // stories after battles that the player skips once seen.
    if (account.advIds) {
        player.GetUserAdvData()->SetAdvIDs(account.advIds.Items());
    }
    player.SetNoticeLibraryCount(Count(MenuUtility::GetNewADVIDList()));
    player.SetNoticeFriendCount(account.friendProposedCount);
    player.SetNoticePresentCount(account.presentCount);
    player.SetNoticeTrainingCount(account.trainingCount);
    game.TutorialMng()->SetTutoarialSeq(account.stepCode);
    game.TutorialMng()->SetTipsIDs(account.tipIds.Items());
}

void ReadNews(const Account& account, GameSystem& game) {
    GameGlobalParameter& global = *game.GlobalParam();
    global.SetSelectedSupportPartyIndex(game.UserDataMng()->GetActivateSupportPartyIndex());
    global.SetIsOccuredOpenInfo(account.isCloseInfo == 1);
    const auto featured = WWWTypes::Present(account.featuredInformations);
    global.SetInfoHomeOpen(MakeRef<InformationHomeOpen>(
        featured.empty() ? InformationHomeOpen{} : InformationHomeOpen{featured.front()->id, featured.front()->url}));
    game.SetLastAddMemberServerTime(account.lastMemberAdded);
    game.StoreMng()->SetIsNewAny(account.isNewProduct == 1);
}

Routine SaveTheSettingsNextFrame() {
    co_await NextFrame();
    LocalSaveData::Inst()->Save();
}

/// Half of the time it is somebody whom the player knows. The choice is next heard at the title, so the settings are
/// written a frame later, when they changed: the answer's own frame may have written the account's file, and each
/// file written waits for the disk.
void ChooseNextTitleCall(GameSystem& game) {
    const int named = game.GetNamedListIndex();
    const bool isFriend = Random::Range(0, 100) % 2 == 1 && named >= 0;
    const std::array chosen{
        isFriend ? -1 : game.GetTitleCallCharacterCueSheetIndex(), isFriend ? named : -1,
        isFriend ? game.GetTitleCallCharacterIdForSelector(game.DbMng()->GetNamedListDB().m_Params[named].m_NamedType)
                 : -1};
    LocalSaveData& settings = *LocalSaveData::Inst();
    const std::array stored{settings.GetTitleCallCharacterCueSheetIndex(),
                            settings.GetTitleCallCharacterNamedListIndex(),
                            settings.GetTitleCallCharacterIdForSelector()};
    if (chosen == stored)
        return;
    settings.SetTitleCallCharacterCueSheetIndex(chosen[0]);
    settings.SetTitleCallCharacterNamedListIndex(chosen[1]);
    settings.SetTitleCallCharacterIdForSelector(chosen[2]);
    game.StartRoutine(SaveTheSettingsNextFrame());
}

} // namespace

void LoginManager::Request_GetAll() {
    APIUtility::RequestWithIndicator(PlayerRequest::Getall({}, Bind(this, &LoginManager::OnResponse_GetAll)));
}

void LoginManager::OnResponse_GetAll(const Ref<CorvelwwwParam>& request) {
    const auto response = PlayerResponse::Getall(request);
    if (response && response->IsSuccess()) {
        GameSystem& game = *GameSystem::Inst();
        ReadPushSettings(*response, *game.NotificationCtrl());
        ReadBelongings(*response, *game.UserDataMng());
        ReadUnfinishedQuest(*response, *game.QuestMng());
        RestoreQuestHelper(*response);
        ReadProgress(*response, game);
        ReadNews(*response, game);
        // Saved only when the code changed, not after every answer: the account's file holds every change of the
        // account the moment it is made, so with the same code it holds this record already, and writing it again
        // would only keep the login's frame waiting for the disk.
        if (response->player && response->player->myCode != AccessSaveData::Inst()->MyCode()) {
            AccessSaveData::Inst()->SetMyCode(response->player->myCode);
            AccessSaveData::Inst()->Save();
        }
        ChooseNextTitleCall(game);
    }
    m_OnResponse_GetAll(request, response);
}

void LoginManager::RestoreQuestHelper(const Account& account) {
    m_QuestFriendDataForRestart = nullptr;
    m_QuestUserSupportDataForRestart = nullptr;
    if (account.supportFriend && account.supportCharacter) {
        m_QuestFriendDataForRestart = MakeRef<FriendData>();
        FriendManager::wwwConvert(*account.supportFriend, *m_QuestFriendDataForRestart);
        m_QuestUserSupportDataForRestart = MakeRef<UserSupportData>();
        APIUtility::wwwToUserData(account.supportCharacter, m_QuestUserSupportDataForRestart);
    }
}
