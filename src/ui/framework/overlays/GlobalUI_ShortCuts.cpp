/*
 * Carries the player from the header's shortcut buttons to another screen, and keeps the badges
 * beside them. Some shortcuts only open a window or list; the others pass through StartShortCut,
 * which stores the selection and then leaves through the back handler or, without one, through
 * LeaveByShortCut. ExecShortCut uses up that selection: HandOver writes the start parameters into
 * GameGlobalParameter and names the scene, and the scene loader goes there. Badge counts from the
 * server end up in the user data, while the button badges are set and summed by separate calls.
 */
#include "ui/framework/overlays/GlobalUI.h"

#include "data/player/UserDataManager.h"
#include "goals/OfferData.h"
#include "goals/mission/MissionManager.h"
#include "net/NetworkQueueManager.h"
#include "net/endpoints/AccountEndpoints.h"
#include "platform/ui/CanvasGroup.h"
#include "shop/ShopDefine.h"
#include "shop/ShopUtility.h"
#include "shop/store/AgeConfirmWindow.h"
#include "shop/store/StoreManager.h"
#include "shop/store/gem/GemShopPlayer.h"
#include "shop/store/stamina/StaminaShopPlayer.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/effects/SwitchFade.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/framework/overlays/header/GlobalContentRoomWindow.h"
#include "ui/framework/overlays/header/ShortCutButton.h"
#include "ui/framework/overlays/info/InfoUIArg.h"
#include "ui/widgets/marks/Badge.h"

namespace {

using eShortCutButton = GlobalUI::eShortCutButton;
using enum GlobalUI::eShortCutButton;
using eShopStartType = GameGlobalParameter::eShopStartType;

// The start type is stored before the branch, so it is set on the detour as well. Weapon with the
// evolution scene due gives ADV, with Shop handed along in its parameters; Trade, or Weapon
// without it, gives Shop directly.
eSceneID HandOverToShop(GameGlobalParameter& handOver, eShopStartType start) {
    handOver.SetShopStartType(start);
    if (start == eShopStartType::Weapon && ShopUtility::IsTransitWeaponEvolutionAdv()) {
        handOver.SetAdvParam(ShopDefine::ADV_ID_WPN_EVOLUTION, eSceneID::Shop, false);
        return eSceneID::ADV;
    }
    return eSceneID::Shop;
}

/// Tells the destination's scene where to begin, and gives that scene; none for what opens as a window.
eSceneID HandOver(GameGlobalParameter& handOver, eShortCutButton destination) {
    switch (destination) {
    case Home: handOver.SetIsHomeModeStart(true); return eSceneID::Town;
    case Quest: return eSceneID::Quest;
    case Training: return eSceneID::Training;
    case eShortCutButton::Gacha: return eSceneID::Gacha;
    case Edit:
    // The flag is written for both destinations, because a true left by an earlier Upgrade would
    // otherwise still stand when Edit is chosen.
    case Upgrade: handOver.SetIsMenuUpgradeStart(destination == Upgrade); return eSceneID::Edit;
    case ShopTrade: return HandOverToShop(handOver, eShopStartType::Trade);
    case ShopWeapon: return HandOverToShop(handOver, eShopStartType::Weapon);
    case ShopBuild: return HandOverToShop(handOver, eShopStartType::Build);
    case Market: return HandOverToShop(handOver, eShopStartType::Market);
    case Library:
    case Menu:
        // Both flags are written for both destinations, so no earlier start request survives:
        // Library leaves friend false and library true, Menu leaves both false.
        handOver.SetIsMenuFriendStart(false);
        handOver.SetIsMenuLibraryStart(destination == Library);
        return eSceneID::Menu;
    case Room: return eSceneID::Room;
    case Present: return eSceneID::Present;
    case ContentRoom: return eSceneID::ContentRoom;
    default: return eSceneID::None;
    }
}

} // namespace

// Home and Market are not in this list although HandOver knows them; Market is reached through
// OnClickMarketButtonCallBack.
const std::array<eShortCutButton, 15> GlobalUI::SHORTCUT_ALIGNMENTS{
    Quest,     Mission, Training,  eShortCutButton::Gacha,
    Edit,      Upgrade, ShopTrade, ShopWeapon,
    ShopBuild, Library, Room,      ContentRoom,
    Present,   Info,    Menu};

void GlobalUI::OnShortCutButtonCallBack(eShortCutButton shortCut) {
    const GameSystem& game = *GameSystem::Inst();
    switch (shortCut) {
    case Mission: game.MissionMng()->OpenUI(); break;
    case Info: game.OverlayUIMng()->Open(eOverlaySceneID::Info, MakeRef<InfoUIArg>()); break;
    // This only shows the list of rooms. The departure comes from OnClickContentRoomListCallBack,
    // which calls StartShortCut directly, since coming back through here would show the list
    // again.
    case ContentRoom: SetListMode(eListMode::ContentRoom); break;
    default: StartShortCut(shortCut); break;
    }
}

void GlobalUI::OnClickMarketButtonCallBack() {
    if (GameSystem::Inst()->StoreMng()->IsNeedCheckAge()) {
        // The market is entered from the callback given to the window. Without the return below,
        // the shortcut would start before the window had been answered.
        GameSystem::Inst()->GetAgeConfirmWindow()->Open(Bind(this, [this] { OnShortCutButtonCallBack(Market); }));
        return;
    }
    OnShortCutButtonCallBack(Market);
}

void GlobalUI::OnClickAddStaminaButtonCallBack() {
    StaminaShopPlayer::Inst()->Open();
}

void GlobalUI::OnClickAddGemButtonCallBack() {
    GemShopPlayer::Inst()->Open();
}

