#pragma once

#include "shop/scene/ShopMain.h"

class CorvelwwwParam;
namespace ItemTradeResponseTypes {
struct Getrecipe;
}
namespace ChestDefine {
enum class eReturnChestGetList;
}

/// A state of the shop scene. The states of the trade area first make sure the trade list and the chests are known.
class ShopState : public GameStateBase {
public:
    enum class eIsRequestState { Error, JustSended, NotSended, WaitResponse, ReceivedResponse };

    explicit ShopState(ShopMain& owner) : m_Owner(owner) {}

    int GetStateID() const override { return STAY; }
    int OnStateUpdate() override { return STAY; }

    static bool IsWaitResponse(eIsRequestState state) {
        return state == eIsRequestState::JustSended || state == eIsRequestState::WaitResponse;
    }
    /// Asks for the trade recipes and then the chests, unless the list is held and not marked for a reset.
    eIsRequestState RequestGetTradeListFirstStep();
    eIsRequestState GetGetTradeListRequestState() const { return m_GetTradeListRequestState; }
    void OnResponse_GetRecipe(const Ref<CorvelwwwParam>& request, const Ref<ItemTradeResponseTypes::Getrecipe>& record);
    void OnResponse_GetChest(ChestDefine::eReturnChestGetList result, const std::string& message);

protected:
    // The steps that every screen state takes with its child scene.
    static void BeginLoadScreen(eChildSceneID id);
    /// Activates the screen once it has loaded; true from then on.
    static bool EndLoadScreen(eChildSceneID id);
    static void BeginUnloadScreen(eChildSceneID id);
    static bool IsUnloadedScreen(eChildSceneID id);

    /// For a state waiting on the first step: whether it has failed, its error window closed. The state then leaves
    /// for the top menu through LeaveAfterFailedFirstStep.
    bool IsFirstStepFailed() const { return m_GetTradeListRequestState == eIsRequestState::Error; }
    /// The top menu, with no choice pending, so that it shows rather than leading back into the trade area.
    static int LeaveAfterFailedFirstStep();

    /// The scene owns its states.
    ShopMain& m_Owner;
    int m_NextState = STAY;
    eIsRequestState m_GetTradeListRequestState = eIsRequestState::Error;

private:
    /// Shown until the player closes it; the wait for the answer ends then.
    void ShowFirstStepError(const std::string& message);
};
