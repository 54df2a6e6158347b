#pragma once

#include "ui/framework/overlays/OverlayUIPlayerBase.h"

enum class eOverlaySceneID { Filter, Sort, Info, Num };

/// Opens overlays by id and steps them. A request for one that is open waits until that has ended. Input is blocked
/// while one loads.
class OverlayUIPlayerManager : public Component {
    COMPONENT(OverlayUIPlayerManager, Component);

public:
    using PlayerFactory = std::function<Ref<OverlayUIPlayerBase>(eOverlaySceneID)>;

    void Open(eOverlaySceneID id, Ref<OverlayUIArgBase> arg, Callback<> onClose = {}, Callback<> onEnd = {});
    bool IsOpen(eOverlaySceneID id) const { return static_cast<bool>(FindPlayer(id)); }
    /// The player of an open overlay, or none.
    template <class T>
    Ref<T> GetUI(eOverlaySceneID id) const {
        return FindPlayer(id).As<T>();
    }
    /// Gives `saved` to the next overlay opened after `ending` that holds the back button, and says whether there was
    /// one. Overlays are listed in the order they opened.
    bool HandOnBackButton(const OverlayUIPlayerBase& ending, const Event<bool>& saved);
    /// Forgets the open overlays and the waiting requests.
    void Clear();
    /// For tests, which bring players of their own.
    void SetPlayerFactory(PlayerFactory factory) { m_CreatePlayer = std::move(factory); }

private:
    struct PlayerInfo {
        Ref<OverlayUIPlayerBase> m_Player;
        eOverlaySceneID m_ID{};
    };
    struct OpenRequestParam {
        eOverlaySceneID m_ID{};
        Ref<OverlayUIArgBase> m_Arg;
        Callback<> m_OnClose;
        Callback<> m_OnEnd;
    };

    static Ref<OverlayUIPlayerBase> CreatePlayer(eOverlaySceneID id);
    void Update() override;
    Ref<OverlayUIPlayerBase> FindPlayer(eOverlaySceneID id) const;
    void OpenNextRequest();
    void StepPlayers();
    void SetLoading(bool isLoading);

    std::vector<PlayerInfo> m_PlayerList;
    bool m_IsLoading = false;
    std::vector<OpenRequestParam> m_ReqParam;
    PlayerFactory m_CreatePlayer = CreatePlayer;
};
