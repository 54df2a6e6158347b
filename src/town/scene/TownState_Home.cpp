/*
 * Runs the home mode as a step machine: OnStateUpdate calls the handler of the current step, and
 * the handlers or the callbacks they hand out set the next one. The path goes through the login
 * bonus, the gacha movies and the banners to the home screen, then through pop-ups chosen one at a
 * time in HomeSwitch, and ends in HomeMain, which picks the next state or scene once the menu has
 * ended. Members such as m_IsLoginBonusCall and m_IsQuestRestart are set in one step and read in a
 * later one, so the order of the steps has to hold.
 */
#include "town/scene/TownState_Home.h"

#include "assets/sound/SoundManager.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "character/tables/eTitleTypeConverter.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/TutorialIds.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "goals/OfferManager.h"
#include "goals/loginbonus/LoginBonusPages.h"
#include "goals/loginbonus/LoginBonusUI.h"
#include "goals/mission/MissionManager.h"
#include "goals/mission/MissionPakage.h"
#include "net/convert/InformationData.h"
#include "platform/core/Strings.h"
#include "platform/scene/World.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "shop/store/StoreManager.h"
#include "shop/store/gem/GemShopPlayer.h"
#include "system/GameGlobalParameter.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "system/NotificationController.h"
#include "system/TutorialManager.h"
#include "system/Unlock.h"
#include "system/advertise/AdvertiseMovePlayer.h"
#include "system/scene/SceneLoader.h"
#include "system/session/LoginManager.h"
#include "system/tutorial/TutorialMessage.h"
#include "town/home/HomeUI.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/framework/overlays/info/EventBannerLoader.h"
#include "ui/framework/overlays/info/InfoBanner.h"
#include "ui/framework/overlays/info/InfoBannerLoader.h"
#include "ui/framework/overlays/info/InfoUIArg.h"
#include "ui/widgets/text/ScrollTextUIGroup.h"

ENUM(TownState_Home::eStep, None, First, LoginBonusCheck, LoginBonusCheckWait, LoginBonusLoadWait, LoginBonusPlayIn,
     LoginBonusWait, UnloadLoginBonusSceneWait_0, UnloadLoginBonusSceneWait_1, GachaAdvertiseCheck, GachaAdvertisePlay,
     GachaAdvertisePlay2, GachaAdvertiseWait, GachaAdvertiseEnd, InfoBannerRequest, InfoBannerRequestWait,
     InfoBannerLoadWait, EventBannerRequest, EventBannerRequestWait, HomePlayIn, WaitLoadOpen, HomeSwitch,
     HomeSwitchWait, InfoWait, Unlock, RemindPremium, RemindPremiumWait, RemindPremiumShown, RemindPremiumShownWait,
     HomeMain);

int TownState_Home::OnStateUpdate() {
    switch (m_Step) {
    case eStep::First: First(); break;
    case eStep::LoginBonusCheck:
        // The step is set before the request goes out, so an answer that came back at once would
        // not have its own step overwritten. InfoBannerRequest and RemindPremiumShown keep the
        // same order.
        m_Step = eStep::LoginBonusCheckWait;
        GameSystem::Inst()->GetLoginManager()->Request_LoginBonus(Bind(this, &TownState_Home::OnResponseLoginBonus),
                                                                  false);
        break;
    case eStep::LoginBonusLoadWait: LoginBonusLoadWait(); break;
    case eStep::LoginBonusPlayIn:
        // Tried again on the next update until the bonus screen's component can be found.
        if (SetupAndPlayLoginBonus()) {
            m_Step = eStep::LoginBonusWait;
        }
        break;
    case eStep::LoginBonusWait: LoginBonusWait(); break;
    case eStep::UnloadLoginBonusSceneWait_0:
        // The bonus screen is unloaded once the loading screen opened by LoginBonusWait reports
        // complete, so the player does not see it vanish.
        if (GameSystem::Inst()->GetLoadingUI()->IsComplete()) {
            SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
            m_Step = eStep::UnloadLoginBonusSceneWait_1;
        }
        break;
    case eStep::UnloadLoginBonusSceneWait_1:
        if (SceneLoader::Inst()->IsCompleteUnloadChildScene(m_ChildSceneID)) {
            m_LoginBonusUI = nullptr;
            m_Step = eStep::GachaAdvertiseCheck;
        }
        break;
    case eStep::GachaAdvertiseCheck: GachaAdvertiseCheck(); break;
    case eStep::GachaAdvertisePlay: GachaAdvertisePlay(); break;
    case eStep::GachaAdvertisePlay2:
        GameSystem::Inst()->GetLoadingUI()->Close();
        m_Step = eStep::GachaAdvertiseWait;
        break;
    case eStep::GachaAdvertiseEnd: GachaAdvertiseEnd(); break;
    case eStep::InfoBannerRequest: InfoBannerRequest(); break;
    case eStep::InfoBannerLoadWait: InfoBannerLoadWait(); break;
    case eStep::EventBannerRequest: m_Step = eStep::EventBannerRequestWait; break;
    case eStep::EventBannerRequestWait: EventBannerRequestWait(); break;
    case eStep::HomePlayIn: HomePlayIn(); break;
    case eStep::WaitLoadOpen:
        if (GameSystem::Inst()->GetLoadingUI()->IsComplete()) {
            m_Step = eStep::HomeSwitch;
        }
        break;
    case eStep::HomeSwitch: HomeSwitch(); break;
    case eStep::InfoWait:
        if (!GameSystem::Inst()->OverlayUIMng()->IsOpen(eOverlaySceneID::Info)) {
            StartUnlock();
        }
        break;
    case eStep::Unlock: UnlockWait(); break;
    case eStep::RemindPremium:
        OpenRemindPremium();
        m_Step = eStep::RemindPremiumWait;
        break;
    case eStep::RemindPremiumWait: RemindPremiumWait(); break;
    case eStep::RemindPremiumShown: RemindPremiumShown(); break;
    case eStep::HomeMain: HomeMain(); break;
    // Steps such as LoginBonusCheckWait, GachaAdvertiseWait, InfoBannerRequestWait, HomeSwitchWait
    // and RemindPremiumShownWait have no case and land here. Nothing is polled for them; the state
    // rests until a callback sets the next step.
    default: break;
    }
    return m_NextState;
}