void GlobalUI::UpdateMarketUI() {
    using StoreDefine::eBadgeType;
    // The result is read as a set of bits, so New and Update can both be on, and then both icons
    // go to the fade. With neither, the empty list is still passed on.
    const int flags = ToInt(GameSystem::Inst()->StoreMng()->GetBadgeType(StoreDefine::eProductType::All));
    std::vector<Handle<CanvasGroup>> shown;
    for (const auto& [flag, icon] :
         {std::pair(eBadgeType::New, m_MarketNewIcon), {eBadgeType::Update, m_MarketUpdateIcon}}) {
        const bool isShown = (flags & ToInt(flag)) != 0;
        icon->GetNode()->SetActive(isShown);
        if (isShown) {
            shown.push_back(icon);
        }
    }
    m_MarketSwitchFade->SetTarget(shown);
}

void GlobalUI::OnClickContentRoomListCallBack(const Ref<OfferTitleData>& titleData) {
    GameGlobalParameter& handOver = *GameSystem::Inst()->GlobalParam();
    // Picking the room the player is already in does nothing. For another one the title must be
    // stored before StartShortCut, which may call the back handler at once.
    if (titleData->m_TitleType != handOver.CurrentContentRoomTitleType()) {
        handOver.SetNextContentRoomTitleType(titleData->m_TitleType);
        StartShortCut(ContentRoom);
    }
}

void GlobalUI::StartShortCut(eShortCutButton shortCut) {
    // A refused state change stores nothing, so a selection that is already waiting keeps its
    // destination.
    if (!ChangeState(eUIState::ShortCutWait)) {
        return;
    }
    m_SelectedShortCutButton = shortCut;
    // The selection is stored by now, because ExecShortCut reads it on either path. A back handler
    // is told by the true that a shortcut is the cause, and leaving is then up to it.
    if (m_OnClickBackButton.IsEmpty()) {
        StartRoutine(LeaveByShortCut());
    } else {
        m_OnClickBackButton(true);
    }
}

// After a quick opening the loading screen is in step In, so the loop waits until its Update
// reaches Overlay and the scene change starts behind the curtain. If it is already in Overlay,
// there is no wait.
Routine GlobalUI::LeaveByShortCut() {
    const Handle<LoadingUI> loading = GameSystem::Inst()->GetLoadingUI();
    loading->OpenQuickIfNotDisplay();
    while (!loading->IsComplete()) {
        co_await EndOfFrame();
    }
    ExecShortCut();
}

// False means that no shortcut was waiting and nothing was done. True means that one was used up,
// even if HandOver gave None and no scene change began; as the selection is reset, a second call
// returns false.
bool GlobalUI::ExecShortCut() {
    if (!IsSelectedShortCut()) {
        return false;
    }
    const GameSystem& game = *GameSystem::Inst();
    if (const eSceneID scene = HandOver(*game.GlobalParam(), m_SelectedShortCutButton); scene != eSceneID::None) {
        game.GetSceneLoader()->TransitSceneAsync(scene);
    }
    ResetSelectedShortCut();
    return true;
}

void GlobalUI::SetListMode(eListMode mode) {
    m_ShortCutObj->SetActive(mode == eListMode::ShortCut);
    m_ContentRoomObj->SetActive(mode == eListMode::ContentRoom);
    // Any mode but ContentRoom unloads the window, so entering the list has to set it up again,
    // callback included, before a list is applied.
    if (mode != eListMode::ContentRoom) {
        m_ContentRoomWindow->Unload();
        return;
    }
    m_ContentRoomWindow->Setup(Bind(this, &GlobalUI::OnClickContentRoomListCallBack));
    m_ContentRoomWindow->ApplyList(m_ContentRoomWindow->GetCurrentMode());
}

void GlobalUI::SetBadgeValue(eShortCutButton shortCut, int value) {
    const auto button =
        FindFirst(m_ShortCutButtonInstList, [&](const auto& b) { return b->GetShortCutTransit() == shortCut; });
    // A shortcut without a button is passed over. The total on the toggle is not touched here:
    // ApplyTotalBadge has to run after the values have been set.
    if (button && button->GetBadgeValue() != value) {
        button->SetBadgeValue(value);
    }
}

void GlobalUI::SetContentRoomBadge(int main, int sub) {
    // The button shows the sum and the window keeps the parts: 2 and 3 give a 5 on the button.
    SetBadgeValue(ContentRoom, main + sub);
    m_ContentRoomWindow->SetBadgeValue(main, sub);
}

void GlobalUI::ApplyTotalBadge() {
    int total = 0;
    for (const auto& button : m_ShortCutButtonInstList) {
        total += button->GetBadgeValue();
    }
    m_ShortCutToggleBadge->GetInst<Badge>()->Apply(total);
}

bool GlobalUI::Request_GetBadge() {
    // The request is only queued here, so the true says nothing about its outcome; the counts
    // arrive later in OnResponse_GetBadge.
    NetworkQueueManager::Request(PlayerRequest::Getbadgecount({}, Bind(this, &GlobalUI::OnResponse_GetBadge)));
    return true;
}

void GlobalUI::OnResponse_GetBadge(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Getbadgecount(wwwParam);
    // A failed or unreadable response leaves the earlier counts as they are.
    if (!response || response->resultCode != WWWTypes::ResultCode::SUCCESS) {
        return;
    }
    UserDataManager& player = *GameSystem::Inst()->UserDataMng();
    player.SetNoticeFriendCount(response->friendProposedCount);
    player.SetNoticePresentCount(response->presentCount);
    player.SetNoticeTrainingCount(response->trainingCount);
}
