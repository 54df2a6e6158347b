/*
 * Brings the quest scene up and picks its first screen. The steps fetch the lists if needed, wait
 * for the sounds and the loading screen, choose the state, load the master's picture, wait for the
 * backgrounds and then give the chosen state back. ChooseFirstState reads the quest manager's
 * selection and the hand-over flags in the global parameters, using those flags up as it goes.
 * During a fetch the updates stand idle, and the response callbacks move the step on.
 */
#include "quest/scene/QuestState_Init.h"

#include "assets/sound/SoundManager.h"
#include "data/master/DatabaseManager.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "quest/tables/EventQuestUISettingDB.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "town/TownUtility.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/widgets/guide/MasterDisplayUI.h"

namespace {

using QuestDefine::eUICategory;
using eQuestStartMode = GameGlobalParameter::eQuestStartMode;

// STATE_INIT is 0 and is not a screen that can be chosen here, so it is free to mean that nothing
// was chosen.
constexpr int NONE_CHOSEN = QuestMain::STATE_INIT;

QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

} // namespace

int QuestState_Init::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None:
    case eStep::Request_Wait: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::Load_Wait: UpdateLoadWait(); break;
    case eStep::CheckNextQuest:
        // Choosing also requests the background in most cases, so it loads alongside the master's
        // picture and LoadBGWait catches up with it.
        m_NextState = ChooseFirstState();
        ChangeStep(eStep::LoadNpcUI);
        break;
    case eStep::LoadNpcUI: UpdateLoadNpcUI(); break;
    case eStep::LoadNpcUI_Wait: UpdateLoadNpcUIWait(); break;
    case eStep::LoadNpcUI_Setup: UpdateLoadNpcUISetup(); break;
    case eStep::LoadBGWait: UpdateLoadBGWait(); break;
    case eStep::End:
        // Where the loading screen was told to close, this lets it finish before the next state
        // takes over.
        if (GameSystem::Inst()->GetLoadingUI()->IsComplete()) {
            ChangeStep(eStep::None);
            return m_NextState;
        }
        break;
    }
    return STAY;
}

void QuestState_Init::UpdateFirst() {
    const auto game = GameSystem::Inst();
    // The step stays at First, so this is tried again on the next update until the game is
    // available.
    if (!game || !game->IsAvailable()) {
        return;
    }
    if (!game->GetLoadingUI()->IsOverlay()) {
        game->GetLoadingUI()->Open();
    }
    game->GetGlobalUI()->Close();
    m_Owner.SetHorizontalScrollNormalizedPosition(0);
    game->SoundMng()->LoadCueSheet(eSoundCueSheetDB::Quest);
    const eSoundBgmListDB music = TownUtility::GetTownBgmID(ePlayBGMState::PlayState_Quest);
    // Music that is already running plays on instead of starting over.
    if (!game->SoundMng()->IsPlayingBGM(music)) {
        game->SoundMng()->PlayBGM(music, 1.0f, 0, -1, -1);
    }
    if (game->GlobalParam()->IsRequestAPIWhenEnterQuestScene() || Quests().IsOverGetAllNextTime()) {
        // The answer may come at once: the step is set first.
        ChangeStep(eStep::Request_Wait);
        Quests().Request_QuestGetAll(Bind(this, &QuestState_Init::OnResponse_QuestGetAll), false);
        return;
    }
    ChangeStep(eStep::Load_Wait);
}

void QuestState_Init::OnResponse_QuestGetAll() {
    // The chapters are asked for only once the quests have come, and the step stays at
    // Request_Wait until both have answered.
    Quests().Request_QuestChapterGetAll(Bind(this, &QuestState_Init::OnResponse_QuestChapterGetAll), false);
}

void QuestState_Init::OnResponse_QuestChapterGetAll() {
    // Lowered only after the second answer, so the wish for a fetch stands until both lists are
    // in.
    GameSystem::Inst()->GlobalParam()->SetIsRequestAPIWhenEnterQuestScene(false);
    ChangeStep(eStep::Load_Wait);
}