// The guide is closed here too, because it turns the header's input off and keeps its message
// open; without this both could outlast the home mode.
void TownState_Home::OnDispose() {
    m_LoginBonusUI = nullptr;
    CloseBeginnersMissionTutorial();
}

// Whether the login bonus is due is noted once and used twice: here to choose the first branch,
// and in HomeSwitch to decide on the window with the total.
void TownState_Home::First() {
    GameSystem& game = *GameSystem::Inst();
    m_IsLoginBonusCall = game.GetLoginManager()->IsLoginBonusCall();
    m_ContentRoomNoticeList = game.OfferMng()->GetUnlockNoticeTitleTypes();
    m_Step = m_IsLoginBonusCall ? eStep::LoginBonusCheck : eStep::GachaAdvertiseCheck;
}

// The login bonus

void TownState_Home::OnResponseLoginBonus() {
    GameSystem::Inst()->StoreMng()->Request_InitializeProducts(Bind(this, &TownState_Home::OnResponseStoreGetAll),
                                                               false, false);
}

// Builds the reminder list before it looks at the login bonus, so the list is ready whichever way
// the step goes. The old list is replaced as a whole, even by an empty one, so reminders from an
// earlier call do not linger.
void TownState_Home::OnResponseStoreGetAll() {
    GameSystem& game = *GameSystem::Inst();
    std::vector<Ref<StoreManager::Product>> passes;
    for (const Ref<StoreManager::Product>& product : game.StoreMng()->GetProducts()) {
        if (product->m_Premium) {
            passes.push_back(product);
        }
    }
    // Sorted by pass type, then by ID: (1, 5), (0, 9), (1, 2) becomes (0, 9), (1, 2), (1, 5). The
    // reminder window lists the passes in this order.
    std::ranges::stable_sort(passes, [](const auto& a, const auto& b) {
        return std::pair(ToInt(a->m_Premium->m_PassType), a->m_Premium->m_ID) <
               std::pair(ToInt(b->m_Premium->m_PassType), b->m_Premium->m_ID);
    });
    std::vector<GameGlobalParameter::RemindPremium> reminders;
    for (const auto& pass : passes) {
        const StoreManager::PremiumData& premium = *pass->m_Premium;
        if (premium.m_RemindType != StoreDefine::eRemindType::None) {
            reminders.push_back({premium.m_ID, premium.m_RemindType, premium.m_Name, premium.m_ExpirationDate});
        }
    }
    game.GlobalParam()->SetRemindPremiumList(std::move(reminders));

    const LoginManager& login = *game.GetLoginManager();
    if (login.IsAvailableLoginBonus() && (login.GetLoginBonusNormal() || !login.GetLoginBonusEvents().empty())) {
        // The header stays closed during the bonus screen; GachaAdvertiseEnd or, at the latest,
        // HomePlayIn opens it again.
        game.GetGlobalUI()->Close();
        game.GlobalParam()->SetRefreshBadgeTimeSec(0);
        SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID, true);
        m_Step = eStep::LoginBonusLoadWait;
    } else {
        m_Step = eStep::GachaAdvertiseCheck;
    }
}

void TownState_Home::LoginBonusLoadWait() {
    if (!SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID)) {
        return;
    }
    SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
    GameSystem::Inst()->GetLoadingUI()->Close();
    m_Step = eStep::LoginBonusPlayIn;
}

bool TownState_Home::SetupAndPlayLoginBonus() {
    m_LoginBonusUI = UIUtility::GetMenuComponent<LoginBonusUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_LoginBonusUI) {
        return false;
    }
    const LoginManager& login = *GameSystem::Inst()->GetLoginManager();
    // Plain pointers to bonuses that the login manager's list refers to. They own nothing, so they
    // must not be used once those bonuses are gone.
    std::vector<const LoginBonus*> events;
    for (const Ref<LoginBonus>& bonus : login.GetLoginBonusEvents()) {
        events.push_back(bonus.Get());
    }
    m_LoginBonusUI->Setup(LoginBonusPages::Make(login.GetLoginBonusNormal().Get(), events));
    m_LoginBonusUI->PlayIn();
    m_Owner.ReleaseInputBlock();
    return true;
}

void TownState_Home::LoginBonusWait() {
    if (m_LoginBonusUI && !m_LoginBonusUI->IsMenuEnd()) {
        return;
    }
    GameSystem::Inst()->GetLoadingUI()->Open(LoadingUI::eDisplayMode::Default, eTipsCategory::None);
    m_Step = eStep::UnloadLoginBonusSceneWait_0;
}

// The gacha's advertisements

