#pragma once

#include "data/master/tables/TipsDB.h"

class Text;

/// Shows a tip on the loading screen, and another at each tap.
class LoadingUITipsWindow : public Component {
    COMPONENT(LoadingUITipsWindow, Component);

public:
    /// Draws from the category's tips and the common ones.
    void Play(eTipsCategory category);
    void ChangeText();
    void OnClickTipsWindow() { ChangeText(); }

private:
    Handle<Text> m_Title;
    Handle<Text> m_Text;
    std::vector<TipsDB_Param> m_ParamList;
    int m_NowIndex = -1;
};
