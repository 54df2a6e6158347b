/*
 * Sends upgrade, limit break and evolution requests, and brings the answers into the player's
 * records. Each request stores its callback and binds a handler; the handler converts the answer,
 * passes it through Apply, and then tells the quest unlocks and missions what concerns them before
 * it calls back. That order matters, because the unlocks and the callback read the character as
 * already grown. There is one stored callback for each kind of request, so a second request of the
 * same kind replaces the first one's callback.
 */
#include "growth/EnhanceManager.h"

#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "growth/CharaQuestUnlock.h"
#include "growth/EditUtility.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "net/APIUtility.h"
#include "net/convert/Converters.h"
#include "net/endpoints/CharacterEndpoints.h"
#include "system/GameSystem.h"

namespace {

using WWWTypes::ResultCode;

/// A character that an answer has changed, and what it was.
struct Growth {
    ResultCode result = ResultCode::SUCCESS;
    // Empty after a refusal; the handlers test this and not the result code.
    Ref<UserCharacterData> chara = {};
    CharaLevelInfo before = {};
};

// Copies plain numbers out of the character, so they stay as they were when the character changes
// later.
CharaLevelInfo LevelInfoOf(const UserCharacterData& chara) {
    const CharacterParam& param = *chara.Param();
    return {param.CharaID(), param.LimitBreak(), param.Lv(), param.MaxLv()};
}

Growth Refuse(ResultCode result) {
    APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(result));
    return {result};
}

/// Copies a success into the player's records, or opens the error window and gives no character.
template <class Response>
Growth Apply(const Response& response) {
    if (!response.IsSuccess()) {
        return Refuse(response.GetResult());
    }
    UserDataManager& player = UserDataManager::Current();
    const Ref<UserCharacterData> chara =
        response.managedCharacter ? player.GetUserCharaData(response.managedCharacter->managedCharacterId) : nullptr;
    // An answer that reports success but names no character the player holds is refused too. This
    // stands before the first write, so items and gold stay untouched as well.
    if (!chara) {
        return Refuse(ResultCode::UNKNOWN_ERROR);
    }
    // Must be taken before the records are written: the character is updated in place, and
    // afterwards its old level and limit break are gone.
    const CharaLevelInfo before = LevelInfoOf(*chara);
    APIUtility::wwwToUserData(response.itemSummary, player.UserItemDatas());
    APIUtility::wwwToUserData(response.managedCharacter, chara);
    player.GetUserData()->SetGold(response.gold);
    return {ResultCode::SUCCESS, chara, before};
}

MissionManager& Missions() {
    return *GameSystem::Inst()->MissionMng();
}

} // namespace

void EnhanceManager::Request_Upgrade(int64_t charaMngID, const EditDefine::ItemCounts& list, UpgradeCallback callback) {
    m_OnResponse_Upgrade = std::move(callback);
    std::vector<int> itemIDs;
    std::vector<int> amounts;
    for (const auto& [itemID, amount] : list) {
        // The IDs and amounts travel as two separate lists matched by position, so an unused entry
        // has to be left out of both. Entries 7 with 2, -1 with 1 and 9 with 3 become IDs 7, 9 and
        // amounts 2, 3.
        if (itemID != -1) {
            itemIDs.push_back(itemID);
            amounts.push_back(amount);
        }
    }
    APIUtility::RequestWithIndicator(PlayerRequest::Characterupgrade({.managedCharacterId = charaMngID,
                                                                      .itemId = APIUtility::ArrayToStr(itemIDs),
                                                                      .amount = APIUtility::ArrayToStr(amounts)},
                                                                     Bind(this, &EnhanceManager::OnResponse_Upgrade)));
}

