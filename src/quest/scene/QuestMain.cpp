/*
 * Runs the quest scene: makes the state behind each screen, sets the background and its filter,
 * and tidies up on the way to the next scene. The BGLoad methods change the low background layer
 * and note in m_IsUseBGFilter whether that background wants the filter. UpdateBGFilter compares
 * this wish and the current state with what the filter is doing, and plays it in or out when they
 * differ. Destroy goes by the next scene to decide whether the selection survives, and OnDestroy
 * then lets go of the helpers.
 */
#include "quest/scene/QuestMain.h"

#include "assets/sound/SoundManager.h"
#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "party/chara_list/CharaListUI.h"
#include "quest/map/QuestMapScene.h"
#include "quest/model/QuestManager.h"
#include "quest/scene/QuestEventAdditiveUIScene.h"
#include "quest/scene/QuestState_Init.h"
#include "quest/scene/category/QuestState_QuestCategorySelect.h"
#include "quest/scene/chapter/QuestState_QuestChapterSelect.h"
#include "quest/scene/chara/QuestState_QuestCharaSelect.h"
#include "quest/scene/confirm/QuestState_CharaListPartyEdit.h"
#include "quest/scene/confirm/QuestState_QuestConfirm.h"
#include "quest/scene/friend/QuestState_QuestFriendSelect.h"
#include "quest/scene/group/QuestState_QuestGroupSelect.h"
#include "quest/scene/map/QuestState_QuestMap.h"
#include "quest/scene/offer/QuestState_QuestOfferSelect.h"
#include "quest/scene/part/QuestState_QuestMainPartSelect.h"
#include "quest/scene/select/QuestState_QuestSelect.h"
#include "quest/tables/ChapterUISettingDB.h"
#include "quest/tables/EventQuestUISettingDB.h"
#include "system/GameGlobalParameter.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "system/scene/CommonState_Final.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIDefine.h"
#include "ui/framework/overlays/UIBackGroundHandler.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/widgets/guide/MasterDisplayUI.h"

FIELDS(QuestMain, m_BGFilter, m_QuestLandMarkUITemplate);

namespace {

using eLayer = UIBackGroundManager::eBackGroundOrderID;
using eResource = UIBackGroundManager::eBGResourceType;

UIBackGroundManager& Backgrounds() {
    return *GameSystem::Inst()->BackGroundManager();
}

const DatabaseManager& Tables() {
    return DatabaseManager::Current();
}

/// The screens that follow the background's own wish for the filter: groups, chapters, quests, the map, the parts.
bool FollowsBackground(int stateID) {
    switch (stateID) {
    case QuestMain::STATE_QUEST_GROUP_SELECT:
    case QuestMain::STATE_QUEST_CHAPTER_SELECT:
    case QuestMain::STATE_QUEST_SELECT:
    case QuestMain::STATE_QUEST_MAP:
    case QuestMain::STATE_QUEST_MAINPART_SELECT: return true;
    // Screens such as confirm or friend select end up here, and UpdateBGFilter shows them the
    // filter whatever the flag holds.
    default: return false;
    }
}

} // namespace

// Makes a new state object at each call, so what has to outlast a change of screen cannot be kept
// in the state itself. An id without a case gives null, so a new screen needs its line here.
Ref<GameStateBase> QuestMain::ChangeState(int stateID) {
    switch (stateID) {
    case STATE_INIT: return MakeRef<QuestState_Init>(*this);
    case STATE_QUEST_CATEGORY_SELECT: return MakeRef<QuestState_QuestCategorySelect>(*this);
    case STATE_QUEST_GROUP_SELECT: return MakeRef<QuestState_QuestGroupSelect>(*this);
    case STATE_QUEST_CHAPTER_SELECT: return MakeRef<QuestState_QuestChapterSelect>(*this);
    case STATE_QUEST_SELECT: return MakeRef<QuestState_QuestSelect>(*this);
    case STATE_QUEST_MAP: return MakeRef<QuestState_QuestMap>(*this);
    case STATE_QUEST_CHARA_SELECT: return MakeRef<QuestState_QuestCharaSelect>(*this);
    case STATE_QUEST_OFFER_SELECT: return MakeRef<QuestState_QuestOfferSelect>(*this);
    case STATE_QUEST_CONFIRM: return MakeRef<QuestState_QuestConfirm>(*this);
    case STATE_QUEST_CHARALIST_PARTY_EDIT: return MakeRef<QuestState_CharaListPartyEdit>(*this);
    case STATE_QUEST_FRIEND_SELECT: return MakeRef<QuestState_QuestFriendSelect>(*this);
    case STATE_QUEST_MAINPART_SELECT: return MakeRef<QuestState_QuestMainPartSelect>(*this);
    case COMMON_STATE_FINAL: return MakeRef<CommonState_Final>(this);
    default: return nullptr;
    }
}

