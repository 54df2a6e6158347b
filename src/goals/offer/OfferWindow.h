#pragma once

// The OfferWindow family: OfferWindow, a work's main offers in a list and one in detail; MainOfferListItemData and
// MainOfferListItemIcon, an entry and its cell; MainOfferCaption, MainOfferDetailField and OfferPointCounter, the
// parts they show.

#include "goals/OfferData.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class CustomButton;
class Image;
class NpcIllust;
class OfferStateIcon;
class ScrollViewBase;
class Sprite;
class Text;

/// The number, the title and who asks.
class MainOfferCaption : public Component {
    COMPONENT(MainOfferCaption, Component);

public:
    void Apply(int index, const std::string& title, const std::string& clientName);

private:
    Handle<Text> m_Index;
    Handle<Text> m_Title;
    Handle<Text> m_ClientName;
};

/// The points still missing.
class OfferPointCounter : public Component {
    COMPONENT(OfferPointCounter, Component);

public:
    void Apply(int point);

private:
    /// The label.
    Handle<Text> m_Point;
    Handle<Text> m_Remaining;
};

/// One offer at length: its state, caption, story and goal.
class MainOfferDetailField : public Component {
    COMPONENT(MainOfferDetailField, Component);

public:
    void Apply(const OfferData& offer);
    void Destroy();

private:
    void OnDestroy() override { Destroy(); }

    Handle<OfferStateIcon> m_StateIcon;
    Handle<MainOfferCaption> m_Caption;
    Handle<Text> m_FlavorText;
    Handle<Text> m_ConditionText;
};

/// A main offer in the list.
class MainOfferListItemData : public ScrollItemData {
public:
    MainOfferListItemData(int index, eTitleType titleType, int level, std::string title, std::string clientName,
                          OfferDefine::eState state, int remainingPoint, int64_t mngId,
                          Callback<int64_t, int> onClickItemCallback)
        : m_Index(index), m_TitleType(titleType), m_Level(level), m_Title(std::move(title)),
          m_ClientName(std::move(clientName)), m_State(state), m_RemainingPoint(remainingPoint), m_MngId(mngId),
          m_OnClickItemCallback(std::move(onClickItemCallback)) {}

    void OnClickItemCallBack() override { m_OnClickItemCallback(m_MngId, m_Index); }

    int m_Index = 0;
    eTitleType m_TitleType = eTitleType::None;
    int m_Level = 0;
    std::string m_Title;
    std::string m_ClientName;
    OfferDefine::eState m_State = OfferDefine::eState::Nothing;
    int m_RemainingPoint = 0;
    int64_t m_MngId = -1;
    Callback<int64_t, int> m_OnClickItemCallback;
};

/// An offer that has come, or the points that the next one needs.
class MainOfferListItemIcon : public ScrollItemIcon {
    COMPONENT(MainOfferListItemIcon, ScrollItemIcon);

public:
    void ApplyData() override;
    void Destroy() override;

private:
    Handle<OfferStateIcon> m_Icon;
    Handle<MainOfferCaption> m_Caption;
    Handle<OfferPointCounter> m_OfferPointCounter;
    Handle<Text> m_LockOnText;
    Handle<Node> m_LockOnObject;
    Handle<Node> m_LockOffObject;
};

/// A work's main offers: a list, and one in detail with the button its state calls for. It reports the button that
/// closed it.
class OfferWindow : public UIGroup {
    COMPONENT(OfferWindow, UIGroup);

public:
    enum class eMode { List, Detail };
    enum class eButtonID { None, TransitQuest, RewardWindow, OfferOrder, OfferComplete };

    void Setup();
    /// `finishFinalizeCallback` hears the button that closed it and the offer last shown in detail (-1 for none);
    /// `rewardWindowButtonCallback`, the offer whose rewards are asked for.
    void SetupParam(const Ref<Sprite>& bgSprite, eTitleType titleType,
                    Callback<eButtonID, int64_t> finishFinalizeCallback, Callback<int64_t> rewardWindowButtonCallback);
    /// Nothing opens for a work without main offers.
    void Open() override;
    bool IsTopPage() const { return m_Mode == eMode::List; }
    void Back();
    void Destroy();

    void OnClickTransitQuestButton();
    void OnClickOrderButton();
    void OnClickCompleteButton();
    void OnClickRewardButton();

    eMode Mode() const { return m_Mode; }
    eButtonID ButtonID() const { return m_ButtonID; }

private:
    void OnDestroy() override;
    void OnFinishFinalize() override;
    void OnClickItem(int64_t mngId, int index);
    void ShowDetail(int64_t mngId);
    void ShowList(int scrollIndex);
    void CloseBy(eButtonID button);

    Handle<Image> m_BackGround;
    Handle<NpcIllust> m_NpcIllust;
    Handle<ScrollViewBase> m_Scroll;
    Handle<Node> m_DetailRoot;
    Handle<MainOfferDetailField> m_DetailField;
    Handle<Text> m_TransitQuestButtonText;
    Handle<Text> m_RewardItemButtonText;
    Handle<CustomButton> m_TransitQuestButton;
    Handle<CustomButton> m_OrderButton;
    Handle<CustomButton> m_CompleteButton;
    eTitleType m_TitleType = eTitleType::None;
    eMode m_Mode = eMode::List;
    eButtonID m_ButtonID = eButtonID::None;
    int m_LastSelectedIndex = 0;
    Ref<OfferData> m_OfferData;
    Callback<eButtonID, int64_t> m_FinishFinalizeCallback;
    Callback<int64_t> m_RewardWindowButtonCallback;
};
