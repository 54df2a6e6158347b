/*
 * Makes one live shine from each template and hands them out by kind. OnCreate fills the list once
 * and GetFakeReflectionCtrl only indexes it, so nothing can be fetched before OnCreate has run.
 */
#include "engine/core/shading/FakeReflectionCtrlBank.h"

#include "engine/core/shading/FakeReflectionCtrl.h"

ENUM(FakeReflectionCtrlBank::eType, Icon, Edit, Card, Support, ItemIcon);
FIELDS(FakeReflectionCtrlBank, m_Template_ForIcon, m_Template_ForEdit, m_Template_ForCard, m_Template_ForSupport,
       m_Template_ForItemIcon);
REQUIRED(FakeReflectionCtrlBank, m_Template_ForIcon, m_Template_ForEdit, m_Template_ForCard, m_Template_ForSupport,
         m_Template_ForItemIcon);

void FakeReflectionCtrlBank::OnCreate() {
    // The order must follow eType, as position is the only link: Icon is 0, ItemIcon is 4. The
    // exchange leaves each template handle empty.
    for (Handle<FakeReflectionCtrl>* source : {&m_Template_ForIcon, &m_Template_ForEdit, &m_Template_ForCard,
                                               &m_Template_ForSupport, &m_Template_ForItemIcon}) {
        m_FakeReflectionCtrl.push_back(Instantiate(std::exchange(*source, {}), GetNode()));
    }
}

Handle<FakeReflectionCtrl> FakeReflectionCtrlBank::GetFakeReflectionCtrl(eType type) const {
    // A type past the end, such as Max, throws instead of reading outside the list.
    return m_FakeReflectionCtrl.at(ToInt(type));
}
