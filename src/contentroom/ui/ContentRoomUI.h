#pragma once

#include "character/CharacterEnums.h"
#include "goals/offer/OfferRoom.h"
#include "goals/offer/OfferWindow.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/framework/overlays/GlobalUI.h"

class AnimUIPlayer;
class Badge;
class ContentRoomMemberEditWindow;
class ContentRoomState_Main;
class MainOfferRewardWindow;
class SpriteHandler;
class SubOfferDetailWindow;
class SubOfferRewardWindow;
class SubOfferWindow;
class Text;
class UIGroup;

/// The content room's screen over the room: the room's name, the marks of the offers, and buttons that open the
/// main offers, the character offers, the member editor and the header's list of rooms, or hide the interface to
/// look at the room.
class ContentRoomUI : public MenuUIBase, public OfferRoomUI {
    COMPONENT(ContentRoomUI, MenuUIBase);

public:
    enum class eStep { Hide, In, Main, Out, End, Num };

    void Setup(ContentRoomState_Main& ownerState, std::string bgName, eTitleType titleType);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void Destroy() override;
    void SetEnableInput(bool flag) override;
    void SetContentRoomName(const std::string& name);
    void SetAttentionBadge(bool isActive, int subOfferBadgeCount);
    int TransitQuestID() const { return m_TransitQuestID; }
    bool RunningUI() const { return m_RunningUI; }
    void SetRunningUI(bool running) { m_RunningUI = running; }
    bool IsCompleteLoadBG() const;
    Ref<Sprite> GetBGSprite() const;
    void CloseBackGround();
    eStep Step() const { return m_Step; }
    const Handle<ContentRoomMemberEditWindow>& EditWindow() const { return m_editWindow; }

    const Lifeline& GetLifeline() const override { return MenuUIBase::GetLifeline(); }
    void StartHideUI() override;
    bool IsCompleteHideUI() const override;
    void StartShowUI() override;
    bool IsCompleteShowUI() const override;
    void OpenMainOfferRewardWindow(int64_t mngId, bool requestTips) override;
    bool IsOpenMainOfferRewardWindow() const override;
    void OpenSubOfferWindow() override;
    void CloseSubOfferWindow() override;
    void ApplySubOfferWindow(int characterID) override;
    bool IsOpenSubOfferWindow() const override;
    bool IsCloseSubOfferWindow() const override;
    void OpenSubOfferDetailWindow(const Ref<OfferData>& offer) override;
    void CloseSubOfferDetailWindow() override;
    bool IsCloseSubOfferDetailWindow() const override;
    bool IsOpenSubOfferDetailWindow() const;
    void OpenSubOfferRewardWindow(const std::vector<RewardSet>& rewards) override;
    void OnClickSubOfferDetailDecideButton(int64_t offerMngID);

    // The screen's buttons.
    void OnClickMainOfferButton();
    void OnClickSubOfferButton();
    void OnClickMemberButton();
    void OnClickContentRoomListButton();
    void OnClickHideUIButton();

    // The member editor's.
    void DecideRoomMemberCallback(const std::vector<int64_t>& list);
    void DecideRoomMemberFinalCallback();

private:
    void Update() override;
    /// Every animation player of the screen has played in or out.
    bool IsAnimEnd() const;
    void PreProcessUI(Callback<> updateCallback, Callback<bool> backButtonCallback, bool isLoadBG);
    void PostProcessUI();
    void MainOfferUpdateCallback();
    void MainOfferBackButtonCallback(bool isCallFromShortCut);
    void OnFinishFinalizeOfferWindow(OfferWindow::eButtonID buttonID, int64_t mngId);
    void MainOfferOnEndCallback();
    void OnClickRewardWindowButton(int64_t mngId);
    void CharacterOfferUpdateCallback();
    void CharacterOfferBackButtonCallback(bool isCallFromShortCut);
    void CharacterOfferOnEndCallback();
    void EditWindowUpdateCallback();
    void EditWindowOnEndCallback();
    void RemoveInfoStack();

    /// The screen's own animations: the name plate and the row of buttons come in and go out with it.
    std::vector<Handle<AnimUIPlayer>> m_AnimList;
    Handle<UIGroup> m_MainGroup;
    Handle<Text> m_ContentRoomName;
    Handle<Node> m_HideTouchPanel;
    Handle<OfferWindow> m_OfferWindow;
    Handle<SubOfferWindow> m_SubOfferWindow;
    Handle<MainOfferRewardWindow> m_MainOfferRewardWindow;
    Handle<SubOfferDetailWindow> m_SubOfferDetailWindow;
    Handle<SubOfferRewardWindow> m_SubOfferRewardWindow;
    Handle<ContentRoomMemberEditWindow> m_editWindow;
    Handle<Node> m_BadgeObject;
    Handle<Badge> m_CharaBadgeObject;
    eStep m_Step = eStep::Hide;
    ContentRoomState_Main* m_OwnerState = nullptr;
    Lifeline m_OwnerLife;
    eTitleType m_TitleType = eTitleType::None;
    std::string m_BGName;
    Ref<SpriteHandler> m_BGHandler;
    bool m_SetupUI = false;
    bool m_RunningUI = false;
    bool m_IsEnableInput = true;
    /// The screen's touches, lent to the rewards of an offer's completion while they are shown.
    bool m_IsInputLentToReward = false;
    int m_TransitQuestID = -1;
    bool m_IsOccurredOfferEffect = false;
    Callback<> m_MainStepCallback;
    Event<bool> m_SavedBackButtonCallBack;
    Ref<GlobalUI::SceneInfoStack> m_InfoStack;
};
