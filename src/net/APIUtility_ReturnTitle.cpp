/*
 * Takes the game from any point of a session back to the title. ReturnTitle runs the steps in
 * order: global parameters, loaded resources, managers, the global interface, the windows that
 * have their own singletons, and last the defaults for sound versions, time scale and frame rate.
 * The managers come from a shared list in which each is marked with how it takes part, so one
 * added there is covered without a change here. The scene change comes at the very end, when
 * everything else has been reset.
 */
#include "net/APIUtility.h"

#include "assets/sound/MediaFileInstaller.h"
#include "assets/sound/SoundManager.h"
#include "assets/sound/SoundVersionDictionary.h"
#include "assets/sound/VoiceController.h"
#include "assets/sprites/SpriteManager.h"
#include "character/detail/CharaDetailPlayer.h"
#include "character/runtime/CharacterManager.h"
#include "character/runtime/CharacterResourceManager.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "engine/effects/EffectManager.h"
#include "gacha/Gacha.h"
#include "goals/AchievementManager.h"
#include "goals/OfferManager.h"
#include "goals/PresentManager.h"
#include "goals/mission/MissionManager.h"
#include "growth/EnhanceManager.h"
#include "party/EditManager.h"
#include "party/SupportEditPlayer.h"
#include "party/friends/FriendManager.h"
#include "platform/device/Device.h"
#include "quest/model/QuestManager.h"
#include "room/RoomObjListBackupParam.h"
#include "room/RoomObjectResourceManager.h"
#include "shop/Chest.h"
#include "shop/ShopManager.h"
#include "shop/store/AgeConfirmWindow.h"
#include "shop/store/StoreManager.h"
#include "shop/store/gem/GemShopPlayer.h"
#include "shop/store/stamina/StaminaShopPlayer.h"
#include "system/FadeManager.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/Unlock.h"
#include "system/scene/SceneLoader.h"
#include "system/session/LoginManager.h"
#include "system/tutorial/TutorialMessage.h"
#include "system/tutorial/TutorialTipsUI.h"
#include "town/TownResourceManager.h"
#include "training/TrainingManager.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/ConnectingUI.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/framework/overlays/reward/RewardPlayer.h"
#include "ui/framework/overlays/web/WebViewWindow.h"
#include "ui/widgets/filter/UISettings.h"
#include "weapon/AbilityManager.h"
#include "weapon/WeaponListPlayer.h"

// Whatever keeps the state of a session, or shows above the scenes, is reset here.

namespace {

/// What is alive goes before what it is made of: characters, their resources, those of the town and the rooms,
/// effects, sprites, sounds.
void ReleaseResources(GameSystem& game) {
    game.CharaMng()->DestroyCharaAll();
    game.CharaResMng()->UnloadAll(true);
    game.TownResMng()->UnloadAllResources();
    game.RoomResMng()->UnloadAllResources();
    game.EffectMng()->ForceResetOnReturnTitle();
    game.SpriteMng()->ForceResetOnReturnTitle();
    game.SoundMng()->ForceResetOnReturnTitle();
}

// The suffix of these three templates is the word in the last column of the manager list;
// ResetManagers pastes it onto the name to pick one of them.
template <class Manager>
void OnReturnTitle_Reset(Manager& manager) {
    manager.ForceResetOnReturnTitle();
}
// Does nothing and, unlike Keep, checks nothing, so a manager that has ForceResetOnReturnTitle may
// carry this mark when another step takes care of it.
template <class Manager>
void OnReturnTitle_Step(Manager&) {}
template <class Manager>
void OnReturnTitle_Keep(Manager&) {
    // For a class that is only forward declared, the requires expression below would simply be
    // false and the check would pass unnoticed. Taking the size of an incomplete type stops the
    // build instead.
    static_assert(sizeof(Manager) > 0, "include the manager's header");
    static_assert(
        !requires(Manager & kept) { kept.ForceResetOnReturnTitle(); },
        "a manager that has a reset for the return to the title is marked Reset");
}

/// Every manager of the list that is marked Reset, in the list's order. The resets do not reach into one another, so
/// the order in which the managers are made serves as theirs.
void ResetManagers(GameSystem& game) {
// A row with getter G and the mark Reset expands to OnReturnTitle_Reset(*game.G()). A mark without
// a matching template does not compile, so a new manager cannot be listed without deciding what
// happens to it here. The getter's result is dereferenced, so each listed manager must exist by
// now.
#define MANAGER(Class, member, Getter, onReturnTitle) OnReturnTitle_##onReturnTitle(*game.Getter());
#include "system/GameManagerList.inc"
#undef MANAGER
}

/// Behind a white fade: the header, the indicator, the loading screen, the tutorial's windows, the backgrounds and the
/// input block.
void CloseGlobalInterface(GameSystem& game) {
    game.FadeMng()->SetColor(Color::White());
    game.FadeMng()->CancelFade(1);
    // Only the header is allowed to be absent; the other overlays are used without a test and must
    // exist. Its display updates and gem button are switched on again so that a screen which
    // turned them off does not affect the next session.
    if (const auto& header = game.GetGlobalUI()) {
        header->Close();
        header->ResetSelectedShortCut();
        header->SetEnableUpdateDisp(true);
        header->SetActiveGemAddButton(true);
    }
    game.ConnectingIcon()->Close();
    game.GetLoadingUI()->Abort();
    game.BackGroundManager()->Clear();
    game.GetTutorialTipsUI()->Abort();
    game.GetTutorialMessage()->Clear();
    game.InputBlock()->Clear();
}

// Puts app-wide settings back, so that a changed time scale or frame rate, or a screen kept awake,
// does not carry over to the title.
void RestoreDefaults(GameSystem& game) {
    Device::Services().SetKeepAwake(false);
    game.GetSoundVersionDictionary()->Clear();
    game.GetRoomObjListBackupParam()->Clear();
    Time::SetScale(1);
    World::SetTargetFrameRate(GameDefine::APP_TARGET_FRAMERATE);
}

} // namespace

// With false everything is still reset, but moving to the title scene is left to the caller.
void APIUtility::ReturnTitle(bool isForceTransitTitleScene) {
    GameSystem& game = *GameSystem::Inst();
    game.GlobalParam()->Reset();
    ReleaseResources(game);
    ResetManagers(game);
    CloseGlobalInterface(game);
    // Must follow the Reset of the same object above, which could otherwise wipe the request.
    game.GlobalParam()->SetIsRequestedReturnTitle(true);
    // These windows are reached through their own Inst() and not through a getter of GameSystem,
    // so the manager list cannot cover them. Another window of this kind needs its own line here.
    GemShopPlayer::Inst()->ForceHide();
    StaminaShopPlayer::Inst()->ForceHide();
    WeaponListPlayer::Inst()->ForceHide();
    SupportEditPlayer::Inst()->ForceHide();
    RewardPlayer::Inst()->ForceHide();
    // Hiding deals with the window itself; the reservation is cleared separately so that a reward
    // still waiting does not open over the title.
    RewardPlayer::Inst()->SetReserveOpen(false);
    CharaDetailPlayer::Inst()->ForceHide();
    game.OverlayUIMng()->Clear();
    game.WebView()->Hide();
    game.GetAgeConfirmWindow()->ForceHide();
    RestoreDefaults(game);
    if (isForceTransitTitleScene) {
        game.GetSceneLoader()->ForceTransitTitleScene();
    }
}
