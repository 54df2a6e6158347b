#pragma once

#include "gacha/scene/GachaState.h"

class CorvelwwwParam;
namespace GachaResponseTypes {
struct GetAll;
}

/// Fetches the lotteries while the loading screen is still up, and opens the scene's background and music.
class GachaState_Init : public GachaState {
public:
    using GachaState::GachaState;

    int GetStateID() const override { return GachaMain::STATE_INIT; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    int OnStateUpdate() override;

    void OnResponse_GachaGetAll(const Ref<CorvelwwwParam>& request, const Ref<GachaResponseTypes::GetAll>& response);

private:
    enum class eStep { None = -1, First, Request_Wait, LoadWait, End };

    void ChangeStep(eStep step) { m_Step = step; }
    void UpdateFirst();
    void UpdateLoadWait();
    int UpdateEnd();
    void LeaveForTown();

    eStep m_Step = eStep::None;
};
