#pragma once

#include "story/ui/ADVTalkCustomWindow.h"
#include "ui/framework/UIGroup.h"

/// The panel with the stories' talk box, in which a card's self-introduction types itself out.
class GachaCharaFlavorTalkWindowGroup : public UIGroup {
    COMPONENT(GachaCharaFlavorTalkWindowGroup, UIGroup);

public:
    void SetCharaID(int charaID) { m_CharaId = charaID; }
    void Open() override;
    ADVTalkCustomWindow::eTextState GetTalkWindowTextState() const { return m_TalkWindow->GetTextState(); }
    /// From now on the finished text clears itself after a while.
    void EndVoice() { m_TalkWindow->EnableAuto(true); }
    void GoNext();
    void Destroy() {}

private:
    void ConfigureTalkWindow();

    Handle<ADVTalkCustomWindow> m_TalkWindow;
    Ref<ADVParser> m_Parser = MakeRef<ADVParser>();
    int m_CharaId = -1;
};