void TownState_Home::GachaAdvertiseCheck() {
    GameSystem& game = *GameSystem::Inst();
    const Handle<AdvertiseMovePlayer>& player = m_Owner.advertiseMoviePlayer();
    // This step runs before a movie and again after it. Entries are dropped from the head until
    // one is within its time, so the head is what GachaAdvertisePlay shows and GachaAdvertiseEnd
    // removes. Once the notices have been fetched, or without a player, no movie is shown and the
    // step goes on to the banners.
    if (game.GetUnplayedGachaAdvertiseNum() > 0 && !m_Owner.IsDoneInfoAPI() && player) {
        const int64_t now = game.ServerTime().Ticks();
        while (game.GetUnplayedGachaAdvertiseNum() > 0) {
            const Ref<GameSystem::UnplayedGachaAdvertise> head = game.GetUnplayedGachaAdvertiseAt(0);
            // The start belongs to the window and the end does not: for a window from 100 to 200,
            // the movie plays at 100 and at 199 and is dropped at 200.
            if (head->m_StartAt_Tick <= now && now < head->m_EndAt_Tick) {
                break;
            }
            game.RemoveUnplayedGachaAdvertise(0);
        }
        if (game.GetUnplayedGachaAdvertiseNum() > 0) {
            player->GetNode()->SetActive(true);
            // A movie without a name could never get ready and would hold the home for ever: it is dropped as one
            // whose window has passed.
            if (!player->Setup(game.GetUnplayedGachaAdvertiseAt(0)->m_MovieName, false)) {
                player->GetNode()->SetActive(false);
                game.RemoveUnplayedGachaAdvertise(0);
                // The step is unchanged, so the next update tries the entry that is now at the
                // head.
                return;
            }
            game.GetGlobalUI()->Close();
            m_Step = eStep::GachaAdvertisePlay;
            return;
        }
    }
    ResumeAdvertiseBGM();
    m_Step = eStep::InfoBannerRequest;
}

void TownState_Home::GachaAdvertisePlay() {
    AdvertiseMovePlayer& player = *m_Owner.advertiseMoviePlayer();
    if (!player.IsDonePrepare()) {
        return;
    }
    player.SetPlayEndCallback(Bind(this, &TownState_Home::OnEndAdvertiseMovie));
    player.EnableRender(true);
    player.Play();
    // Music is suspended for the first movie of a run alone. With two movies in a row the flag
    // stays true between them, so the one suspend is matched by the one resume in
    // ResumeAdvertiseBGM.
    if (!m_IsGachaAdvertiseBGMSuspend) {
        GameSystem::Inst()->SoundMng()->SuspendBGM();
    }
    m_IsGachaAdvertiseBGMSuspend = true;
    m_Step = eStep::GachaAdvertisePlay2;
}

void TownState_Home::OnEndAdvertiseMovie() {
    GameSystem::Inst()->GetLoadingUI()->Open(LoadingUI::eDisplayMode::Default, eTipsCategory::None);
    m_Step = eStep::GachaAdvertiseEnd;
}

// Waits for the loading screen that OnEndAdvertiseMovie opened, so the player is stopped and
// hidden behind it. The entry has to be removed before the step goes back to the check, or the
// same movie could play again.
void TownState_Home::GachaAdvertiseEnd() {
    GameSystem& game = *GameSystem::Inst();
    if (!game.GetLoadingUI()->IsComplete()) {
        return;
    }
    game.GetGlobalUI()->Open();
    if (const Ref<GameSystem::UnplayedGachaAdvertise> head = game.GetUnplayedGachaAdvertiseAt(0)) {
        std::vector<int>& played = LocalSaveData::Inst()->playedGachaAdvertiseList();
        if (!Contains(played, head->m_ID)) {
            played.push_back(head->m_ID);
        }
        LocalSaveData::Inst()->Save();
        game.RemoveUnplayedGachaAdvertise(0);
    }
    AdvertiseMovePlayer& player = *m_Owner.advertiseMoviePlayer();
    player.ForceStop();
    player.EnableRender(false);
    player.GetNode()->SetActive(false);
    m_Step = eStep::GachaAdvertiseCheck;
}

void TownState_Home::ResumeAdvertiseBGM() {
    if (std::exchange(m_IsGachaAdvertiseBGMSuspend, false)) {
        GameSystem::Inst()->SoundMng()->ResumeBGM();
    }
}

void TownState_Home::InfoBannerRequest() {
    // The flag lives on the scene, not on this state, so coming back to the home from the town
    // mode skips both banner waits.
    if (m_Owner.IsDoneInfoAPI()) {
        m_Step = eStep::HomePlayIn;
        return;
    }
    m_Step = eStep::InfoBannerRequestWait;
    m_Owner.GetHomeUI()->GetInfoBanner()->RequestGetAndPrepare(Bind(this, &TownState_Home::OnResponseInfo));
}

void TownState_Home::OnResponseInfo() {
    m_Owner.SetIsDoneInfoAPI(true);
    m_Step = eStep::InfoBannerLoadWait;
}

void TownState_Home::InfoBannerLoadWait() {
    const Ref<InfoBannerLoader>& loader = m_Owner.GetHomeUI()->GetInfoBanner()->GetBannerLoader();
    if (loader) {
        // The preparation is driven from here, once per update, until the normal banners are
        // ready. Without a loader the step goes on at once.
        loader->UpdatePrepare();
        if (!loader->IsDonePrepare(eInformationBannerType::Normal)) {
            return;
        }
    }
    m_Step = eStep::EventBannerRequest;
}

void TownState_Home::EventBannerRequestWait() {
    EventBannerLoader& banners = *GameSystem::Inst()->EventBannerLoad();
    if (!banners.IsDonePrepare()) {
        banners.UpdatePrepare();
        return;
    }
    m_Step = eStep::HomePlayIn;
}

void TownState_Home::HomePlayIn() {
    GameSystem& game = *GameSystem::Inst();
    if (game.GetLoadingUI()->IsOverlay()) {
        game.GetLoadingUI()->Close();
    }
    m_Owner.StartMode(TownMain::eMode::Home);
    game.GetGlobalUI()->Open();
    game.GetGlobalUI()->SetBackButtonCallBack(Bind(this, &TownState_Home::OnClickBackButton));
    m_Owner.SetTransitCallBack(Bind(this, &TownState_Home::OnTransitCallBack));
    // Input is blocked while the screen comes in and released at the start of HomeSwitch, so the
    // player cannot press a button ahead of the pop-ups that are due.
    game.InputBlock()->SetBlockObj(m_Owner.GetNode(), true);
    m_Step = eStep::WaitLoadOpen;
}

