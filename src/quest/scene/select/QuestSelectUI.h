#pragma once

#include "quest/QuestDefine.h"
#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class CustomButton;
class DropItemWindow;
class QuestEventUICtrl;
class QuestListItemData;
class ScrollViewBase;
class Text;
class UIGroup;
struct EventGroupData;
enum class eTitleType;

/// The quests of a chapter at one difficulty, of an event group, of a character or of an offer work, newest first.
/// Above them stand the event controls; over a quest map the screen shows those alone.
class QuestSelectUI : public MenuUIBase {
    COMPONENT(QuestSelectUI, MenuUIBase);

public:
    enum class eStep { Hide, In, Idle, Out, End };
    enum class eButton { None = -1, Chapter, Quest, Shop, Chest };
    enum class eMode { Select, Map };

    void Setup();
    void RefreshList();
    void ApplyChapterQuestList(int chapterID, QuestDefine::eDifficulty difficulty);
    void ApplyCharaQuestList(int charaID);
    void ApplyOfferQuestList(eTitleType titleType);
    void ApplyEventQuestList(int groupID);
    /// The last index of a chapter's quests that the list shows: one past the last one cleared.
    static int CalcLastShownIndex(const std::vector<int>& questIDs);
    /// Numbers the plain quests from the oldest, which is last.
    static void ApplySectionToScrollData(const std::vector<Ref<QuestListItemData>>& entries);
    void SetScrollPositionByQuestID(int questID);

    void PlayIn() override;
    void PlayInWithoutList();
    void PlayInMapUIOnly();
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void Destroy() override;
    void StopVoice();
    bool IsReadyPlayVoice() const;
    void PlayVoice();
    void OpenURL();

    eButton SelectButton() const { return m_SelectButton; }
    QuestDefine::eDifficulty SelectDifficulty() const { return m_SelectDifficulty; }
    int SelectQuestID() const { return m_SelectQuestID; }
    int SelectEventID() const { return m_SelectEventID; }
    eMode Mode() const { return m_Mode; }
    const Ref<EventGroupData>& CurrentGroupData() const { return m_CurrentGroupData; }

    /// False keeps the screen.
    std::function<bool()> OnClickQuestButton;
    Callback<> OnClickChapterButton;
    Callback<> OnClickShopButton;

    void OnClickChapterSelectButtonCallBack();
    void OnClickQuestButtonCallBack(int questID, int eventID);
    void OnClickDifficultyButtonCallBack(QuestDefine::eDifficulty difficulty);
    void OnClickDropItemButtonCallBack(int questID);
    void OnClickShopButtonCallBack();
    void OnClickChestButtonCallBack();

private:
    void Update() override;
    void ChangeStep(eStep step);
    Ref<QuestListItemData> MakeEntry(int questID, QuestDefine::eDifficulty difficulty, bool isStaminaReduction,
                                     std::string lockText = {});
    void Add(const Ref<QuestListItemData>& entry);
    bool IsAnimInState(int state) const;

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_MainGroup;
    Handle<UIGroup> m_MapGroup;
    Handle<ScrollViewBase> m_QuestListScroll;
    Handle<Node> m_StoryObj;
    Handle<DropItemWindow> m_DropWindow;
    Handle<CustomButton> m_DifficultyButtonNormal;
    Handle<CustomButton> m_DifficultyButtonHard;
    Handle<CustomButton> m_DifficultyButtonStar;
    Handle<AnimUIPlayer> m_EventNameAnim;
    Handle<Text> m_EventNameText;
    Handle<QuestEventUICtrl> m_EventUICtrl;
    eButton m_SelectButton = eButton::None;
    int m_SelectQuestID = -1;
    int m_SelectEventID = -1;
    QuestDefine::eDifficulty m_SelectDifficulty = QuestDefine::eDifficulty::Normal;
    int m_ChapterID = -1;
    Ref<EventGroupData> m_CurrentGroupData;
    int m_VoiceReqID = -1;
    eMode m_Mode = eMode::Map;
};
