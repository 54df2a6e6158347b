#include "ui/framework/overlays/OverlayUIPlayerManager.h"

#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/OverlayInfoPlayer.h"
#include "ui/widgets/filter/FilterSortPlayers.h"

FIELDS(OverlayUIPlayerManager);

Ref<OverlayUIPlayerBase> OverlayUIPlayerManager::CreatePlayer(eOverlaySceneID id) {
    switch (id) {
    case eOverlaySceneID::Filter: return MakeRef<OverlayFilterPlayer>();
    case eOverlaySceneID::Sort: return MakeRef<OverlaySortPlayer>();
    case eOverlaySceneID::Info: return MakeRef<OverlayInfoPlayer>();
    default: throw std::invalid_argument(fmt::format("there is no overlay {}", ToInt(id)));
    }
}

void OverlayUIPlayerManager::Open(eOverlaySceneID id, Ref<OverlayUIArgBase> arg, Callback<> onClose, Callback<> onEnd) {
    if (IsOpen(id)) {
        // Not blocked meanwhile: see Update.
        m_ReqParam.push_back({id, std::move(arg), std::move(onClose), std::move(onEnd)});
        return;
    }
    if (const auto player = m_CreatePlayer(id)) {
        player->Open(std::move(arg), std::move(onClose), std::move(onEnd));
        m_PlayerList.push_back({player, id});
        SetLoading(true);
    }
}

bool OverlayUIPlayerManager::HandOnBackButton(const OverlayUIPlayerBase& ending, const Event<bool>& saved) {
    const auto at =
        std::ranges::find_if(m_PlayerList, [&](const PlayerInfo& info) { return &*info.m_Player == &ending; });
    const auto above = std::find_if(at == m_PlayerList.end() ? at : std::next(at), m_PlayerList.end(),
                                    [](const PlayerInfo& info) { return info.m_Player->HoldsBackButton(); });
    if (above == m_PlayerList.end()) {
        return false;
    }
    above->m_Player->SetSavedBackButtonCallBack(saved);
    return true;
}

// The waiting requests go too, and the block with them: Clear comes with the return to the title, where a notice
// asked for on the screen that was left must not open, nor the block stay on for it.
void OverlayUIPlayerManager::Clear() {
    m_PlayerList.clear();
    m_ReqParam.clear();
    SetLoading(false);
}

Ref<OverlayUIPlayerBase> OverlayUIPlayerManager::FindPlayer(eOverlaySceneID id) const {
    return FindFirst(m_PlayerList, [&](const PlayerInfo& info) { return info.m_ID == id; }).m_Player;
}

void OverlayUIPlayerManager::Update() {
    OpenNextRequest();
    // The block lasts while an overlay loads, and not while one is shown or a request waits: a block kept for a
    // request that waits on the shown overlay would keep every touch from that overlay, its close included, and the
    // request would wait on it for good.
    if (m_IsLoading) {
        SetLoading(std::ranges::any_of(m_PlayerList, [](const auto& info) { return info.m_Player->IsLoading(); }));
    }
    StepPlayers();
}

void OverlayUIPlayerManager::OpenNextRequest() {
    const auto due = std::ranges::find_if(m_ReqParam, [this](const auto& request) { return !IsOpen(request.m_ID); });
    if (due == m_ReqParam.end()) {
        return;
    }
    const OpenRequestParam request = std::move(*due);
    m_ReqParam.erase(due);
    Open(request.m_ID, request.m_Arg, request.m_OnClose, request.m_OnEnd);
}

void OverlayUIPlayerManager::StepPlayers() {
    // By index, and holding the player: its callbacks may open or clear overlays.
    for (size_t i = 0; i < m_PlayerList.size(); ++i) {
        const Ref<OverlayUIPlayerBase> player = m_PlayerList[i].m_Player;
        player->UpdateStep();
        if (!player->IsOpen()) {
            std::erase_if(m_PlayerList, [&](const PlayerInfo& info) { return info.m_Player == player; });
            return;
        }
    }
}

void OverlayUIPlayerManager::SetLoading(bool isLoading) {
    m_IsLoading = isLoading;
    if (const auto block = UIInputBlock::Global()) {
        block->SetBlockObj(GetNode(), isLoading);
    }
}