// The pop-ups after the screen is in: each handler sets HomeSwitch again, so the next that is due shows.

void TownState_Home::HomeSwitch() {
    m_Owner.ReleaseInputBlock();
    // The step rests here while a window is open. A branch that opens no window has to set another
    // step itself, as OpenInfo does through StartUnlock.
    m_Step = eStep::HomeSwitchWait;
    GameSystem& game = *GameSystem::Inst();
    TutorialManager& tutorial = *game.TutorialMng();
    // The end of the prologue comes first and alone: the tips window, then the request that
    // finishes the tutorial, then HomeSwitch again. Push registration waits for that answer here,
    // while on the ordinary path it runs at once.
    if (tutorial.GetTutoarialSeq() == eTutorialSeq::ADVPrologueEndPlayed) {
        tutorial.OpenTipsWindow(eTutorialTipsListDB::TUTORIAL_FINISH, Bind(this, [this] {
                                    GameSystem::Inst()->TutorialMng()->Request_TutorialFinish(Bind(this, [this] {
                                        RegisterPushNotification();
                                        m_Step = eStep::HomeSwitch;
                                    }));
                                }));
        return;
    }
    RegisterPushNotification();
    QuestManager& quests = *game.QuestMng();
    if (!quests.IsExistSaveResponse()) {
        quests.ResetOnQuestLogSet();
    }
    const LoginManager& login = *game.GetLoginManager();
    // One pop-up per pass, in this order of rank. A branch that comes back to HomeSwitch needs its
    // own condition cleared, or it would open again without end: the total window clears
    // m_IsLoginBonusCall, the notice window empties its list, and the reward window resets the
    // points and the presents.
    if (m_IsLoginBonusCall && login.GetLoginBonusTotal()) {
        OpenLoginBonusTotal();
    } else if (!m_ContentRoomNoticeList.empty()) {
        OpenContentRoomNoticeWindow();
    } else if (!tutorial.IsOccurredTips(eTutorialTipsListDB::ContentRoom_001)) {
        tutorial.OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::ContentRoom_001,
                                             Bind(this, [this] { m_Step = eStep::HomeSwitch; }));
    } else if (login.IsAvailableAcquiredSupportMRLPoint() || !login.GetLoginPremiumPresents().empty()) {
        OpenLoginReward();
    } else if (quests.IsExistSaveResponse()) {
        RestartQuestFlow();
    } else {
        OpenInfo();
    }
}

void TownState_Home::RegisterPushNotification() {
    GameSystem::Inst()->RegisterPushNotificationService(
        Unowned([] { GameSystem::Inst()->NotificationCtrl()->LocalPush_StaminaFull(); }));
}

void TownState_Home::OpenLoginBonusTotal() {
    const Ref<LoginBonusTotal>& total = GameSystem::Inst()->GetLoginManager()->GetLoginBonusTotal();
    m_Owner.GetHomeUI()->OpenTotalLogin(LoginBonusPages::MakeTotal(*total),
                                        Bind(this, [this] { m_Step = eStep::HomeSwitch; }));
    m_IsLoginBonusCall = false;
    m_Step = eStep::HomeSwitchWait;
}

void TownState_Home::OpenContentRoomNoticeWindow() {
    if (m_ContentRoomNoticeList.empty()) {
        m_Step = eStep::HomeSwitch;
        return;
    }
    eTitleTypeConverter titles;
    titles.Setup();
    std::string names;
    for (const eTitleType title : eTitleTypeConverter::Sort(m_ContentRoomNoticeList, true)) {
        names += (names.empty() ? "" : "\n") + titles.ConvertFromTitleTypeToTitleName(title);
    }
    const DatabaseManager& db = DatabaseManager::Current();
    const Handle<HomeUI>& home = m_Owner.GetHomeUI();
    ScrollTextUIGroup& window = *home->GetScrollTextUIGroup();
    window.SetText(db.GetTextCommon(eText_CommonDB::ContentRoomUnlockWindowTitle),
                   db.GetTextCommon(eText_CommonDB::ContentRoomUnlockWindowMessage), names);
    window.ClearButtons();
    window.SetButtonParam(0, db.GetTextCommon(eText_CommonDB::CommonClose));
    home->OpenScrollTextGroup(Bind(this, &TownState_Home::OnCloseNoticeWindow));
    m_Step = eStep::HomeSwitchWait;
}

void TownState_Home::OnCloseNoticeWindow(int button) {
    // The list is handed to the request before it is cleared, and the way back to HomeSwitch waits
    // for the request's callback. By then the list is empty and the next pop-up has its turn.
    GameSystem::Inst()->OfferMng()->Request_SetShown(m_ContentRoomNoticeList,
                                                     Bind(this, [this] { m_Step = eStep::HomeSwitch; }), true);
    m_ContentRoomNoticeList.clear();
}

