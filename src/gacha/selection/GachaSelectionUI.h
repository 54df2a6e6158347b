#pragma once

#include "gacha/GachaDefine.h"
#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class CharaIllust;
class ContentTitleLogo;
class CustomButton;
class Gacha;
class GachaSelectionScrollView;
class GachaState_Main;
class MoveAnimUI;
class Text;
class UIGroup;
enum class eSoundSeListDB;

/// The characters of a selection lottery: the chosen one large beside the list, with her name, voice and work. The
/// choice itself is kept by the scene's state, which the screen tells of every new one and reads it back from.
class GachaSelectionUI : public MenuUIBase {
    COMPONENT(GachaSelectionUI, MenuUIBase);

public:
    enum class eStep { Hide, Prepare, In, Idle, Out, End };
    enum class eChangeBustupPhase { None, Change, ChangeWait, OpenDetail };
    enum class eChangeBustupType { Click, Hold };

    GachaSelectionUI();

    /// The play type is not used here.
    void Setup(int gachaID, Gacha& gacha, GachaDefine::ePlayType playType, Handle<GachaState_Main> ownerState);
    void PlayIn() override { ChangeStep(eStep::Prepare); }
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void Destroy() override;

    Event<int>& OnClickSelection() { return m_OnClickSelection; }
    Event<>& OnClickDecideButton() { return m_OnClickDecideButton; }

    // What the list and the layout call.
    void OnClickCharaCallBack(int charaID) { OnActionCharaCallBackImpl(charaID, eChangeBustupType::Click); }
    void OnHoldCharaCallBack(int charaID) { OnActionCharaCallBackImpl(charaID, eChangeBustupType::Hold); }
    void OnClickSelectionDecideButton() { m_OnClickDecideButton(); }

    eStep Step() const { return m_Step; }
    int CurrentIllustIndex() const { return m_CurrentIllustIndex; }

private:
    void Update() override;
    void OnDestroy() override;
    void ChangeStep(eStep step);
    void ExecPlayIn();
    /// Every screen animation has ended, and those of the shown character.
    bool IsPlayEnd() const;
    int CurrentChoice() const;
    void ShowCharacter(int charaID);
    void RefreshCharacterInfo(int charaId);
    void OpenCharacterDetail(int charaID);
    void OnActionCharaCallBackImpl(int charaID, eChangeBustupType type);
    void BeginChange(eChangeBustupPhase phase, eChangeBustupType type);
    void EndChange();
    void UpdateChange();
    void UpdateChangeWait();
    void OnCloseCharaDetailPlayer();

    std::vector<Handle<AnimUIPlayer>> m_AnimList;
    Handle<UIGroup> m_MainGroup;
    Handle<GachaSelectionScrollView> m_Scroll;
    /// The slots take the shown character in turn.
    std::vector<Handle<CharaIllust>> m_CharaIllust;
    std::vector<Handle<AnimUIPlayer>> m_CharaIllustAnim;
    std::vector<Handle<MoveAnimUI>> m_CharaMoveAnim;
    std::vector<Handle<AnimUIPlayer>> m_CharaInfoAnim;
    std::vector<Handle<Text>> m_CharacterName;
    std::vector<Handle<Text>> m_CharacterVoice;
    std::vector<Handle<ContentTitleLogo>> m_ContentTitleLogo;
    Handle<Text> m_WindowMessage;
    Handle<CustomButton> m_DecideButton;
    eSoundSeListDB m_CharaIconSelectSE{};
    Handle<Node> m_NamePlateSubGO;
    eStep m_Step = eStep::Hide;
    Event<int> m_OnClickSelection;
    Event<> m_OnClickDecideButton;
    Handle<GachaState_Main> m_OwnerState;
    int m_CurrentIllustIndex = 0;
    bool m_ChangeBustupCharacter = false;
    eChangeBustupPhase m_ChangeBustupPhase = eChangeBustupPhase::None;
    eChangeBustupType m_ChangeBustupType = eChangeBustupType::Click;
};