void QuestState_Init::UpdateLoadWait() {
    const auto game = GameSystem::Inst();
    if (!game->SoundMng()->IsLoadingCueSheets() && game->GetLoadingUI()->IsComplete()) {
        ChangeStep(eStep::CheckNextQuest);
    }
}

void QuestState_Init::UpdateLoadNpcUI() {
    // The master's picture stays loaded while the scene lasts; a return to this state keeps the one there is.
    if (m_Owner.MasterUI()) {
        ChangeStep(eStep::LoadBGWait);
        return;
    }
    SceneLoader::Inst()->AdditiveChildSceneAsync(eChildSceneID::MasterDisplayUI, true);
    ChangeStep(eStep::LoadNpcUI_Wait);
}

void QuestState_Init::UpdateLoadNpcUIWait() {
    if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(eChildSceneID::MasterDisplayUI)) {
        SceneLoader::Inst()->ActivationChildScene(eChildSceneID::MasterDisplayUI);
        ChangeStep(eStep::LoadNpcUI_Setup);
    }
}

void QuestState_Init::UpdateLoadNpcUISetup() {
    const Handle<MasterDisplayUI> master = UIUtility::GetMenuComponent<MasterDisplayUI>(
        SceneDefine::GetSceneInfo(eChildSceneID::MasterDisplayUI).m_SceneName);
    // The component may not be found right after the activation; the step repeats until it is.
    if (!master) {
        return;
    }
    master->Setup();
    m_Owner.SetMasterUI(master);
    ChangeStep(eStep::LoadBGWait);
}

void QuestState_Init::UpdateLoadBGWait() {
    const auto game = GameSystem::Inst();
    if (game->BackGroundManager()->IsLoadingAny()) {
        return;
    }
    if (!m_IsDontCloseLoadingUI) {
        game->GetLoadingUI()->Close();
    }
    ChangeStep(eStep::End);
}

// A start mode of Top skips the hand-over and opens the category list. Otherwise the flags are
// worked off first, since they can move the selection, and only then does its category decide. A
// case that finds no screen, such as a character's quest without data, leaves the choice at 0 and
// also ends at the category list.
int QuestState_Init::ChooseFirstState() {
    GameGlobalParameter& gp = *GameSystem::Inst()->GlobalParam();
    SelectQuest& sq = Quests().GetSelectQuest();
    int next = NONE_CHOSEN;
    // Reset first, so that a chapter from an earlier visit is not celebrated again.
    m_Owner.SetClearAnimChapterId(-1);
    if (gp.QuestStartMode() != eQuestStartMode::Top) {
        bool isComingSoonDue = false;
        if (gp.ComingSoonTrigger()) {
            m_Owner.SetIsComingSoonAnim(true);
            // The selection is advanced right here; with this flag still up, the block further
            // down would advance it a second time.
            gp.SetIsNextQuestStart(false);
            QuestUtility::NextSelectQuest(sq);
            isComingSoonDue = true;
        }
        gp.SetComingSoonTrigger(false);

        bool wantsChapterList = gp.IsChapterSelectStart();
        gp.SetIsChapterSelectStart(false);
        if (gp.ClearAnimChapterId() != -1) {
            m_Owner.SetClearAnimChapterId(gp.ClearAnimChapterId());
            wantsChapterList = true;
        }
        gp.SetClearAnimChapterId(-1);

        if (gp.IsNextQuestStart()) {
            gp.SetIsNextQuestStart(false);
            QuestUtility::NextSelectQuest(sq);
        }
        if (sq.Category() == eUICategory::Chapter && !isComingSoonDue) {
            const int part = Quests().ChapterIdToPart(sq.ChapterID());
            // The selection moves to the part's last chapter, or to -1 if the part has none, so
            // that the chapter list opens there. A due coming-soon presentation takes precedence
            // over this.
            if (Quests().CheckPlayOpenChapter(part)) {
                const Ref<ChapterData> last = Quests().GetLastChapterData(part);
                sq.SetupChapter(last ? last->m_ChapterID : -1, -1);
                wantsChapterList = true;
            }
        }

        switch (sq.Category()) {
        case eUICategory::Offer:
            if (sq.OfferTitleType() == eTitleType::None) {
                m_Owner.BGLoadCommon(false);
                next = QuestMain::STATE_QUEST_OFFER_SELECT;
            } else {
                m_Owner.BGLoadOffer(sq.OfferTitleType(), false);
                next = QuestMain::STATE_QUEST_SELECT;
            }
            break;
        case eUICategory::Chara:
            if (sq.CharaID() == -1) {
                m_Owner.BGLoadCommon(false);
                next = QuestMain::STATE_QUEST_CHARA_SELECT;
            } else if (Quests().GetQuestData(sq.QuestID())) {
                m_Owner.BGLoadChara(sq.CharaID(), false);
                next = QuestMain::STATE_QUEST_SELECT;
            }
            break;
        case eUICategory::Chapter:
            // A quest ID of -1 is not looked up and leads to the chapter's quests unless a flag
            // asks for the list. An ID such as 120 that has no data leads to the chapter list.
            if ((sq.QuestID() != -1 && !Quests().GetQuestData(sq.QuestID())) || isComingSoonDue || wantsChapterList) {
                m_Owner.BGLoadPart(Quests().ChapterIdToPart(sq.ChapterID()), false);
                next = QuestMain::STATE_QUEST_CHAPTER_SELECT;
            } else {
                m_Owner.BGLoadChapter(sq.ChapterID(), false);
                next = QuestMain::STATE_QUEST_SELECT;
            }
            break;
        case eUICategory::None:
        case eUICategory::Event:
            // An event type without groups has nothing to open, so the choice stays at 0.
            if (Quests().GetEventGroupDataNumFromEventType(sq.EventType()) > 0) {
                next = ChooseEventState(m_IsDontCloseLoadingUI);
            }
            break;
        }
        // The mode serves one entry: the next one starts at the category list unless it is set
        // again.
        gp.SetQuestStartMode(eQuestStartMode::Top);
    }
    if (next == NONE_CHOSEN) {
        m_Owner.BGLoadCommon(false);
        next = QuestMain::STATE_QUEST_CATEGORY_SELECT;
    }
    return next;
}