// Joins two independent parts into one text: the support points followed by a blank line, and a
// block per pass with its name and a line for each reward set. Either part may be missing, as
// HomeSwitch comes here when at least one is there.
void TownState_Home::OpenLoginReward() {
    LoginManager& login = *GameSystem::Inst()->GetLoginManager();
    const DatabaseManager& db = DatabaseManager::Current();
    std::string body;
    if (login.IsAvailableAcquiredSupportMRLPoint()) {
        body += db.GetTextMessage(eText_MessageDB::LoginRewardMessage_Support,
                                  UIUtility::MPValueToString(login.AcquiredSupportMRLPoint(), true));
        body += "\n\n";
    }
    bool first = true;
    for (const LoginPremiumPresent& present : login.GetLoginPremiumPresents()) {
        if (!std::exchange(first, false)) {
            body += "\n";
        }
        // Line breaks inside a pass name become spaces, so the name does not break up the layout
        // of the list.
        body +=
            db.GetTextMessage(eText_MessageDB::LoginRewardMessage_Premium, Strings::Replace(present.m_Name, "\n", " "));
        body += "\n";
        for (const RewardSet& reward : present.m_RewardSets) {
            body += UIUtility::GetRewardSetText(reward) + "\n";
        }
    }
    const Handle<HomeUI>& home = m_Owner.GetHomeUI();
    ScrollTextUIGroup& window = *home->GetScrollTextUIGroup();
    // The passes' names are the server's, as the login's answer gives them.
    window.SetText(db.GetTextMessage(eText_MessageDB::LoginRewardTitle),
                   db.GetTextMessage(eText_MessageDB::LoginRewardMessage), body,
                   !login.GetLoginPremiumPresents().empty());
    window.ClearButtons();
    window.SetButtonParam(0, db.GetTextCommon(eText_CommonDB::CommonOK));
    home->OpenScrollTextGroup(Bind(this, &TownState_Home::OnConfirmeLoginReward));
    // Reset once the text and the last argument of SetText have been built from them. Done
    // earlier, the window would lack its content; left out, HomeSwitch would open it again.
    login.ResetAcquiredSupportMRLPoint();
    login.ResetLoginPremiumPresents();
    m_Step = eStep::HomeSwitchWait;
}

// The quest that was cut off

void TownState_Home::RestartQuestFlow() {
    // The step stays at HomeSwitchWait during the questions that follow, and the answers move
    // things on. OnConfirmQuestDelete comes back here when the player backs out of deleting.
    GameSystem::Inst()->CmnMsgWindow()->Open(
        CommonMessageWindow::eType::YES_NO, eText_MessageDB::QuestRestartConfirmTitle,
        eText_MessageDB::QuestRestartConfirmMessage, Bind(this, &TownState_Home::OnConfirmQuestRestart));
}

void TownState_Home::OnConfirmQuestRestart(int answer) {
    GameSystem& game = *GameSystem::Inst();
    // No does not delete at once but asks a second question, and no to that one returns to the
    // first. The player gets past the two questions by restarting the quest or by confirming the
    // deletion.
    if (answer != CommonMessageWindow::ANSWER_YES) {
        game.CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, eText_MessageDB::QuestRestartDeleteTitle,
                                  eText_MessageDB::QuestRestartDeleteMessage,
                                  Bind(this, &TownState_Home::OnConfirmQuestDelete));
        return;
    }
    QuestManager& quests = *game.QuestMng();
    const int questID = BattleUtility::GetQuestIDFromSaveResponse(quests.SaveResponse);
    // The saved quest may not be among the known quests. There is nothing to restart then, and the
    // save is deleted after the player closes the window.
    if (!quests.GetQuestData(questID)) {
        game.CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, eText_MessageDB::QuestRestartFailedTitle,
                                  eText_MessageDB::QuestRestartFailedMessage,
                                  Bind(this, &TownState_Home::OnContinueRestartFailed));
        return;
    }
    if (const Ref<EventGroupData> group = quests.GetEventGroupDataFromQuestID(questID)) {
        // A quest in an event group may need its point event fetched first. If the request goes
        // out, its callback continues the restart; with no group, an ID of -1 or a request that
        // returns false, the restart continues directly. OnResponse_PointEventGet comes next
        // either way.
        const int64_t pointEventID = QuestUtility::GetPointEventID(group->m_EventType);
        if (pointEventID != -1 &&
            quests.Request_PointEventGet(pointEventID, Bind(this, &TownState_Home::OnResponse_PointEventGet))) {
            return;
        }
    }
    OnResponse_PointEventGet();
}

void TownState_Home::OnConfirmQuestDelete(int answer) {
    if (answer != CommonMessageWindow::ANSWER_YES) {
        RestartQuestFlow();
        return;
    }
    DeleteSavedBattle();
}

void TownState_Home::OnContinueRestartFailed(int answer) {
    DeleteSavedBattle();
}

void TownState_Home::DeleteSavedBattle() {
    GameSystem::Inst()->QuestMng()->Request_DeleteBSD(Bind(this, &TownState_Home::OnResponseDeleteBSD));
}

void TownState_Home::OnResponse_PointEventGet() {
    GameSystem& game = *GameSystem::Inst();
    QuestManager& quests = *game.QuestMng();
    const Ref<BattleSystemData> save = BattleUtility::SaveResponseToBSD(quests.SaveResponse);
    if (!save) {
        return;
    }
    const int questID = BattleUtility::GetQuestIDFromSaveResponse(quests.SaveResponse);
    const Ref<QuestData> quest = quests.GetQuestData(questID);
    if (!quest) {
        return;
    }
    const LoginManager& login = *game.GetLoginManager();
    GameGlobalParameter& global = *game.GlobalParam();
    global.SetQuestFriendData(login.GetQuestFriendDataForRestart());
    global.SetQuestUserSupportData(login.GetQuestUserSupportDataForRestart());
    // The login's restart data may hold no supporter although the save names an NPC. With
    // QuestNpcID 7 and no user support, the friend is cleared and the support is taken from NPC 7;
    // with -1 both stay as the login gave them.
    if (!global.QuestUserSupportData() && save->QuestNpcID != -1) {
        global.SetQuestFriendData(nullptr);
        global.SetQuestUserSupportData(quests.GetNpcSupportData(questID, save->QuestNpcID));
    }
    quests.CreateResult(questID, quest->m_Param.m_IsAdvOnly == 1, true);
    QuestUtility::SetupSelectQuestFromQuestID(quests.GetSelectQuest(), questID);
    // The flag makes HomeMain take the restart before it looks at a shortcut or a transit. The
    // step has to be HomeMain, since that handler waits for the end that EndMode starts.
    m_IsQuestRestart = true;
    m_Step = eStep::HomeMain;
    m_Owner.EndMode(false);
}

