#pragma once

// The PassportPeriodWindow family: PassportPeriodWindow and PassportPeriodUnit.

#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class ScrollViewBase;
class Text;
class TextField;

/// The passes that the player holds, until when each runs and when its content is next renewed.
class PassportPeriodWindow : public UIGroup {
    COMPONENT(PassportPeriodWindow, UIGroup);

public:
    struct PassportPeriodData : ScrollItemData {
        PassportPeriodData(std::string titleText, std::string periodDateText, std::string repeatDateText)
            : m_titleText(std::move(titleText)), m_periodDateText(std::move(periodDateText)),
              m_repeatDateText(std::move(repeatDateText)) {}

        std::string m_titleText;
        std::string m_periodDateText;
        std::string m_repeatDateText;
    };

    void Clear();
    /// False, and nothing added, for a window without a place for rows.
    bool Add(std::string titleText, std::string periodDateText, std::string repeatDateText);

private:
    void SetupList();

    Handle<Node> m_UnitParentTransform;
    Handle<ScrollViewBase> m_ScrollView;
    bool m_IsSetup = false;
};

/// A row of the pass period window.
class PassportPeriodUnit : public ScrollItemIcon {
    COMPONENT(PassportPeriodUnit, ScrollItemIcon);

public:
    void ApplyData() override;
    void SetTitleText(std::string_view text);
    void SetPeriodDateText(std::string_view text);
    void SetRepeatDateText(std::string_view text);

private:
    Handle<Text> m_Title;
    Handle<TextField> m_TextField_Period;
    Handle<TextField> m_TextField_Repeat;
};
