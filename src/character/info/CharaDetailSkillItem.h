#pragma once

#include "ui/widgets/list/ScrollItemIcon.h"

class Image;
class Text;

/// One skill of a list: its name, "Lv.now/cap" and what it does.
class CharaDetailSkillItemData : public ScrollItemData {
public:
    int m_SkillID = -1;
    int m_Level = 0;
    int m_MaxLevel = 0;
};

class CharaDetailSkillItem : public ScrollItemIcon {
    COMPONENT(CharaDetailSkillItem, ScrollItemIcon);

public:
    void ApplyData() override;

private:
    Handle<Image> m_Image;
    Handle<Text> m_SkillNameTextObj;
    Handle<Text> m_SkillLevelTextObj;
    Handle<Text> m_DetailTextObj;
};
