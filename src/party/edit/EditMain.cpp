/*
 * Runs the edit scene as a set of numbered states: OnStart resets what the states share and asks
 * for STATE_INIT, and ChangeState builds the object for each number. The states get a reference to
 * the scene and keep shared things, such as the character list's screen, in its properties, so
 * these outlast a single state.
 */
#include "party/edit/EditMain.h"

#include "assets/sound/SoundManager.h"
#include "growth/EditState_Enhance.h"
#include "party/chara_list/CharaListUI.h"
#include "party/edit/EditState_CharaList.h"
#include "party/edit/EditState_EditTop.h"
#include "party/edit/EditState_Init.h"
#include "party/edit/EditState_PartyEdit.h"
#include "party/edit/EditState_ViewChange.h"
#include "system/GameSystem.h"
#include "system/scene/CommonState_Final.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "weapon/ability/EditState_Ability.h"
#include "weapon/ability/EditState_CharaListAbility.h"

FIELDS(EditMain);
ENUM(EditMain::eTopType, CharaList, EnhanceTop);
ENUM(EditMain::eCharaListType, Upgrade, LimitBreak, Evolution);
ENUM(EditMain::eEnhanceType, Status, Upgrade, LimitBreak, Evolution);

// Makes a new state object at each change, so a value that must survive the change belongs in the
// scene's properties. An id without a case gives nullptr, as STATE_CHARALIST_UPGRADE (8) does.
Ref<GameStateBase> EditMain::ChangeState(int stateID) {
    switch (stateID) {
    case STATE_INIT: return MakeRef<EditState_Init>(*this);
    case STATE_EDIT_TOP: return MakeRef<EditState_EditTop>(*this);
    case STATE_PARTY_EDIT: return MakeRef<EditState_PartyEdit>(*this);
    case STATE_SUPPORT_EDIT: return MakeRef<EditState_SupportEdit>(*this);
    case STATE_VIEWCHANGE: return MakeRef<EditState_ViewChange>(*this);
    case STATE_CHARALIST_PARTY_EDIT: return MakeRef<EditState_CharaListPartyEdit>(*this);
    case STATE_CHARALIST_SUPPORT_EDIT: return MakeRef<EditState_CharaListSupportEdit>(*this);
    case STATE_CHARALIST_VIEW: return MakeRef<EditState_CharaListView>(*this);
    case STATE_CHARALIST_VIEWCHANGE: return MakeRef<EditState_CharaListViewChange>(*this);

    case STATE_ENHANCE: return MakeRef<EditState_Enhance>(*this);
    case STATE_CHARALIST_ENHANCE: return MakeRef<EditState_CharaListEnhance>(*this);
    case STATE_ABILITY: return MakeRef<EditState_Ability>(*this);
    case STATE_CHARALIST_ABILITY: return MakeRef<EditState_CharaListAbility>(*this);

    case COMMON_STATE_FINAL: return MakeRef<CommonState_Final>(this);
    default: return nullptr;
    }
}

// The shared values are set before STATE_INIT is requested, so the first state already finds the
// defaults.
void EditMain::OnStart() {
    SetScrollValue(1);
    SetCharaListType(eCharaListType::Upgrade);
    SetEnhanceType(eEnhanceType::Status);
    SetAbilityBoardItemID(-1);
    SetNextState(STATE_INIT);
}

void EditMain::Destroy() {
    const auto game = GameSystem::Inst();
    game->BackGroundManager()->Close(UIBackGroundManager::eBackGroundOrderID::Low);
    game->SoundMng()->UnloadCueSheet(eSoundCueSheetDB::Mix);
}

// The handle to the list's screen is dropped after the base class has done its own teardown.
void EditMain::OnDestroy() {
    GameStateMain::OnDestroy();
    SetCharaListUI(nullptr);
}