// The notices page, what was unlocked, and the passes' reminder

void TownState_Home::OpenInfo() {
    GameSystem& game = *GameSystem::Inst();
    GameGlobalParameter& global = *game.GlobalParam();
    const Ref<InformationHomeOpen>& page = global.InfoHomeOpen();
    // The page is opened once and then held back by the global flag; a missing page or an ID of -1
    // means that there is none to show. In these cases the step goes straight on to the unlocks.
    if (global.IsOccuredOpenInfo() || !page || page->m_ID == -1) {
        StartUnlock();
        return;
    }
    global.SetIsOccuredOpenInfo(true);
    game.OverlayUIMng()->Open(
        eOverlaySceneID::Info,
        MakeRef<InfoUIArg>(page->m_URL, m_Owner.GetHomeUI()->GetInfoBanner()->GetBannerLoader(), page->m_ID));
    m_Step = eStep::InfoWait;
}

void TownState_Home::StartUnlock() {
    GameSystem& game = *GameSystem::Inst();
    // The missions' fetch is reserved here and carried out by ExecuteReserveGetAll in
    // HomeStartCommon, after the unlocks and the reminders are through.
    game.MissionMng()->ReserveGetAll(false);
    game.GetUnlock()->Play(Unlock::eStartPoint::CharaADV, true, false);
    m_Step = eStep::Unlock;
}

void TownState_Home::UnlockWait() {
    const Ref<Unlock>& unlock = GameSystem::Inst()->GetUnlock();
    if (unlock->IsPlaying()) {
        return;
    }
    switch (unlock->GetResult()) {
    case Unlock::eResult::Success_GotoCharaQuest: OnGotoCharaQuest(); return;
    case Unlock::eResult::Success_GotoADV: OnGotoADV(); return;
    default: m_Step = eStep::RemindPremium; break;
    }
}

// Leaves without waiting for the menu to end, as the next state is set here and not in HomeMain.
// The ADV is given the town as the scene to go to afterwards, and the hand-over flag makes
// TownState_Init start the home mode there.
void TownState_Home::OnGotoADV() {
    m_Step = eStep::HomeMain;
    m_Owner.EndMode(false);
    m_NextState = GameStateMain::COMMON_STATE_FINAL;
    GameGlobalParameter& global = *GameSystem::Inst()->GlobalParam();
    m_Owner.SetNextTransitSceneID(eSceneID::ADV);
    global.SetAdvParam(global.AdvID(), eSceneID::Town, false);
    global.SetIsHomeModeStart(true);
}

void TownState_Home::OnGotoCharaQuest() {
    m_Step = eStep::HomeMain;
    m_Owner.EndMode(false);
    m_NextState = GameStateMain::COMMON_STATE_FINAL;
    m_Owner.SetNextTransitSceneID(GameStateUtility::SetupCharaQuestTransit());
}

void TownState_Home::OpenRemindPremium() {
    GameSystem& game = *GameSystem::Inst();
    const std::vector<GameGlobalParameter::RemindPremium>& reminders = game.GlobalParam()->RemindPremiumList();
    // With no reminders no window opens; if the gem shop is closed too, RemindPremiumWait passes
    // on at the next update.
    if (reminders.empty()) {
        return;
    }
    const DatabaseManager& db = DatabaseManager::Current();
    std::string body;
    for (const GameGlobalParameter::RemindPremium& remind : reminders) {
        if (!body.empty()) {
            body += "\n";
        }
        body +=
            db.GetTextMessage(eText_MessageDB::RemindPremiumName, Strings::Replace(remind.m_Name, "\n", " ")) + "\n";
        if (remind.m_RemindType == StoreDefine::eRemindType::Expired) {
            body += db.GetTextMessage(eText_MessageDB::RemindPremiumExpired);
        } else if (remind.m_RemindType == StoreDefine::eRemindType::Overlap) {
            // Without an expiration date the count is 0. Below 1 the fixed text is used, otherwise
            // the text with the number: a pass ending today gives 0 and the fixed text, one ending
            // in three days puts 3 into the other. A date already past is negative and takes the
            // fixed text as well.
            const int days = remind.m_ExpirationDate ? RemindDays(game.ServerTime(), *remind.m_ExpirationDate) : 0;
            body += days < 1 ? db.GetTextMessage(eText_MessageDB::RemindPremiumOverlapOne)
                             : db.GetTextMessage(eText_MessageDB::RemindPremiumOverlap, days);
        }
        body += "\n";
    }
    const Handle<HomeUI>& home = m_Owner.GetHomeUI();
    ScrollTextUIGroup& window = *home->GetScrollTextUIGroup();
    // The passes' names are the server's, as the store's answer gives them.
    window.SetText(db.GetTextMessage(eText_MessageDB::RemindPremiumTitle),
                   db.GetTextMessage(eText_MessageDB::RemindPremiumMessage), body, true);
    window.ClearButtons();
    window.SetButtonParam(0, db.GetTextCommon(eText_CommonDB::CommonOK));
    window.SetButtonParam(1, db.GetTextMessage(eText_MessageDB::RemindPremiumOpenGemShop));
    home->OpenScrollTextGroup(Bind(this, &TownState_Home::OnEndPassportRemind));
}

