#pragma once

#include "character/CharacterEnums.h"

class ContentTitleLogo;
class CustomButton;
class TemplateCloner;
class Text;
class UIGroup;
enum class eText_MessageDB;

/// Announces, one at a time, what friendships and offers have unlocked. Notices wait in a queue for each kind; closing
/// one shows the next of its kind.
class CharaUnlockWindow : public Component {
    COMPONENT(CharaUnlockWindow, Component);

public:
    enum class ePopupType { Stack = 0, ADV = 1, Offer = 2, OfferComp = 4 };

    /// The stories that this rise of a person's friendship unlocks.
    static std::vector<int> GetLimitADV(eCharaNamedType named, int beforeFriendship, int afterFriendship);

    // Nothing is queued twice.
    /// Each level gained, and the stories that they unlock.
    void AddPopParam(int charaID, int beforeFriendship, int afterFriendship);
    void AddUnlockADV(int charaID, int beforeFriendship, int afterFriendship);
    /// First offers come before repeated ones.
    void AddOfferPop(eTitleType type, const std::string& titleName, bool isRepeat);
    void AddOfferCompPopOnPlayerResult(eTitleType type, const std::string& titleName);

    // Each tells whether the first notice of its queue opened.
    /// A level that unlocks nothing is passed over. The answer is then false, even if the next one opens.
    bool OpenStackPop();
    /// `onADVConfirm` runs when the player goes to a story, and `onEndADVUnlockWindow` when none is left.
    bool OpenStackADVPop(Callback<> onADVConfirm = {}, Callback<> onEndADVUnlockWindow = {});
    bool OpenOfferStackPop();
    /// `onFinished` runs when the last one has closed.
    bool OpenOfferCompPopOnPlayerResult(Callback<> onFinished);

    void SetPopupType(ePopupType pType);
    bool IsOpen() const;
    /// The player chose to read the story.
    bool IsTransitADV() const { return m_TransitADV; }
    void OnClickCloseCallBack() { Close(false); }
    void OnClickTransitADVCallBack() { Close(true); }

private:
    struct PopParam {
        int m_CharaID;
        eCharaNamedType m_NamedType;
        int m_Friendship;
    };
    struct PopOfferParam {
        eTitleType m_TitleType;
        std::string m_TitleName;
        bool m_IsRepeatOffer;
    };
    struct PopOfferCompParam {
        eTitleType m_TitleType;
        std::string m_TitleName;
    };
    struct UnlockADVParam {
        int m_CharaID;
        int m_ADVID;
    };

    void OnStart() override;
    void Update() override;
    /// An empty headline is hidden.
    void Show(eText_MessageDB title, const std::string& headline, const std::string& body);
    void ShowChara(int charaID);
    void Close(bool isTransitADV);
    void OnEnd();
    void OnEndADV();

    Handle<UIGroup> m_MainGroup;
    Handle<TemplateCloner> m_CharaIconCloner;
    Handle<Text> m_Title;
    Handle<Text> m_MainText;
    Handle<Text> m_DetailText;
    Handle<Node> m_UnlockButtonObj;
    Handle<Node> m_ADVButtonObj;
    Handle<CustomButton> m_CancelButton;
    Handle<Node> m_TitleObj;
    Handle<ContentTitleLogo> m_TitleLogo;
    // The notice on show stays at the front until it has closed.
    std::vector<PopParam> m_PopParamList;
    std::vector<PopOfferParam> m_PopOfferParamList;
    std::vector<PopOfferCompParam> m_PopOfferCompParamList;
    std::vector<UnlockADVParam> m_UnlockADVList;
    Callback<> m_OnConfirmADV;
    Callback<> m_OnEndADVUnlockWindow;
    Callback<> m_OnEndOfferComp;
    bool m_TransitADV = false;
    ePopupType m_PopupType = ePopupType::Stack;
};
