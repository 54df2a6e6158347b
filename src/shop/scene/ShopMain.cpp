/*
 * Builds the state object for each screen of the shop and holds the choice that can redirect the
 * way there. The choice sits in a static slot, so it can be set before a ShopMain exists.
 * ChangeState looks at the slot when the top menu or the trade list is asked for, and
 * ChangeStateBySelection then picks the screen from the button stored in the choice. On the way
 * out, the final state empties the slot and Destroy lets go of the background and the sounds.
 */
#include "shop/scene/ShopMain.h"

#include "assets/sound/SoundManager.h"
#include "shop/scene/ShopState_BuildList.h"
#include "shop/scene/ShopState_BuildTop.h"
#include "shop/scene/ShopState_Chest.h"
#include "shop/scene/ShopState_Init.h"
#include "shop/scene/ShopState_Market.h"
#include "shop/scene/ShopState_Top.h"
#include "shop/scene/ShopState_TradeList.h"
#include "shop/scene/ShopState_TradeSale.h"
#include "shop/scene/ShopState_TradeTop.h"
#include "shop/scene/ShopState_WeaponTop.h"
#include "shop/workshop/ShopState_WeaponChoice.h"
#include "shop/workshop/ShopState_WeaponCreate.h"
#include "shop/workshop/ShopState_WeaponEvolution.h"
#include "shop/workshop/ShopState_WeaponSale.h"
#include "shop/workshop/ShopState_WeaponSkillLvUP.h"
#include "shop/workshop/ShopState_WeaponUpgrade.h"
#include "system/GameSystem.h"
#include "system/scene/CommonState_Final.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/widgets/guide/NPCCharaDisplayUI.h"

FIELDS(ShopMainBase);
FIELDS(ShopMain);

Ref<ShopMainBase::SelectData> ShopMainBase::m_stNextSceneData;

// There is one slot for both kinds of reservation, so a later call to either function replaces
// what an earlier one left.
void ShopMainBase::ReserveTransitLimitTrade(int groupId) {
    m_stNextSceneData = MakeRef<ShopTradeTopUI::TransitLimitTradeData>(groupId);
}

void ShopMainBase::ReserveTransitChest(int chestID) {
    m_stNextSceneData = MakeRef<ShopTradeTopUI::TransitChestData>(chestID);
}

Ref<GameStateBase> ShopMain::ChangeState(int stateID) {
    // Only these two ids are redirected. STATE_INIT passes by with the choice untouched, so a
    // reservation made before the visit is still there when the top menu is first asked for.
    if ((stateID == STATE_SHOP_TOP || stateID == STATE_SHOP_TRADE_LIST) && HasNextSceneData()) {
        return ChangeStateBySelection();
    }
    switch (stateID) {
    case STATE_INIT: return MakeRef<ShopState_Init>(*this);
    case STATE_SHOP_TOP: return MakeRef<ShopState_Top>(*this);
    case STATE_SHOP_TRADE_TOP: return MakeRef<ShopState_TradeTop>(*this);
    case STATE_SHOP_TRADE_LIST: return MakeRef<ShopState_TradeList>(*this);
    case STATE_SHOP_TRADE_SALE: return MakeRef<ShopState_TradeSale>(*this);
    case STATE_SHOP_CHEST: return MakeRef<ShopState_Chest>(*this);
    case STATE_SHOP_WEAPON_TOP: return MakeRef<ShopState_WeaponTop>(*this);
    case STATE_SHOP_WEAPON_CREATE: return MakeRef<ShopState_WeaponCreate>(*this);
    case STATE_SHOP_WEAPON_UPGRADELIST: return MakeRef<ShopState_WeaponUpgradeList>(*this);
    case STATE_SHOP_WEAPON_EVOLUTION_LIST: return MakeRef<ShopState_WeaponEvolutionList>(*this);
    case STATE_SHOP_WEAPON_SKILL_LVUP_LIST: return MakeRef<ShopState_WeaponSkillLvUPList>(*this);
    case STATE_SHOP_WEAPON_UPGRADE: return MakeRef<ShopState_WeaponUpgrade>(*this);
    case STATE_SHOP_WEAPON_SALE: return MakeRef<ShopState_WeaponSale>(*this);
    case STATE_SHOP_WEAPON_EVOLUTION: return MakeRef<ShopState_WeaponEvolution>(*this);
    case STATE_SHOP_WEAPON_SKILL_LVUP: return MakeRef<ShopState_WeaponSkillLvUP>(*this);
    case STATE_SHOP_BUILD_TOP: return MakeRef<ShopState_BuildTop>(*this);
    case STATE_SHOP_BUILD_BUY: return MakeRef<ShopState_BuildBuy>(*this);
    case STATE_SHOP_BUILD_SALE: return MakeRef<ShopState_BuildSale>(*this);
    case STATE_SHOP_MARKET: return MakeRef<ShopState_Market>(*this);
    case COMMON_STATE_FINAL:
        // A choice never outlives a scene change made by the shop.
        PopNextSceneData();
        return MakeRef<CommonState_Final>(this);
    default: return nullptr;
    }
}

// Must be called with a choice pending, as ChangeState checks, because the popped reference is
// used without a test. Popping first means that the sale and the fallback to the top menu leave
// nothing behind to redirect a later change; the branches whose screen still needs the choice push
// it back.
Ref<GameStateBase> ShopMain::ChangeStateBySelection() {
    const Ref<SelectData> selection = PopNextSceneData();
    switch (selection->GetClickedMainButton()) {
    case ShopTradeTopUI::eMainButton::Trade:
    case ShopTradeTopUI::eMainButton::Limit:
        // Written for both buttons, so a normal trade choice also clears the flag that an earlier
        // limited one set.
        SetIsLimitList(selection->GetClickedMainButton() == ShopTradeTopUI::eMainButton::Limit);
        // Left for the trade list, which reads its group from it.
        PushNextSceneData(selection);
        return MakeRef<ShopState_TradeList>(*this);
    case ShopTradeTopUI::eMainButton::Sale: return MakeRef<ShopState_TradeSale>(*this);
    case ShopTradeTopUI::eMainButton::Chest: PushNextSceneData(selection); return MakeRef<ShopState_Chest>(*this);
    default: return MakeRef<ShopState_Top>(*this);
    }
}

void ShopMain::OnStart() {
    SetNextState(STATE_INIT);
}

void ShopMain::Destroy() {
    const auto game = GameSystem::Inst();
    // ShopListScreen fills this low layer when it opens and does not close it when it ends, so it
    // is closed here with the scene.
    game->BackGroundManager()->Close(UIBackGroundManager::eBackGroundOrderID::Low);
    game->SoundMng()->UnloadCueSheet(eSoundCueSheetDB::Shop);
}

void ShopMain::OnDestroy() {
    GameStateMain::OnDestroy();
    m_NpcUI = nullptr;
}
