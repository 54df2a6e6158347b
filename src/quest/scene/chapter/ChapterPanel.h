#pragma once

#include "quest/QuestDefine.h"

class Image;
class Sprite;
class SpriteHandler;
class Text;

/// One chapter on the chapter strip: its picture, its new and extra-quest badges, and its clear ratios.
class ChapterPanel : public Component {
    COMPONENT(ChapterPanel, Component);

public:
    /// One listed chapter, shown by at most one panel at a time.
    struct ChapterData {
        /// The story part of the screen.
        int m_Part = QuestDefine::PART_1;
        int m_ChapterID = -1;
        /// Its normal difficulty is cleared.
        bool m_IsChapterClear = false;
        /// The trial quest is the next extra quest.
        bool m_IsTrialClear = false;
        /// The collect quest is the next extra quest.
        bool m_IsCollectClear = false;
        /// In per cent, by difficulty.
        std::array<int, QuestDefine::DIFFICULTY_NUM> m_ClearPercents{};
        bool m_IsComingSoon = false;
        /// The extra quests' labels are shown.
        bool m_AdditionalItem = false;
        Ref<SpriteHandler> m_SpriteHandler;
        /// Shown instead of the picture while it exists.
        Ref<SpriteHandler> m_OverlaySpriteHandler;

        void LoadSprite();
        void UnloadSprite();
        void LoadOverlaySprite();
        void UnloadOverlaySprite();
        /// Empty while the one to show is loading.
        Ref<Sprite> GetSprite() const;
        bool IsLoading() const;
        bool IsEnableSpriteHandler() const { return static_cast<bool>(m_SpriteHandler); }
    };

    void Setup();
    void SetData(int idx, const Ref<ChapterData>& data);
    /// Forgets the chapter, and gives back its picture.
    void UnloadSprite();
    void UpdateSprite();
    void SetSprite(const Ref<Sprite>& sprite);
    /// Switches the extra quests' labels on.
    void AdditionalItem();
    void OnClickButtonCallBack();

    int Idx() const { return m_Idx; }
    const Handle<Image>& GetImage() const { return m_ChapterTitleImage; }
    const Handle<Node>& RectTransform() const { return m_RectTransform; }
    Event<int>& OnClickPanel() { return m_OnClickPanel; }

private:
    void Update() override;
    void ShowDifficulties(bool isShown);
    void HideScenario();

    Handle<Image> m_ChapterTitleImage;
    Handle<Node> m_NewIcon;
    Handle<Node> m_TrialIcon;
    Handle<Node> m_CollectIcon;
    /// By difficulty.
    std::vector<Handle<Node>> m_DifficultyObjs;
    Handle<Node> m_ScenarioClearRateObj;
    Handle<Node> m_TrialClearObj;
    Handle<Node> m_CollectClearObj;
    /// By difficulty.
    std::vector<Handle<Text>> m_DifficultyClearRateTexts;
    Handle<Text> m_ScenarioClearRateText;
    Handle<Text> m_TrialClearText;
    Handle<Text> m_CollectClearText;
    int m_Idx = -1;
    Ref<ChapterData> m_Data;
    Handle<Node> m_GameObject;
    Handle<Node> m_RectTransform;
    Event<int> m_OnClickPanel;
};
