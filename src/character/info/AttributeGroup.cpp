/*
 * Fills the legend with a name and an icon for each class and each element, then the title and the
 * labels, and opens the window. This is done anew on each Open, and a widget or sprite that is not
 * assigned is skipped.
 */
#include "character/info/AttributeGroup.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/UIDefine.h"
#include "ui/framework/UIUtility.h"

FIELDS(AttributeGroup, m_ClassSpriteArray, m_ElementSpriteArray, m_ClassIcon, m_ClassText, m_ElementIcon, m_ElementText,
       m_ClassLabel, m_ElementLabel);

namespace {

constexpr int CLASS_NUM = 5;

} // namespace

void AttributeGroup::Open() {
    using enum eText_CommonDB;
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    for (int p = 0; p < CLASS_NUM; ++p) {
        if (HasIndex(m_ClassText, p) && m_ClassText[p]) {
            // The class texts are read as consecutive ids from ClassFighter, so p = 2 takes
            // ClassFighter + 2; their order must match that of the sprites.
            m_ClassText[p]->SetText(db.GetTextCommon(static_cast<eText_CommonDB>(ToInt(ClassFighter) + p)));
        }
        if (HasIndex(m_ClassIcon, p) && m_ClassIcon[p] && HasIndex(m_ClassSpriteArray, p) && m_ClassSpriteArray[p]) {
            m_ClassIcon[p]->SetSprite(m_ClassSpriteArray[p]);
        }
    }
    for (int p = 0; p < Count(UIDefine::ELEMENT_SORT); ++p) {
        // p is the place on screen and e the element's enum value. If place 0 holds the element
        // with value 3, text 0 gets ElementFire + 3 and icon 0 gets sprite 3.
        const int e = ToInt(UIUtility::ElementSortIdxToEnum(p));
        if (HasIndex(m_ElementText, p) && m_ElementText[p]) {
            m_ElementText[p]->SetText(Format("{0}{1}",
                                             db.GetTextCommon(static_cast<eText_CommonDB>(ToInt(ElementFire) + e)),
                                             db.GetTextCommon(Element)));
        }
        if (HasIndex(m_ElementIcon, p) && m_ElementIcon[p] && HasIndex(m_ElementSpriteArray, e) &&
            m_ElementSpriteArray[e]) {
            m_ElementIcon[p]->SetSprite(m_ElementSpriteArray[e]);
        }
    }
    if (Window()) {
        Window()->SetTitle(db.GetTextCommon(ProfileStateAttributeWindowTitle));
    }
    if (m_ClassLabel) {
        m_ClassLabel->SetText(db.GetTextCommon(Class));
    }
    if (m_ElementLabel) {
        m_ElementLabel->SetText(db.GetTextCommon(Element));
    }
    // Last, so that the window opens with its contents already filled in.
    UIGroup::Open();
}
