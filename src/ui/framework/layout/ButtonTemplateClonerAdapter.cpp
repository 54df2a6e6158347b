/*
 * Fills a cloned button: the cloner makes or keeps its clone, the button on it gets its text and
 * font size, and its click is bound to the virtual OnClickButton, which the derived template turns
 * into a callback with its argument.
 */
#include "ui/framework/layout/ButtonTemplateClonerAdapter.h"

#include "data/master/DatabaseManager.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"

FIELDS(ButtonTemplateClonerAdapterBase, m_Cloner, m_ButtonTextCommonId, m_ButtonTextFontSize);
FIELDS(ButtonTemplateClonerAdapterInt, m_Arg);

void ButtonTemplateClonerAdapterBase::Setup(bool force) {
    if (!m_Cloner) {
        return;
    }
    m_Cloner->Setup(force);
    m_Button = m_Cloner->GetInst<CustomButton>();
    if (!m_Button) {
        return;
    }
    // A button without a text child is still wired up below.
    if (const auto label = m_Button->GetComponentInChildren<Text>()) {
        label->SetText(GameSystem::Inst()->DbMng()->GetTextCommon(static_cast<eText_CommonDB>(m_ButtonTextCommonId)));
        label->SetFontSize(m_ButtonTextFontSize);
    }
    m_Button->OnClick() += Bind(this, &Self::OnClickButton);
}
