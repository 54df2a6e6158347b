#pragma once

#include "story/script/RubyData.h"
#include "ui/framework/UIGroup.h"

class ADVBackLogScroll;
class CustomButton;

/// A window that lists lines: those already read, or those that a skip would pass.
class ADVBackLog : public UIGroup {
    COMPONENT(ADVBackLog, UIGroup);

public:
    void Setup();
    void Destroy();
    // Neither starts again when it is already that way.
    void Open() override;
    void Close() override;

    /// The id is empty for a line without a story character.
    void AddText(const std::string& ADVCharaID, const std::string& talker, const std::string& str,
                 const std::vector<RubyData>& rubyList);
    void ClearText();
    /// Where it opens: 1 is the top and 0 the bottom.
    void SetStartScrollPosition(float position) { m_StartScrollPosition = position; }

private:
    void Update() override;

    Handle<ADVBackLogScroll> m_Scroll;
    Handle<CustomButton> m_CloseButton;
    float m_StartScrollPosition = 0;
};
