#pragma once

#include "gacha/GachaDefine.h"
#include "gacha/scene/GachaState.h"

class GachaSelectUI;
class GachaSelectionUI;
class NPCCharaDisplayUI;

/// The select screen, and for a selection lottery the selection screen: a pressed button is checked against the
/// wallet, confirmed and sent, and a successful draw leaves for the play scene.
class GachaState_Main : public GachaState {
public:
    using GachaState::GachaState;

    int GetStateID() const override { return GachaMain::STATE_MAIN; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    int OnStateUpdate() override;
    void OnDispose() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    // What the screens call.
    void OnClickDecideButtonCallBack(int gachaID, GachaDefine::ePlayType playType);
    void OnClickDecideGachaBoxButtonCallBack(int gachaID);
    void OnClickDecidePointGachaCallBack(int gachaID, int charaID);
    void OnClickPointToItemCloseCallBack();
    void OnClickSelectionCallBack(int charaID) { m_SelectionCurrentCharacterID = charaID; }
    void OnClickSelectionDecideButtonCallBack();
    void SetUseGachaRateTicket(bool isUse) { m_WorkUseGachaRateTicket = isUse; }
    /// Whether a character of the select screen's draw-point window is being held.
    void SetFromPointSelectWindowFlag(bool flg) { m_IsFromPointSelectWindow = flg; }
    /// A confirmation or shortage window of this state is open; the select screen takes no drag meanwhile.
    bool ExistCommonWindow() const { return m_ExistCommonWindow; }
    int SelectionCurrentCharacterID() const { return m_SelectionCurrentCharacterID; }

    void OnConfirmGachaPlay(int answer);
    void OnResponse_GachaPlay(GachaDefine::eReturnGachaPlay result, const std::string& message);
    void OnResponse_GachaBox(GachaDefine::eReturnGachaBox result, const std::string& message);
    void OnResponse_PointToCharacter(GachaDefine::eReturnGachaPlay result, const std::string& message);

private:
    enum class eStep {
        None = -1,
        First,
        LoadWait,
        PlayIn,
        Main,
        SelectionStart,
        SelectionLoadWait,
        SelectionPlayIn,
        Selection,
        SelectionEnd,
        UnloadChildSceneWait
    };

    void ChangeStep(eStep step) { m_Step = step; }
    void UpdateFirst();
    void UpdateLoadWait();
    void UpdatePlayIn();
    void UpdateMain();
    void UpdateSelectionStart();
    void UpdateSelectionLoadWait();
    void UpdateSelectionPlayIn();
    void UpdateSelection();
    void UpdateSelectionEnd();
    int UpdateUnloadChildSceneWait();
    /// False while a screen's component is not there yet.
    bool SetupSelectUI();
    bool SetupSelectionUI();
    void OpenHeader(bool isHome);
    /// Whether the draw may go ahead; with a window for the player when it may not, or when it asks first.
    bool OpenCheckMessage(bool selection);
    void OpenRateTicketWindow(const std::string& title, const std::string& message);
    void OnGemIsShortAnswer(int answer);
    /// The answer's message; closing it plays all screens out.
    void ShowErrorAndLeave(const std::string& message);
    void GoToMenuEnd();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::GachaSelectUI;
    eChildSceneID m_NpcSceneID = eChildSceneID::NPCCharaDisplayUI;
    eChildSceneID m_SelectionSceneID = eChildSceneID::GachaSelectionUI;
    Handle<GachaSelectUI> m_UI;
    Handle<GachaSelectionUI> m_SelectionUI;
    Handle<NPCCharaDisplayUI> m_NpcUI;
    bool m_IsOutOfPeriod = false;
    bool m_IsSuccessGachaPlay = false;
    bool m_IsSelectionStart = false;
    bool m_IsUpdateFreeGacha = false;
    bool m_IsFromPointSelectWindow = false;
    int m_WorkGachaID = -1;
    int m_WorkGachaSelectionCharaID = -1;
    bool m_WorkIsStepup = false;
    int m_WorkStepupNum = 0;
    bool m_WorkIsFree = false;
    bool m_WorkUseGachaRateTicket = false;
    int m_SelectionCurrentCharacterID = -1;
    GachaDefine::ePlayType m_WorkGachaPlayType = GachaDefine::ePlayType::Gem1;
    bool m_ExistCommonWindow = false;
    bool m_TutorialSelection = false;
    bool m_TutorialSelectionEnd = false;
};
