/*
 * Plays a queue of reward windows in a child scene that is loaded over the current one. An Open
 * method uses up the reservation, fills the queue and calls ExecOpen, which starts the steps that
 * Update then moves along: optional fade and background, UI scene, windows, unload. The wait steps
 * poll the system they depend on. RewardUI shows the front entry, and the next one follows when it
 * reports its end. The end callback runs after the unload, unless more windows were queued
 * meanwhile.
 */
#include "ui/framework/overlays/reward/RewardPlayer.h"

#include "battle/BattleResult.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "net/wire/Quests.h"
#include "quest/model/QuestManager.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/reward/RewardUI.h"

FIELDS(RewardPlayer);

namespace {

using eBackGroundID = UIBackGroundManager::eBackGroundID;

constexpr eChildSceneID SCENE_ID = eChildSceneID::RewardUI;
constexpr auto BACKGROUND_LAYER = UIBackGroundManager::eBackGroundOrderID::OverlayUI;

GameSystem& Game() {
    return *GameSystem::Inst();
}

/// The chapter or event that a quest belongs to.
struct QuestGroup {
    std::string name;
    bool isChapter = false;
};

// An unknown quest, or one whose chapter or event is not found, gives an empty name. A chapter
// quest still counts as one then, which decides the wording of its messages.
QuestGroup FindQuestGroup(int questID) {
    const QuestManager& quests = *Game().QuestMng();
    const auto quest = quests.GetQuestData(questID);
    if (quest && quest->IsChapterQuest()) {
        const auto chapter = quests.GetChapterDataFromQuestID(questID);
        return {chapter ? chapter->m_ChapterName : "", true};
    }
    const auto event = quest && quest->IsEventQuest() ? quests.GetEventGroupDataFromEventID(quest->m_EventID) : nullptr;
    return {event ? event->m_GroupName : ""};
}

} // namespace

bool RewardPlayer::DisplayData::IsEmpty() const {
    // Only the first reward that is set counts, in the order quest, story, training. For a quest
    // the largest amount decides: all zero is empty, while a single amount of 3 is enough to show
    // the window.
    if (m_Reward) {
        const WWWTypes::QuestReward& r = *m_Reward;
        return std::max<int64_t>({r.gem, r.gold, r.amount1, r.amount2, r.amount3, r.roomObjectAmount, r.weaponAmount}) <
               1;
    }
    if (m_ADVReward) {
        return m_ADVReward->m_AdvGem < 1;
    }
    return !m_TrainingReward || m_TrainingReward->m_TrainingGem < 1;
}

void RewardPlayer::AddDisplayData(DisplayData data) {
    if (!data.IsEmpty()) {
        m_DisplayStack.push_back(std::move(data));
    }
}

bool RewardPlayer::TakeReservation() {
    if (!std::exchange(m_IsReserveOpen, false)) {
        return false;
    }
    // Drops windows left from earlier, so that the opening shows only what it adds itself.
    FlushDisplay();
    return true;
}

void RewardPlayer::OpenQuest(const Ref<BattleResult>& result, Callback<> onEnd, bool useBG) {
    if (!TakeReservation()) {
        return;
    }
    // Without a result the queue stays empty, and ExecOpen calls onEnd at once if nothing is
    // showing.
    if (result) {
        AddQuestRewards(*result);
    }
    m_UseBG = useBG;
    m_BgID = eBackGroundID::Quest;
    ExecOpen(std::move(onEnd));
}

void RewardPlayer::AddQuestRewards(const BattleResult& result) {
    using enum eText_CommonDB;
    const DatabaseManager& db = *Game().DbMng();
    const QuestGroup group = FindQuestGroup(result.m_QuestID);
    const auto cleared = group.isChapter ? RewardChapterGroupClearMessage : RewardGroupClearMessage;
    const auto completed = group.isChapter ? RewardChapterCompleteClearMessage : RewardCompleteClearMessage;
    // The order of these three is the order in which the windows appear; those without a reward
    // drop out in AddDisplayData.
    AddDisplayData({eRewardType::FirstClear, result.m_RewardFirst, db.GetTextCommon(RewardFirstClearMessage)});
    AddDisplayData({eRewardType::GroupClear, result.m_RewardGroup, db.GetTextCommon(cleared, group.name)});
    AddDisplayData({eRewardType::Complete, result.m_RewardComp, db.GetTextCommon(completed, group.name)});
}

void RewardPlayer::OpenADV(const Ref<ADVReward>& advReward, Callback<> onEnd) {
    if (!TakeReservation()) {
        return;
    }
    // A null reward counts as empty and is left out. No text is set here, since RewardUI builds it
    // from the list of names.
    AddDisplayData({.m_RewardType = eRewardType::ADV, .m_ADVReward = advReward});
    m_UseBG = true;
    m_BgID = eBackGroundID::Quest;
    ExecOpen(std::move(onEnd));
}