// Quest map events request no background here and keep the loading screen up for the screen that
// follows. Other events request theirs before the state is chosen. NONE_CHOSEN is given when the
// group stands but the quest has no data, and the caller then falls back to the category list.
int QuestState_Init::ChooseEventState(bool& isDontCloseLoadingUI) {
    SelectQuest& sq = Quests().GetSelectQuest();
    const int eventType = sq.EventType();
    const Ref<EventGroupData> group = Quests().GetEventGroupData(sq.GroupID());
    if (Quests().IsQuestMap(eventType)) {
        if (Quests().IsExistNotSaveReadGroup(eventType) || !group) {
            // Only the event type is kept, so the map opens without a group or quest chosen.
            sq.SetupEvent(-1, -1, -1, eventType);
            isDontCloseLoadingUI = true;
            return QuestMain::STATE_QUEST_MAP;
        }
        if (Quests().GetQuestData(sq.QuestID())) {
            isDontCloseLoadingUI = true;
            return QuestMain::STATE_QUEST_SELECT;
        }
        return NONE_CHOSEN;
    }
    const EventQuestUISettingDB& table = DatabaseManager::Current().GetEventQuestUISettingDB();
    // The group's own row wins; the row of the event type is asked for only when the group has
    // none.
    const EventQuestUISettingDB_Param* row = EventQuestUISettingDB_Ext::GetParamByGroupID(table, sq.GroupID());
    if (!row) {
        row = EventQuestUISettingDB_Ext::GetParamByEventType(table, eventType);
    }
    // A row that names no background counts like a missing one, and the event type picks the
    // picture instead.
    if (!row || row->m_BackGroundName.empty()) {
        m_Owner.BGLoadEvent(eventType, false);
    } else {
        m_Owner.BGLoadEvent(row, true);
    }
    // Tested before the quest, so that a quest whose data is still there does not open from a
    // group that has ended.
    if (!group || group->m_IsOutOfPeriod) {
        return QuestMain::STATE_QUEST_GROUP_SELECT;
    }
    if (Quests().GetQuestData(sq.QuestID())) {
        return QuestMain::STATE_QUEST_SELECT;
    }
    return NONE_CHOSEN;
}
