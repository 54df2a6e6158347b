#pragma once

// The ScheduleWindowParts family: ScheduleChara, ScheduleItem, ScheduleCharaSwapGroup and ScheduleTimeItem, the pieces
// of the schedule window:
//   ScheduleChara           the head of a member row: the character's icon, or an empty slot
//   ScheduleItem            one bar of a day
//   ScheduleCharaSwapGroup  the panel that shows who leaves and who comes
//   ScheduleTimeItem, ScheduleTimeItemData   a list cell and entry of an hour label

#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class CharaIconWithFrame;
class CustomButton;
class Image;
class Sprite;
class TemplateCloner;
class Text;

class ScheduleChara : public Component {
    COMPONENT(ScheduleChara, Component);

public:
    /// -1 shows the empty slot.
    void Apply(int memberIdx, int64_t charaMngID);
    void Redraw();
    void Destroy();
    int64_t CharaMngID() const { return m_CharaMngID; }
    const Handle<CustomButton>& Button() const { return m_Button; }
    Event<int>& OnClickScheduleChara() { return m_OnClickScheduleChara; }

    void OnClickCallBack();
    void OnHoldCallBack();

private:
    Handle<Node> m_Body;
    Handle<Node> m_EmptyBody;
    Handle<TemplateCloner> m_IconCloner;
    Handle<CustomButton> m_Button;
    int m_MemberIdx = 0;
    int64_t m_CharaMngID = -1;
    Event<int> m_OnClickScheduleChara;
};

class ScheduleItem : public Component {
    COMPONENT(ScheduleItem, Component);

public:
    void Apply(float width, const Ref<Sprite>& picture, std::string_view name);

private:
    Handle<Image> m_BaseImage;
    Handle<Text> m_NameText;
};

class ScheduleCharaSwapGroup : public UIGroup {
    COMPONENT(ScheduleCharaSwapGroup, UIGroup);

public:
    using UIGroup::Open;
    void Open(int64_t outCharaMngID, int64_t inCharaMngID, Callback<> onDecide);
    void OnDecideButton();

private:
    Handle<TemplateCloner> m_OutCharaCloner;
    Handle<TemplateCloner> m_InCharaCloner;
    Handle<Text> m_OutCharaNameText;
    Handle<Text> m_InCharaNameText;
    Callback<> m_OnDecide;
};

class ScheduleTimeItemData : public ScrollItemData {
public:
    explicit ScheduleTimeItemData(std::string text) : m_Text(std::move(text)) {}
    std::string m_Text;
};

class ScheduleTimeItem : public ScrollItemIcon {
    COMPONENT(ScheduleTimeItem, ScrollItemIcon);

protected:
    void ApplyData() override;

private:
    Handle<Text> m_Text;
};