void RewardPlayer::OpenTraining(const Ref<TrainingReward>& trainingReward, Callback<> onEnd) {
    if (!TakeReservation()) {
        return;
    }
    if (trainingReward) {
        const std::string text =
            Game().DbMng()->GetTextCommon(eText_CommonDB::RewardTrainingMessage, trainingReward->m_TrainingName);
        AddDisplayData({.m_RewardType = eRewardType::Training, .m_Text = text, .m_TrainingReward = trainingReward});
    }
    m_UseBG = false;
    m_BgID = eBackGroundID::Training;
    ExecOpen(std::move(onEnd));
}

void RewardPlayer::ExecOpen(Callback<> onEnd) {
    m_OnEndCallBack = std::move(onEnd);
    // During a showing only the callback is replaced. New windows are picked up by
    // ShowNextOrClose, or by the ExecOpen call after the unload.
    if (IsOpen()) {
        return;
    }
    if (m_DisplayStack.empty()) {
        // The member is emptied before the call, so a callback that opens the next rewards can
        // store its own without losing it.
        std::exchange(m_OnEndCallBack, {})();
        return;
    }
    // Input stays blocked during loading, until SetupAndPlayIn has found the window.
    Game().InputBlock()->SetBlockObj(GetNode(), true);
    m_IsShownOverBG = m_UseBG;
    if (m_IsShownOverBG) {
        Game().FadeMng()->FadeOut();
    }
    m_Step = eStep::WaitFadeOut;
}

void RewardPlayer::Update() {
    // Relies on the order of eStep: Main and the steps after it belong to the closing half, those
    // between Hide and Main to the opening half.
    if (m_Step >= eStep::Main) {
        UpdateClosing();
    } else if (IsOpen()) {
        UpdateOpening();
    }
}

void RewardPlayer::UpdateOpening() {
    const GameSystem& game = Game();
    if (m_Step == eStep::WaitFadeOut && game.FadeMng()->IsComplete()) {
        m_Step = eStep::LoadBG;
    } else if (m_Step == eStep::LoadBG) {
        if (m_IsShownOverBG) {
            game.BackGroundManager()->Open(BACKGROUND_LAYER, m_BgID, false);
        }
        // Passed through without a background too; only the opening of one is skipped.
        m_Step = eStep::LoadWaitBG;
    } else if (m_Step == eStep::LoadWaitBG && !game.BackGroundManager()->IsLoadingAny()) {
        m_Step = eStep::LoadUI;
    } else if (m_Step == eStep::LoadUI) {
        game.GetSceneLoader()->AdditiveChildSceneAsync(SCENE_ID);
        m_Step = eStep::LoadWaitUI;
    } else if (m_Step == eStep::LoadWaitUI && game.GetSceneLoader()->IsCompleteAdditiveChildScene(SCENE_ID)) {
        game.GetSceneLoader()->ActivationChildScene(SCENE_ID);
        m_Step = eStep::SetupAndPlayIn;
    } else if (m_Step == eStep::SetupAndPlayIn) {
        SetupAndPlayIn();
    }
}

void RewardPlayer::SetupAndPlayIn() {
    m_UI = UIUtility::GetMenuComponent<RewardUI>(SceneDefine::GetSceneInfo(SCENE_ID).m_SceneName);
    // The step is left as it is, so the next Update looks for the window again.
    if (!m_UI) {
        return;
    }
    Game().FadeMng()->FadeIn();
    Game().InputBlock()->SetBlockObj(GetNode(), false);
    // Must come before ShowNextOrClose, which moves on to WaitFinalizeFadeOut if the queue has
    // been emptied; set afterwards, Main would undo that.
    m_Step = eStep::Main;
    ShowNextOrClose();
}

void RewardPlayer::ShowNextOrClose() {
    if (m_DisplayStack.empty()) {
        if (m_IsShownOverBG) {
            Game().FadeMng()->FadeOut();
        }
        m_Step = eStep::WaitFinalizeFadeOut;
        return;
    }
    m_UI->ApplyDisplayData(m_DisplayStack.front());
    // Erased only after use, because ApplyDisplayData works on a reference to the front entry.
    // GetDisplayStackNum therefore counts the windows still waiting, not the one on screen.
    m_DisplayStack.erase(m_DisplayStack.begin());
    m_UI->PlayIn();
}

void RewardPlayer::UpdateClosing() {
    const GameSystem& game = Game();
    if (m_Step == eStep::Main && m_UI->IsMenuEnd()) {
        ShowNextOrClose();
    } else if (m_Step == eStep::WaitFinalizeFadeOut && game.FadeMng()->IsComplete()) {
        // The handle is let go before the scene that holds the window is unloaded.
        m_UI = nullptr;
        game.GetSceneLoader()->UnloadChildSceneAsync(SCENE_ID);
        m_Step = eStep::UnloadWait;
    } else if (m_Step == eStep::UnloadWait && game.GetSceneLoader()->IsCompleteUnloadChildScene(SCENE_ID)) {
        if (m_IsShownOverBG) {
            game.BackGroundManager()->Close(BACKGROUND_LAYER);
        }
        // Has to precede ExecOpen, which returns early while IsOpen() holds and would then neither
        // call the callback nor start on new windows.
        m_Step = eStep::Hide;
        // This ends it, unless more was queued while it was closing.
        ExecOpen(m_OnEndCallBack);
    }
}
