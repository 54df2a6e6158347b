/*
 * Gives the shop states their shared first step and their access to the scene loader. The first
 * step chains two requests, recipes and then chests, and keeps its progress in
 * m_GetTradeListRequestState, which a waiting state polls. Success ends in ReceivedResponse, and a
 * reported failure ends in Error after its window is closed.
 */
#include "shop/scene/ShopState.h"

#include "net/APIUtility.h"
#include "net/ResultCode.h"
#include "net/endpoints/ItemTradeEndpoints.h"
#include "shop/Chest.h"
#include "shop/ShopManager.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"

ENUM(ShopState::eIsRequestState, Error, JustSended, NotSended, WaitResponse, ReceivedResponse);

ShopState::eIsRequestState ShopState::RequestGetTradeListFirstStep() {
    m_GetTradeListRequestState = eIsRequestState::Error;
    ShopManager& shop = *GameSystem::Inst()->ShopMng();
    if (shop.GetTradeListNum() > 0 && !m_Owner.IsTradeListReset()) {
        m_GetTradeListRequestState = eIsRequestState::NotSended;
        return eIsRequestState::NotSended;
    }
    shop.Request_GetTradeRecipe(Bind(this, &ShopState::OnResponse_GetRecipe));
    // The stored state and the returned one differ on purpose: the caller learns that this call
    // sent a request, while later polls see WaitResponse. IsWaitResponse accepts both.
    m_Owner.SetIsTradeListReset(false);
    m_GetTradeListRequestState = eIsRequestState::WaitResponse;
    return eIsRequestState::JustSended;
}

void ShopState::OnResponse_GetRecipe(const Ref<CorvelwwwParam>& request,
                                     const Ref<ItemTradeResponseTypes::Getrecipe>& record) {
    if (!record) {
        return;
    }
    const WWWTypes::ResultCode code = record->GetResult();
    if (code != WWWTypes::ResultCode::SUCCESS) {
        ShowFirstStepError(ResultExtension::ToMessageString(code));
        return;
    }
    // The state stays at WaitResponse here, since the wait also covers the chests.
    GameSystem::Inst()->GetChest()->Request_ChestGetAll(Bind(this, &ShopState::OnResponse_GetChest));
}

void ShopState::OnResponse_GetChest(ChestDefine::eReturnChestGetList result, const std::string& message) {
    if (result != ChestDefine::eReturnChestGetList::Success) {
        ShowFirstStepError(message);
        return;
    }
    m_GetTradeListRequestState = eIsRequestState::ReceivedResponse;
}

void ShopState::ShowFirstStepError(const std::string& message) {
    // Left as it is, the waiting state would wait for ever. Once the window is closed the wait ends in Error, and the
    // state goes back to the top menu.
    APIUtility::ShowErrorWindowOk(message, Bind(this, [this] { m_GetTradeListRequestState = eIsRequestState::Error; }));
}

int ShopState::LeaveAfterFailedFirstStep() {
    // The pending choice is popped only to be dropped.
    ShopMainBase::PopNextSceneData();
    return ShopMain::STATE_SHOP_TOP;
}

void ShopState::BeginLoadScreen(eChildSceneID id) {
    SceneLoader::Inst()->AdditiveChildSceneAsync(id, true);
}

bool ShopState::EndLoadScreen(eChildSceneID id) {
    if (!SceneLoader::Inst()->IsCompleteAdditiveChildScene(id)) {
        return false;
    }
    // Activation runs on every call that finds the load complete, so callers must leave their
    // waiting step at the first true.
    SceneLoader::Inst()->ActivationChildScene(id);
    return true;
}

void ShopState::BeginUnloadScreen(eChildSceneID id) {
    SceneLoader::Inst()->UnloadChildSceneAsync(id);
}

bool ShopState::IsUnloadedScreen(eChildSceneID id) {
    return SceneLoader::Inst()->IsCompleteUnloadChildScene(id);
}