void QuestMain::OnCreate() {
    // Update calls both helpers unconditionally, so they have to exist before it first runs.
    m_EventScene = MakeRef<::QuestEventAdditiveUIScene>();
    m_QuestMapScene = MakeRef<::QuestMapScene>();
    SetIsReserveFriendList(true);
}

void QuestMain::OnStart() {
    SetNextState(STATE_INIT);
}

void QuestMain::Update() {
    GameStateMain::Update();
    m_QuestMapScene->Update();
    m_EventScene->Update();
    // Comes last, so that it sees a flag changed earlier in the same Update.
    UpdateBGFilter();
}

void QuestMain::UpdateBGFilter() {
    const auto game = GameSystem::Inst();
    const Ref<GameStateBase>& state = CurrentState();
    // While a background is loading the filter stays as it is, so that it does not switch ahead of
    // the picture it belongs to. The final state leaves it alone too.
    if (!m_BGFilter || !game || Backgrounds().IsLoadingAny() || (state && state->GetStateID() == COMMON_STATE_FINAL)) {
        return;
    }
    const int stateID = state ? state->GetStateID() : STATE_INIT;
    // A chapter row with m_IsDisplayMirelo 0 makes the flag false: chapter select then goes
    // without the filter, while confirm over the same background has it.
    const bool isWanted = stateID != STATE_INIT && (m_IsUseBGFilter || !FollowsBackground(stateID));
    // A filter still on its way in counts as shown; otherwise PlayIn would be called again at
    // every Update until it had arrived.
    const bool isShown =
        m_BGFilter->State() == AnimUIPlayer::STATE_IN || m_BGFilter->State() == AnimUIPlayer::STATE_WAIT;
    if (isWanted != isShown) {
        isWanted ? m_BGFilter->PlayIn() : m_BGFilter->PlayOut();
    }
}

// Puts the low layer back to its usual order before a new picture goes in. Nothing happens while
// the layer has no handler.
void QuestMain::ResetBGSortOrder() {
    if (const Handle<UIBackGroundHandler> low = Backgrounds().GetHandler(eLayer::Low)) {
        low->SetSortOrder(UIDefine::eSortOrderTypeID::BackGround_Low, -1);
    }
}

// Also the fallback of the part, event, character and offer loads, so those get the filter
// whenever they have no picture of their own.
void QuestMain::BGLoadCommon(bool fade) {
    ResetBGSortOrder();
    Backgrounds().Change(eLayer::Low, UIBackGroundManager::eBackGroundID::Quest, fade);
    m_IsUseBGFilter = true;
}

void QuestMain::BGLoadChapter(int chapterId, bool fade) {
    // A negative id skips the table and is treated like a chapter without a row.
    const ChapterUISettingDB_Param* row =
        chapterId < 0 ? nullptr : ChapterUISettingDB_Ext::GetParam(Tables().GetChapterUISettingDB(), chapterId);
    if (!row || row->m_BackGroundName.empty()) {
        ResetBGSortOrder();
        Backgrounds().Change(eLayer::Low, UIBackGroundManager::eBackGroundID::Quest, fade);
    } else {
        ResetBGSortOrder();
        Backgrounds().Change(eLayer::Low, eResource::BackGround, row->m_BackGroundName, fade);
    }
    // The row decides even when it names no picture: such a chapter gets the common background but
    // can still turn the filter off, whereas BGLoadCommon would force it on. Without a row the
    // filter is wanted.
    m_IsUseBGFilter = !row || row->m_IsDisplayMirelo != 0;
}

void QuestMain::BGLoadPart(int part, bool fade) {
    // Only part 2 has a picture of its own here; any other value gets the common one.
    if (part != QuestDefine::PART_2) {
        BGLoadCommon(fade);
        return;
    }
    ResetBGSortOrder();
    Backgrounds().Change(eLayer::Low, eResource::BackGround, Part2BGResourceName, fade);
    m_IsUseBGFilter = true;
}

void QuestMain::BGLoadEvent(const EventQuestUISettingDB_Param* param, bool fade) {
    // Returns before the display mode is read, so an event without a picture wants the filter even
    // in Hidden mode.
    if (!param || param->m_BackGroundName.empty()) {
        BGLoadCommon(fade);
        return;
    }
    ResetBGSortOrder();
    Backgrounds().Change(eLayer::Low, eResource::ADVBackGround, param->m_BackGroundName, fade);
    m_IsUseBGFilter = param->m_CharaDispMode != eEventQuestUISettingCharaDispMode::Hidden;
}