void EnhanceManager::OnResponse_Upgrade(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Characterupgrade(wwwParam);
    // Without a converted answer nothing is applied and the callback is not called.
    if (!response) {
        return;
    }
    const Growth growth = Apply(*response);
    if (!growth.chara) {
        m_OnResponse_Upgrade(growth.result, 0);
        return;
    }
    // Gets the old level next to the grown character, so both ends of the rise are known. One
    // upgrade may pass several levels.
    GameSystem::Inst()->GetCharaQuestUnlock()->CheckAndStackUnlock_CharaLvUp(growth.before.m_NowLevel, *growth.chara);
    Missions().UnlockAction(eXlsMissionSeg::Edit, eXlsMissionEditFuncType::CharaStorength);
    Missions().ReserveGetAll(false);
    m_OnResponse_Upgrade(growth.result, response->successType);
}

void EnhanceManager::Request_LimitBreak(int64_t charaMngID, const std::vector<int>& itemList,
                                        LimitBreakCallback callback) {
    m_OnResponse_LimitBreak = std::move(callback);
    APIUtility::RequestWithIndicator(PlayerRequest::Characterlimitbreak(
        {.managedCharacterId = charaMngID, .itemIds = itemList}, Bind(this, &EnhanceManager::OnResponse_LimitBreak)));
}

void EnhanceManager::OnResponse_LimitBreak(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Characterlimitbreak(wwwParam);
    if (!response) {
        return;
    }
    const Growth growth = Apply(*response);
    if (!growth.chara) {
        m_OnResponse_LimitBreak(growth.result, 0, 0);
        return;
    }
    Missions().UnlockAction(eXlsMissionSeg::Edit, eXlsMissionEditFuncType::CharaLimitBreak);
    Missions().ReserveGetAll(true);
    // The character is the shared record that Apply has just updated, so it gives the new count,
    // while `before` still has the old one.
    m_OnResponse_LimitBreak(growth.result, growth.before.m_LimitBreak, growth.chara->Param()->LimitBreak());
}

void EnhanceManager::Request_Evolution(int64_t charaMngID, int itemIndex, EvolutionCallback callback) {
    // Leaves before the callback is stored, so a callback from an earlier evolution request stays
    // in place.
    if (itemIndex != 0 && itemIndex != 1) {
        return;
    }
    const Ref<UserCharacterData> chara = UserDataManager::Current().GetUserCharaData(charaMngID);
    // The recipe is looked up afresh from the character's present ID. When the character or the
    // recipe is not found, the request still goes out, with recipe ID 0.
    const auto* recipe = chara ? EditUtility::GetEvolutionRecipe(chara->Param()->CharaID(), itemIndex == 1) : nullptr;
    m_OnResponse_Evolution = std::move(callback);
    APIUtility::RequestWithIndicator(PlayerRequest::Characterevolution(
        {.managedCharacterId = charaMngID, .recipeId = recipe ? recipe->m_RecipeID : 0},
        Bind(this, &EnhanceManager::OnResponse_Evolution)));
}

void EnhanceManager::OnResponse_Evolution(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Characterevolution(wwwParam);
    if (!response) {
        return;
    }
    const Growth growth = Apply(*response);
    if (!growth.chara) {
        // A refusal hands over two nulls in place of the level infos, so callers must look at the
        // code first.
        m_OnResponse_Evolution(growth.result, nullptr, nullptr);
        return;
    }
    GameSystem::Inst()->GetCharaQuestUnlock()->CheckAndStackUnlock_CharaEvolution(*growth.chara);
    Missions().ReserveGetAll(false);
    m_OnResponse_Evolution(growth.result, MakeRef<CharaLevelInfo>(growth.before),
                           MakeRef<CharaLevelInfo>(LevelInfoOf(*growth.chara)));
}

// Drops the stored callbacks, so an answer that comes in after the return to the title no longer
// reaches the screens that asked for it.
void EnhanceManager::ForceResetOnReturnTitle() {
    m_OnResponse_Upgrade = {};
    m_OnResponse_LimitBreak = {};
    m_OnResponse_Evolution = {};
}
