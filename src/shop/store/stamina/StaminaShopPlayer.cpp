/*
 * Takes the stamina shop's screen through its life, one step at a time in Update: load the child
 * scene, activate it, set it up, wait for the menu to end, unload it and run the caller's end
 * action. While the screen is up, a confirmed recovery comes in through its OnRequest event and
 * goes out as a server request. The response is written to the player's data first, and the screen
 * is then refreshed from that data.
 */
#include "shop/store/stamina/StaminaShopPlayer.h"

#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/convert/Converters.h"
#include "net/endpoints/WeaponEndpoints.h"
#include "shop/store/stamina/StaminaRecovery.h"
#include "shop/store/stamina/StaminaShopUI.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"

FIELDS(StaminaShopPlayer);

namespace {

constexpr eChildSceneID SCENE_ID = eChildSceneID::StaminaShopUI;
constexpr int BY_GEMS = 1;
constexpr int BY_ITEMS = 2;

} // namespace

void StaminaShopPlayer::Open(int /*type*/, Callback<> onEnd) {
    if (IsOpen()) {
        return;
    }
    // Input stays blocked from here until SetupAndPlayIn has started the screen, so nothing
    // beneath can be pressed during the load.
    UIInputBlock::Global()->SetBlockObj(GetNode(), true);
    m_OnEndCallBack = std::move(onEnd);
    m_Step = eStep::LoadUI;
}

void StaminaShopPlayer::Update() {
    const Handle<SceneLoader>& loader = SceneLoader::Inst();
    switch (m_Step) {
    case eStep::Hide: break;
    case eStep::LoadUI:
        loader->AdditiveChildSceneAsync(SCENE_ID);
        // Moves on at once, so that the load is requested a single time and not on each frame.
        m_Step = eStep::LoadWait;
        break;
    case eStep::LoadWait:
        if (loader->IsCompleteAdditiveChildScene(SCENE_ID)) {
            loader->ActivationChildScene(SCENE_ID);
            m_Step = eStep::SetupAndPlayIn;
        }
        break;
    case eStep::SetupAndPlayIn: SetupAndPlayIn(); break;
    case eStep::Main:
        if (m_UI->IsMenuEnd()) {
            // Dropped before the unload, so that a response arriving later finds no screen to
            // refresh.
            m_UI = nullptr;
            loader->UnloadChildSceneAsync(SCENE_ID);
            m_Step = eStep::UnloadWait;
        }
        break;
    case eStep::UnloadWait:
        if (loader->IsCompleteUnloadChildScene(SCENE_ID)) {
            // Closed before the end action runs, so that the action finds the shop closed and may open it again.
            m_Step = eStep::Hide;
            // The member is emptied before the action runs, so an Open made inside the action can
            // store its own callback without losing it afterwards.
            std::exchange(m_OnEndCallBack, {})();
        }
        break;
    }
}

void StaminaShopPlayer::SetupAndPlayIn() {
    m_UI = UIUtility::GetMenuComponent<StaminaShopUI>(SceneDefine::GetSceneInfo(SCENE_ID).m_SceneName);
    // The step stays as it is, so the lookup is repeated on the next Update, with input still
    // blocked.
    if (!m_UI) {
        return;
    }
    m_UI->Setup();
    m_UI->OnRequest() += Bind(this, &StaminaShopPlayer::Request_StaminaAdd);
    m_UI->PlayIn();
    UIInputBlock::Global()->SetBlockObj(GetNode(), false);
    m_Step = eStep::Main;
}

void StaminaShopPlayer::Request_StaminaAdd(int itemID, int useNum) {
    // For gems the count is of recoveries, not of the gems that one costs.
    const bool isGems = itemID == StaminaRecovery::GEMS;
    // If a recovery costs 50 gems, useNum is 50 but the request says type 1, num 1. Three items go
    // out as type 2, num 3.
    APIUtility::RequestWithIndicator(
        PlayerRequest::Staminaadd({.type = isGems ? BY_GEMS : BY_ITEMS, .num = isGems ? 1 : useNum, .itemId = itemID},
                                  Bind(this, &StaminaShopPlayer::OnResponse_StaminaAdd)));
}

void StaminaShopPlayer::OnResponse_StaminaAdd(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Staminaadd(wwwParam);
    if (!response) {
        return;
    }
    if (!response->IsSuccess()) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(response->GetResult()));
        return;
    }
    // Both the player and the item counts have to be stored before Refresh, which reads them
    // through StaminaRecovery.
    UserDataManager& player = UserDataManager::Current();
    APIUtility::wwwToUserData(response->player, player.GetUserData());
    APIUtility::wwwToUserData(response->itemSummary, player.UserItemDatas());
    if (m_UI) {
        m_UI->Refresh();
    }
}
