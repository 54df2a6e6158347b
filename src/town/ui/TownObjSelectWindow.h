#pragma once

#include "ui/framework/UIGroup.h"

class CustomButton;
class Text;

/// The small menu beside a placed town object: its name and level and the buttons that fit its kind. A button only
/// records the choice, which the town screen reads. Touching another object while it is open closes it and opens it
/// again there.
class TownObjSelectWindow : public UIGroup {
    COMPONENT(TownObjSelectWindow, UIGroup);

public:
    enum class eMode { Room, BuffClose, BuffOpen, Contents };
    enum class eButton { None, RoomIn, Schedule, Info, LevelUp, Quick, Store, Move, Swap };

    using UIGroup::Open;
    void Open(int buildPointIdx);
    void Close() override;
    void OpenRoom();
    void OpenContents(int titleType);
    void OpenBuff();
    void OpenMenu();
    void SetUpBuildLevelButton();

    eButton SelectButton() const { return m_SelectButton; }
    eMode Mode() const { return m_Mode; }
    int SelectBuildPointIdx() const { return m_SelectBuildPointIdx; }
    Event<>& OnComplete() { return m_OnComplete; }

    void OnClickRoomInButtonCallBack() { m_SelectButton = eButton::RoomIn; }
    void OnClickScheduleButtonCallBack() { m_SelectButton = eButton::Schedule; }
    void OnClickInfoButtonCallBack() { m_SelectButton = eButton::Info; }
    void OnClickLevelUpButtonCallBack() { m_SelectButton = eButton::LevelUp; }
    void OnClickQuickButtonCallBack() { m_SelectButton = eButton::Quick; }
    void OnClickStoreButtonCallBack() { m_SelectButton = eButton::Store; }
    void OnClickMoveButtonCallBack() { m_SelectButton = eButton::Move; }
    void OnClickSwapButtonCallBack() { m_SelectButton = eButton::Swap; }

protected:
    void Update() override;
    void OnFinishFinalize() override;

private:
    /// Which blocks a layout shows: go in, schedule, info, level up, speed up, store, move, swap.
    void ShowBlocks(std::array<bool, 8> shown);

    eMode m_Mode = eMode::Room;
    eButton m_SelectButton = eButton::None;
    Handle<Text> m_NameTextObj;
    Handle<Node> m_Room;
    Handle<Node> m_Schedule;
    Handle<Node> m_Info;
    Handle<Node> m_LvUp;
    Handle<Node> m_Quick;
    Handle<Node> m_Store;
    Handle<Node> m_Move;
    Handle<Node> m_Swap;
    Handle<CustomButton> m_LevelUpButton;
    Handle<CustomButton> m_BuffStoreButton;
    Handle<CustomButton> m_BuffMoveButton;
    Handle<CustomButton> m_RoomInButton;
    int m_SelectBuildPointIdx = -1;
    int m_ReservePointIdx = -1;
    Event<> m_OnComplete;
};