// Counts calendar days, not spans of 24 hours, as the times of day are cut off first: from the 1st
// at 23:00 to the 2nd at 01:00 is 1, though two hours lie between.
int TownState_Home::RemindDays(DateTime today, DateTime expiration) {
    return static_cast<int>((expiration.Date() - today.Date()).TotalDays());
}

void TownState_Home::OnEndPassportRemind(int button) {
    if (button == 1) {
        GemShopPlayer::Inst()->Open(0, {}, GemShopCommon::eCategory::Regular);
    }
}

// Waits for the gem shop as well as the window, because button 1 of the window opens the shop and
// the home should not start beneath it.
void TownState_Home::RemindPremiumWait() {
    const bool isGemShopOpen = GemShopPlayer::Inst() && GemShopPlayer::Inst()->IsOpen();
    if (m_Owner.GetHomeUI()->GetScrollTextUIGroup()->IsOpen() || isGemShopOpen) {
        return;
    }
    m_Step = eStep::RemindPremiumShown;
}

// The IDs are gathered before the list is emptied. Emptying it keeps the same reminder from
// opening when the home is entered once more. HomeStartCommon runs as the request's callback, or
// directly when there was nothing to report.
void TownState_Home::RemindPremiumShown() {
    GameGlobalParameter& global = *GameSystem::Inst()->GlobalParam();
    if (global.RemindPremiumList().empty()) {
        HomeStartCommon();
        return;
    }
    m_Step = eStep::RemindPremiumShownWait;
    std::vector<int> ids;
    for (const GameGlobalParameter::RemindPremium& remind : global.RemindPremiumList()) {
        ids.push_back(remind.m_PremiumId);
    }
    global.SetRemindPremiumList({});
    GameSystem::Inst()->StoreMng()->Request_ProductRemindSetShown(ids, Bind(this, &TownState_Home::HomeStartCommon));
}

void TownState_Home::HomeStartCommon() {
    m_Step = eStep::HomeMain;
    GameSystem& game = *GameSystem::Inst();
    const Handle<HomeUI>& home = m_Owner.GetHomeUI();
    home->SetEnablePlayVoice(true);
    game.MissionMng()->ExecuteReserveGetAll();
    const Handle<CustomButton> button = home->GetBeginnersMissionButton();
    // The guide needs a button that can be seen and pressed, because it turns the header off and
    // is closed by a press on that button; with a hidden or disabled one the player could get
    // stuck. The tip is recorded first, and the guide opens in the request's callback.
    if (!game.TutorialMng()->IsOccurredTips(eTutorialTipsListDB::FIRST_BEGINNERS_MISSION) && button &&
        button->GetNode()->IsActiveInHierarchy() && button->Interactable()) {
        game.TutorialMng()->Request_TutorialTipsAdd(ToInt(eTutorialTipsListDB::FIRST_BEGINNERS_MISSION),
                                                    Bind(this, &TownState_Home::OpenBeginnersMissionTutorial));
    }
}

void TownState_Home::OpenBeginnersMissionTutorial() {
    GameSystem& game = *GameSystem::Inst();
    const Handle<HomeUI>& home = m_Owner.GetHomeUI();
    const Handle<CustomButton> button = home ? home->GetBeginnersMissionButton() : nullptr;
    if (!button) {
        return;
    }
    m_IsTutorialBeginnersMission = true;
    const Handle<TutorialMessage>& message = game.GetTutorialMessage();
    message->Open(eTutorialMessageListDB::BEGINNERS_MISSION);
    message->SetArrowPosition(button->GetNode()->Position());
    message->SetArrowDirection(TutorialMessage::eArrowDirection::LeftTop);
    message->SetEnableArrow(true);
    // The button rises over the guide's cover only once the cover has its place, which it takes a frame after it
    // opens: raised before that, the button would stay beneath it and the player could touch nothing.
    m_IsBeginnersTargetPending = true;
    // Tried at once; if the cover has no place yet, the pending flag stays set and HomeMain tries
    // again on its next update.
    RaiseBeginnersMissionButton();
    game.GetGlobalUI()->SetInteractable(false);
    home->OnClickBeginnersMissionButton() += Bind(this, &TownState_Home::CloseBeginnersMissionTutorial);
}

void TownState_Home::RaiseBeginnersMissionButton() {
    const Handle<HomeUI>& home = m_Owner.GetHomeUI();
    const Handle<CustomButton> button = home ? home->GetBeginnersMissionButton() : nullptr;
    // A sorting order above 0 is the sign that the cover has its place. The pending flag lets the
    // raise happen once per opened guide.
    if (!m_IsBeginnersTargetPending || !button ||
        GameSystem::Inst()->GetTutorialMessage()->GetDarkCanvasSortingOrder() <= 0) {
        return;
    }
    m_IsBeginnersTargetPending = false;
    if (const Handle<TutorialTarget> target = button->GetNode()->GetComponent<TutorialTarget>()) {
        target->SetEnable(true);
    }
}

// May be called with or without an open guide: the click handler and OnDispose both come here, and
// a second call stops at the flag. The pending raise is cancelled before that test, so a later
// update cannot raise the button any more.
void TownState_Home::CloseBeginnersMissionTutorial() {
    m_IsBeginnersTargetPending = false;
    if (!m_IsTutorialBeginnersMission) {
        return;
    }
    GameSystem& game = *GameSystem::Inst();
    game.GetGlobalUI()->SetInteractable(true);
    const Handle<HomeUI>& home = m_Owner.GetHomeUI();
    const Handle<CustomButton> button = home ? home->GetBeginnersMissionButton() : nullptr;
    if (button) {
        if (const Handle<TutorialTarget> target = button->GetNode()->GetComponent<TutorialTarget>()) {
            target->SetEnable(false);
        }
    }
    game.GetTutorialMessage()->Clear();
    m_IsTutorialBeginnersMission = false;
}

