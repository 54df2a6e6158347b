/*
 * Holds the step, the choice and the list behind the chapter screen. An owner calls Setup, adds
 * its listener to OnClickChapter and calls PlayIn, then polls IsIdle and IsMenuEnd. A chosen
 * chapter is reported by the event, after which the owner calls PlayOut, whereas back closes the
 * screen by itself. Once IsMenuEnd is true, the owner reads SelectButton and calls Destroy.
 */
#pragma once

#include "assets/sound/SoundSeRequest.h"
#include "quest/model/QuestRecords.h"
#include "quest/scene/chapter/ChapterPanel.h"
#include "ui/framework/MenuUIBase.h"

class AeUIAnim;
class ChapterOpenAnim;
class AnimUIPlayer;
class CanvasGroup;
class ChapterSelectScroll;
class GeneralFlagAPI;
class UIGroup;

/// The chapters of one story part, up to the first that is not cleared. It may first celebrate a cleared chapter of
/// the second part and open a new one, and records on the server that an opening was seen.
class QuestChapterSelectUI : public MenuUIBase {
    COMPONENT(QuestChapterSelectUI, MenuUIBase);

public:
    // Roughly in playing order. After OpenAnimCheck the first part goes through OpenAnimStart and
    // OpenAnimWait and the other through the two Ae steps, and both meet again in
    // OpenAnimSaveCheck.
    enum class eStep {
        Hide,
        LoadWait,
        In,
        ClearAnim,
        ClearAnimWait,
        OpenAnimCheck,
        OpenAnimStart,
        OpenAnimWait,
        OpenAnimAe,
        OpenAnimAeWait,
        OpenAnimSaveCheck,
        OpenAnimSaveRequest,
        OpenAnimSaveWait,
        Idle,
        Out,
        End
    };
    enum class eButton { None = -1, Back, Chapter };
    enum class eOpenAnimType { Ae, PixelCrash };

    /// Only the second part has pictures of cleared chapters, and so a clear to celebrate.
    static bool UseClearedTexture(int part) { return part != QuestDefine::PART_1; }
    // UpdateOpenAnimCheck makes the same split by part, so the two have to change together.
    static eOpenAnimType GetOpenAnimType(int part) {
        return part == QuestDefine::PART_1 ? eOpenAnimType::PixelCrash : eOpenAnimType::Ae;
    }

    void Setup(int chapterID, bool playClearAnim, bool playOpenAnim);
    void PlayIn() override { ChangeStep(eStep::LoadWait); }
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void Destroy() override;
    void SetEnableInput(bool isEnable) override;
    bool IsIdle() const { return m_Step == eStep::Idle; }
    bool IsPlayChapterAnim() const;
    eButton SelectButton() const { return m_SelectButton; }
    // Stays -1 until a chapter is chosen, and is -1 again after back.
    int SelectChapterId() const { return m_SelectChapterId; }
    Event<>& OnClickChapter() { return m_OnClickChapter; }
    void OnClickBackButtonCallBack();

private:
    using ChapterData = ChapterPanel::ChapterData;

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void ChangeStep(eStep step);
    Ref<ChapterData> MakeData(int part, const ChapterSlots& chapter) const;
    void OnClickChapterButton(int chapterID);
    void UpdateLoadWait();
    void UpdateIn();
    void UpdateClearAnimWait();
    void UpdateOpenAnimCheck();
    void UpdateOpenAnimAe();
    void UpdateOpenAnimAeWait();
    void UpdateOpenAnimSaveRequest();
    void UpdateIdle();
    void UpdateOut();
    bool AreAnimsDone(bool isIn) const;
    /// The swap of pictures within a celebration.
    void SwapPictures();
    // Null when no opening was set up or its index is outside the list.
    const ChapterData* OpenChapter() const;
    void UpdateOpenAnimStart();
    void UpdateOpenAnimWait();

    eStep m_Step = eStep::Hide;
    Handle<ChapterSelectScroll> m_Scroll;
    std::vector<Handle<AnimUIPlayer>> m_AnimArray;
    std::vector<Handle<UIGroup>> m_UIGroups;
    Handle<AeUIAnim> m_ClearAnim;
    Handle<AeUIAnim> m_OpenAnimAe;
    Handle<ChapterOpenAnim> m_ChapterOpenAnim;
    Handle<CanvasGroup> m_CanvasGroup;
    eButton m_SelectButton = eButton::None;
    int m_SelectChapterId = -1;
    int m_Part = QuestDefine::PART_1;
    // In the same order as the scroll's own list, with which it shares the entries.
    std::vector<Ref<ChapterData>> m_List;
    int m_OpenChapterIdx = -1;
    bool m_IsPlayOpenAnim = false;
    bool m_IsPlayClearAnim = false;
    // Seconds left until the picture swap. The clear and the opening share it, as they run one
    // after the other and each sets it at its start.
    float m_AeSpriteChangeSecCount = 0;
    Event<> m_OnClickChapter;
    Ref<GeneralFlagAPI> m_GeneralFlagAPI;
    SoundSeRequest m_SeRequest_Open1{eSoundSeListDB::QUEST_CHAPTER_OPEN_1, 0.3f};
    SoundSeRequest m_SeRequest_Clear2{eSoundSeListDB::QUEST_CHAPTER_CLEAR_2, 0.1f};
    SoundSeRequest m_SeRequest_Open2{eSoundSeListDB::QUEST_CHAPTER_OPEN_2, 0.7f};
    // Stays -1 without a clear to celebrate, like the index of the chapter to open.
    int m_ClearChapterIdx = -1;
};
