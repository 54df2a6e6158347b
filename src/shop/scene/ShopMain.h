#pragma once

// The ShopMain family: ShopMainBase and ShopMain.

#include "platform/core/Property.h"
#include "shop/scene/ShopTradeTopUI.h"
#include "system/scene/GameStateMain.h"

class NPCCharaDisplayUI;

/// Holds where the next shop visit opens, across scene changes: a limited trade group or a chest chosen elsewhere,
/// or the trade area's choice handed from one state to the next.
class ShopMainBase : public GameStateMain {
    COMPONENT(ShopMainBase, GameStateMain);

public:
    using SelectData = ShopTradeTopUI::ShopTradeTopUISelectData;

    /// The next visit opens on that group's limited trades.
    static void ReserveTransitLimitTrade(int groupId);
    /// The next visit opens on that chest.
    static void ReserveTransitChest(int chestID);
    static void PushNextSceneData(Ref<SelectData> data) { m_stNextSceneData = std::move(data); }
    /// The pending choice, which is taken away.
    static Ref<SelectData> PopNextSceneData() { return std::exchange(m_stNextSceneData, nullptr); }
    static bool HasNextSceneData() { return static_cast<bool>(m_stNextSceneData); }

protected:
    /// The trade area's pending choice; none when the shop opens as it would.
    static Ref<SelectData> m_stNextSceneData;
};

/// The shop scene. Each state shows one screen of the trades, the weapon workshop, the build shop or the market; the
/// shop's guide stands beside them for the whole visit.
class ShopMain : public ShopMainBase {
    COMPONENT(ShopMain, ShopMainBase);

public:
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_SHOP_TOP = 1;
    static constexpr int STATE_SHOP_TRADE_TOP = 2;
    static constexpr int STATE_SHOP_TRADE_LIST = 3;
    static constexpr int STATE_SHOP_TRADE_SALE = 4;
    static constexpr int STATE_SHOP_CHEST = 5;
    static constexpr int STATE_SHOP_WEAPON_TOP = 10;
    static constexpr int STATE_SHOP_WEAPON_CREATE = 11;
    static constexpr int STATE_SHOP_WEAPON_UPGRADELIST = 12;
    static constexpr int STATE_SHOP_WEAPON_UPGRADE = 13;
    static constexpr int STATE_SHOP_WEAPON_SALE = 14;
    static constexpr int STATE_SHOP_WEAPON_EVOLUTION_LIST = 15;
    static constexpr int STATE_SHOP_WEAPON_EVOLUTION = 16;
    static constexpr int STATE_SHOP_WEAPON_SKILL_LVUP_LIST = 17;
    static constexpr int STATE_SHOP_WEAPON_SKILL_LVUP = 18;
    static constexpr int STATE_SHOP_BUILD_TOP = 20;
    static constexpr int STATE_SHOP_BUILD_BUY = 21;
    static constexpr int STATE_SHOP_BUILD_SALE = 22;
    static constexpr int STATE_SHOP_MARKET = 23;

    /// The trade recipes are asked for again on the next entry into the trade area.
    PROPERTY(bool, IsTradeListReset);
    /// The trade list shows the limited trades rather than the normal ones.
    PROPERTY(bool, IsLimitList);
    /// The next area screen greets the player with the guide's voice.
    PROPERTY(bool, IsRequestVocie);
    /// The managed id of the weapon chosen in a weapon list, for the weapon state after it.
    PROPERTY(int64_t, TargetWeaponMngID);
    const Handle<NPCCharaDisplayUI>& NpcUI() const { return m_NpcUI; }
    void SetNpcUI(Handle<NPCCharaDisplayUI> npcUI) { m_NpcUI = std::move(npcUI); }

    void Destroy() override;
    bool IsCompleteDestroy() override { return true; }

protected:
    Ref<GameStateBase> ChangeState(int stateID) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    /// A pending choice of the trade area turns the top menu or the trade list into the screen it names.
    Ref<GameStateBase> ChangeStateBySelection();

    /// The shop's guide, shared by every state.
    Handle<NPCCharaDisplayUI> m_NpcUI;
};
