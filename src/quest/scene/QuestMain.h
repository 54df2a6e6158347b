#pragma once

#include "platform/core/Property.h"
#include "system/scene/GameStateMain.h"

class AnimUIPlayer;
class CharaListUI;
class MasterDisplayUI;
class QuestEventAdditiveUIScene;
class QuestMapHandler;
class QuestMapScene;
struct EventQuestUISettingDB_Param;
enum class eTitleType;

/// The scene where the player picks a quest, its party and its support, and sets out. Each state shows one screen;
/// the choice travels between them in the quest manager's selection.
class QuestMain : public GameStateMain {
    COMPONENT(QuestMain, GameStateMain);

public:
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_QUEST_CATEGORY_SELECT = 1;
    static constexpr int STATE_QUEST_GROUP_SELECT = 2;
    static constexpr int STATE_QUEST_CHAPTER_SELECT = 3;
    static constexpr int STATE_QUEST_SELECT = 4;
    static constexpr int STATE_QUEST_MAP = 5;
    static constexpr int STATE_QUEST_CHARA_SELECT = 6;
    static constexpr int STATE_QUEST_OFFER_SELECT = 7;
    static constexpr int STATE_QUEST_CONFIRM = 8;
    static constexpr int STATE_QUEST_CHARALIST_PARTY_EDIT = 9;
    static constexpr int STATE_QUEST_FRIEND_SELECT = 10;
    static constexpr int STATE_QUEST_MAINPART_SELECT = 11;

    /// The background of the main story's second part.
    static constexpr const char* Part2BGResourceName = "BG_Quest_ChapterSelect_1";

    /// The name-plate template of the quest map's points.
    Handle<Node> QuestLandMarkUITemplate() const { return m_QuestLandMarkUITemplate; }
    /// The confirmation is the last step before the battle: a support has been chosen.
    PROPERTY(bool, IsQuestStartConfirm);
    /// The chapter list plays the coming-soon presentation.
    PROPERTY(bool, IsComingSoonAnim);
    /// The chapter whose clear the chapter list celebrates; -1 none.
    PROPERTY(int, ClearAnimChapterId, -1);
    /// The support list is fetched again before it is shown.
    PROPERTY(bool, IsReserveFriendList, true);
    /// The character picker, kept once loaded.
    PROPERTY(Handle<::CharaListUI>, CharaListUI);
    /// The master character's picture, loaded by the first state.
    PROPERTY(Handle<MasterDisplayUI>, MasterUI);
    /// The category list's position, restored when it is shown again.
    PROPERTY(float, HorizontalScrollNormalizedPosition);
    const Ref<::QuestEventAdditiveUIScene>& QuestEventAdditiveUIScene() const { return m_EventScene; }
    ::QuestMapScene& QuestMapScene() const { return *m_QuestMapScene; }
    /// The quest map's handler; none while no map stands.
    Handle<QuestMapHandler> QuestMapHndl() const;

    void Destroy() override;
    bool IsCompleteDestroy() override;

    // The background behind the screens. Each says whether it wants the dimming filter.
    void BGLoadCommon(bool fade);
    void BGLoadChapter(int chapterId, bool fade);
    void BGLoadPart(int part, bool fade);
    void BGLoadEvent(const EventQuestUISettingDB_Param* param, bool fade);
    void BGLoadEvent(int eventType, bool fade);
    void BGLoadChara(int charaID, bool fade);
    void BGLoadOffer(eTitleType title, bool fade);
    void BGClose();
    void ForceEnableBGFilter(bool flg) { m_IsUseBGFilter = flg; }

protected:
    Ref<GameStateBase> ChangeState(int stateID) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
    void UpdateBGFilter();
    /// Puts the low background back under the screens, where an event may have raised it.
    void ResetBGSortOrder();
    void LeaveForBattle();

    Handle<AnimUIPlayer> m_BGFilter;
    bool m_IsUseBGFilter = false;
    Handle<Node> m_QuestLandMarkUITemplate;
    Ref<::QuestEventAdditiveUIScene> m_EventScene;
    Ref<::QuestMapScene> m_QuestMapScene;
};