// The end of the home mode

void TownState_Home::HomeMain() {
    RaiseBeginnersMissionButton();
    if (!m_Owner.IsMenuEnd()) {
        m_Owner.UpdateEditing();
        return;
    }
    GameSystem& game = *GameSystem::Inst();
    // The restart is tested first, then the shortcut, then the way to the town, then the scenes. A
    // transit without a scene sets no next state, and the tests run again on the next update.
    if (m_IsQuestRestart) {
        SetupQuestRestartScene();
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
        return;
    }
    if (game.GetGlobalUI()->IsSelectedShortCut()) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
        return;
    }
    const TownMain::eTransit transit = m_Owner.Transit();
    if (transit == TownMain::eTransit::Town) {
        m_NextState = TownMain::STATE_MAIN;
        return;
    }
    if (transit == TownMain::eTransit::UserInfo) {
        game.GlobalParam()->SetIsMenuUserInfoStart(true);
    }
    const eSceneID scene = SceneOfTransit(transit);
    if (scene != eSceneID::None) {
        m_Owner.SetNextTransitSceneID(scene);
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    }
}

void TownState_Home::SetupQuestRestartScene() {
    GameSystem& game = *GameSystem::Inst();
    QuestManager& quests = *game.QuestMng();
    const Ref<BattleSystemData> save = BattleUtility::SaveResponseToBSD(quests.SaveResponse);
    const int questID = BattleUtility::GetQuestIDFromSaveResponse(quests.SaveResponse);
    const Ref<QuestData> quest = save ? quests.GetQuestData(questID) : nullptr;
    eSceneID scene = eSceneID::Battle;
    // The battle is the default. The quest's ADV goes first if the save's Phase is -1 and
    // m_AdvID_Prev names one, with the battle set to follow it. It is passed over when three
    // things hold together: the skip setting is on, the quest is cleared and that ADV was read.
    if (quest && save->Phase == -1 && quest->m_Param.m_AdvID_Prev != -1) {
        const int advID = quest->m_Param.m_AdvID_Prev;
        const bool isRead =
            game.UserDataMng()->GetUserAdvData() && game.UserDataMng()->GetUserAdvData()->IsOccurredAdv(advID);
        if (!(LocalSaveData::Inst()->ADVSkipOnBattle() && quests.IsClearQuest(questID) && isRead)) {
            scene = GameStateUtility::GetSceneFromADVID(advID);
            game.GlobalParam()->SetAdvParam(advID, eSceneID::Battle, false);
        }
    }
    m_Owner.SetNextTransitSceneID(scene);
}

eSceneID TownState_Home::SceneOfTransit(TownMain::eTransit transit) {
    switch (transit) {
    case TownMain::eTransit::UserInfo: return eSceneID::Menu;
    // A content room is entered from the town mode only.
    case TownMain::eTransit::ContentRoom: return eSceneID::None;
    default: return TownState_Main::SceneOfTransit(transit);
    }
}

// Sorts out several callers. For the Home shortcut the player is already here, so just its
// selection is cleared. The Android back key asks whether to quit. The on-screen back button goes
// to the town, and another shortcut ends the mode with the transit untouched, so HomeMain finds
// its selection.
void TownState_Home::OnClickBackButton(bool isCallFromShortCut) {
    const auto& header = GameSystem::Inst()->GetGlobalUI();
    if (isCallFromShortCut && header->SelectedShortCutButton() == GlobalUI::eShortCutButton::Home) {
        header->ResetSelectedShortCut();
        return;
    }
    if (UIUtility::GetInputAndroidBackKey()) {
        GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO,
                                                 eText_MessageDB::AppQuitConfirmTitle,
                                                 eText_MessageDB::AppQuitConfirmMessage, Bind(this, [](int answer) {
                                                     if (answer == CommonMessageWindow::ANSWER_YES) {
                                                         World::RequestQuit();
                                                     }
                                                 }));
        return;
    }
    if (!isCallFromShortCut) {
        m_Owner.SetTransit(TownMain::eTransit::Town);
    }
    GoToMenuEnd();
}

void TownState_Home::OnTransitCallBack() {
    GoToMenuEnd();
}

// EndMode gets true when the town mode follows within this scene, and false for the other ways
// out.
void TownState_Home::GoToMenuEnd() {
    m_Owner.EndMode(m_Owner.Transit() == TownMain::eTransit::Town);
}

// Turns a mission's target into a transit, after setting what goes with it: the chapter for a
// quest, the trade start type for the shop, the upgrade flag for the edit scene. A target without
// a case leaves None, and then the home stays open.
void TownState_Home::MissionTransit(const IMissionPakage& mission) {
    GameGlobalParameter& global = *GameSystem::Inst()->GlobalParam();
    TownMain::eTransit transit = TownMain::eTransit::None;
    switch (mission.m_TransitScene) {
    case eMissionTransit::Quest:
        GameStateUtility::SetupChapterQuestTransit(mission.m_TransitSceneParam);
        transit = TownMain::eTransit::Quest;
        break;
    case eMissionTransit::Training: transit = TownMain::eTransit::Training; break;
    case eMissionTransit::Trade:
        global.SetShopStartType(GameGlobalParameter::eShopStartType::Trade);
        transit = TownMain::eTransit::Shop;
        break;
    case eMissionTransit::Town: transit = TownMain::eTransit::Town; break;
    case eMissionTransit::Room: transit = TownMain::eTransit::Room; break;
    case eMissionTransit::Upgrade:
        global.SetIsMenuUpgradeStart(true);
        transit = TownMain::eTransit::Edit;
        break;
    default: break;
    }
    if (transit != TownMain::eTransit::None) {
        m_Owner.SetTransit(transit);
        GoToMenuEnd();
    }
}
