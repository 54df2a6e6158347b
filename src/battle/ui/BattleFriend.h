#pragma once

// The BattleFriend family: BattleFriendButton, InterruptFriendJoinSelect and BattleFriendPropose.

#include "character/CharacterDefine.h"
#include "ui/framework/UIGroup.h"

class BattleUI;
class BustImage;
class CanvasGroup;
class CustomButton;
class FriendData;
class ImageNumbers;
class MenuFriendListItem;
class UIStateController;

/// The support character's button: its bust, and the turns it has left once it has joined.
class BattleFriendButton : public Component {
    COMPONENT(BattleFriendButton, Component);

public:
    static constexpr float FLASH_TIME_SEC = 0.5f;
    static constexpr float BLINK_TIME_SEC = 0.5f;

    /// -1 for a battle without a support character: the button then never takes a tap.
    void Setup(int charaID);
    void SetEnableInput(bool flg);
    void SetFriendType(CharacterDefine::eFriendType type);
    void SetRemainTurn(int turn);
    void SetRemainTurnVisible(bool v);
    void OnClickCallBack();
    void Destroy();

    Event<> OnClick;

private:
    int m_CharaID = -1;
    Handle<BustImage> m_BustImage;
    Handle<CustomButton> m_Button;
    Handle<ImageNumbers> m_ImageNumbers;
    /// The endless mark of a character that the game lends.
    Handle<Node> m_ImageInfinity;
    Handle<Node> m_ImageLast1;
    Handle<Node> m_RemainCanvas;
    bool m_isNPC = false;
};

/// Asks which member steps back for the support character, once the battle system has marked one.
class InterruptFriendJoinSelect : public Component {
    COMPONENT(InterruptFriendJoinSelect, Component);

public:
    enum class eState { Hide, In, Wait, Out, Num };
    enum class eButton { None, Decide, Cancel };

    /// The screen's root hands itself over, so that the question needs no reference up the layout.
    void Setup(const Handle<BattleUI>& ui);
    void PlayIn();
    void PlayOut();
    /// False when the cycle Hide, In, Wait, Out does not allow it.
    bool SetState(eState state);
    eState State() const;
    bool IsAnimPlaying() const;
    void SetEnableInput(bool flag);
    void UpdateAndroidBackKey();
    void Destroy() {}
    void OnClickDecideButtonCallBack();
    void OnClickBackButtonCallBack();

private:
    void Update() override;

    Handle<UIStateController> m_StateController;
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<UIGroup> m_MainGroup;
    Handle<CustomButton> m_BackButton;
    Handle<BattleUI> m_UI;
    eButton m_SelectButton = eButton::None;
};

/// After the battle: offers a friend request to the player who lent the support character.
class BattleFriendPropose : public UIGroup {
    COMPONENT(BattleFriendPropose, UIGroup);

public:
    void Open(const Ref<FriendData>& friendData);
    using UIGroup::Open;
    void OnClickYesCallBack();
    void OnResponse(bool isErr);

private:
    void Update() override;

    Handle<MenuFriendListItem> m_Item;
    Handle<CustomButton> m_CancelButton;
    Ref<FriendData> m_FriendData;
};