void QuestMain::BGLoadEvent(int eventType, bool fade) {
    BGLoadEvent(EventQuestUISettingDB_Ext::GetParamByEventType(Tables().GetEventQuestUISettingDB(), eventType), fade);
}

void QuestMain::BGLoadChara(int charaID, bool fade) {
    // Uses the events' settings table, searched by character. Unlike for events, the display mode
    // has no say in the filter.
    const EventQuestUISettingDB_Param* row =
        EventQuestUISettingDB_Ext::GetParamByCharaID(Tables().GetEventQuestUISettingDB(), charaID);
    if (!row || row->m_BackGroundName.empty()) {
        BGLoadCommon(fade);
        return;
    }
    ResetBGSortOrder();
    Backgrounds().Change(eLayer::Low, eResource::ADVBackGround, row->m_BackGroundName, fade);
    m_IsUseBGFilter = true;
}

void QuestMain::BGLoadOffer(eTitleType title, bool fade) {
    const std::string& name = TitleListDB_Ext::GetParam(Tables().GetTitleListDB(), title).m_BGName;
    if (name.empty()) {
        BGLoadCommon(fade);
        return;
    }
    ResetBGSortOrder();
    Backgrounds().Change(eLayer::Low, eResource::ADVBackGround, name, fade);
    m_IsUseBGFilter = true;
}

void QuestMain::BGClose() {
    Backgrounds().Close(eLayer::Low);
    m_IsUseBGFilter = false;
}

void QuestMain::Destroy() {
    const auto game = GameSystem::Inst();
    Backgrounds().Close(eLayer::Low);
    switch (NextTransitSceneID()) {
    // May put a story in place of the battle. The switch has already read the scene by then, so
    // the selection is kept either way.
    case eSceneID::Battle: LeaveForBattle(); break;
    case eSceneID::ADV:
    case eSceneID::MoviePlay:
    case eSceneID::Comic: game->SoundMng()->StopBGM(); break;
    // Any other scene ends the choice of a quest, so the selection returns to its defaults.
    // Battle, story, movie and comic keep it. The music is not stopped in this case.
    default: game->QuestMng()->GetSelectQuest().Reset(); break;
    }
    game->SoundMng()->UnloadCueSheet(eSoundCueSheetDB::Quest);
    SceneLoader::Inst()->UnloadChildSceneAsync(eChildSceneID::MasterDisplayUI);
    if (m_EventScene) {
        // Has to come before Unload, which empties m_UI; after that StopVoice would do nothing.
        m_EventScene->StopVoice();
        m_EventScene->Unload();
    }
}

/// The story before the battle comes first, unless the player skips the ones he has seen.
void QuestMain::LeaveForBattle() {
    const auto game = GameSystem::Inst();
    game->SoundMng()->StopBGM();
    const Ref<QuestData> quest = game->QuestMng()->GetQuestData(game->QuestMng()->GetSelectQuest().QuestID());
    // Without a quest record, or with -1 for the story, the next scene stays the battle.
    if (!quest || quest->m_Param.m_AdvID_Prev == -1) {
        return;
    }
    const int story = quest->m_Param.m_AdvID_Prev;
    if (LocalSaveData::Inst()->ADVSkipOnBattle() && UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(story)) {
        return;
    }
    // The story's scene takes the battle's place as the next one, so eSceneID::Battle is handed
    // over with the story id; otherwise the destination would be lost.
    SetNextTransitSceneID(GameStateUtility::GetSceneFromADVID(story));
    game->GlobalParam()->SetAdvParam(story, eSceneID::Battle, false);
}

bool QuestMain::IsCompleteDestroy() {
    // Either unload will do: both were started together.
    const auto loader = SceneLoader::Inst();
    return loader->IsCompleteUnloadChildScene(eChildSceneID::MasterDisplayUI) ||
           loader->IsCompleteUnloadChildScene(eChildSceneID::QuestEventAdditiveUI);
}

// Destroy needs m_EventScene to stop the voice and unload the child scene, so it has to run before
// this releases it.
void QuestMain::OnDestroy() {
    GameStateMain::OnDestroy();
    SetMasterUI(nullptr);
    SetCharaListUI(nullptr);
    m_EventScene = nullptr;
    m_QuestLandMarkUITemplate = nullptr;
    if (m_QuestMapScene) {
        m_QuestMapScene->Destory();
    }
}

Handle<QuestMapHandler> QuestMain::QuestMapHndl() const {
    // Gives an empty handle when there is no map scene, so callers have to test the result.
    return m_QuestMapScene ? m_QuestMapScene->QuestMapHndl() : Handle<QuestMapHandler>();
}
