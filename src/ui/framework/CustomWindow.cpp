/*
 * Drives a framed window: plays its animations, fills the title, content and footer, and turns the
 * back key into a press of one of its buttons. A click travels from the cloned CustomButton
 * through FooterButton, which adds its id, to the window, which stores the id and raises an event
 * without arguments. The SetFooter methods rebuild the row from nothing, and all but the OK one
 * record the button for the back key. Where none is recorded, Update searches the children by
 * label.
 */
#include "ui/framework/CustomWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Text.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/FixSortOrder.h"

FIELDS(FooterButton, m_ButtonTemplate, m_LesserButtonTemplate);
REQUIRED(FooterButton, m_ButtonTemplate);
FIELDS(CustomWindow::WindowTitle, m_SceneObject, m_TextObj);
FIELDS(CustomWindow::WindowContent, m_SceneObject, m_ContentParent);
FIELDS(CustomWindow::WindowFooter, m_FooterButtonTemplate, m_FooterButtonParent);
FIELDS(CustomWindow, m_Anims, m_WindowRectTransform, m_BGDark, m_Title, m_Content, m_Footer,
       m_IsAvailableAndroidBackKey);
REQUIRED(CustomWindow, m_WindowRectTransform);

namespace {

/// The labels that mark a button as the one for the back key.
constexpr std::array TARGET_BACK_BUTTON_ENUMS_Common{
    eText_CommonDB::CommonOK,
    eText_CommonDB::CommonNo,
    eText_CommonDB::CommonCancel,
    eText_CommonDB::CommonClose,
    eText_CommonDB::CommonGoBack,
    eText_CommonDB::BattleResultNext,
    eText_CommonDB::ADVSkipCancelButton,
    eText_CommonDB::GachaPlayResultWindowCloseButton,
    eText_CommonDB::MissionButtonChancel,
    eText_CommonDB::TitleTitleMainAgreeNoAgreeButton,
    eText_CommonDB::StoreReviewNo,
};
constexpr std::array TARGET_BACK_BUTTON_ENUMS_Message{eText_MessageDB::GachaPlayReplayCheck,
                                                      eText_MessageDB::MovieSkipNo};

const std::string& Common(eText_CommonDB id) {
    return DatabaseManager::Current().GetTextCommon(id);
}

// Compares displayed texts, not ids, so a button counts whatever created it, as long as its label
// reads exactly like one of the listed texts.
bool IsBackLabel(std::string_view label) {
    const auto isCommon = [&](eText_CommonDB id) { return Common(id) == label; };
    const auto isMessage = [&](eText_MessageDB id) { return DatabaseManager::Current().GetTextMessage(id) == label; };
    // A text that the table lacks is empty too.
    return !label.empty() && (std::ranges::any_of(TARGET_BACK_BUTTON_ENUMS_Common, isCommon) ||
                              std::ranges::any_of(TARGET_BACK_BUTTON_ENUMS_Message, isMessage));
}

} // namespace

// The clone is stretched over this node, so this node's size is the button's size, which
// AddFooterButton uses to scale the label. Without a lesser template the normal one serves both
// kinds.
void FooterButton::Create(int id, bool isLesser) {
    m_ID = id;
    m_Button = Instantiate(isLesser && m_LesserButtonTemplate ? m_LesserButtonTemplate : m_ButtonTemplate, GetNode());
    m_Button->GetNode()->Stretch();
    m_Button->AddListerner(Bind(this, &FooterButton::OnClickCallBack));
}

void CustomWindow::Open() {
    // Forgets the press of the previous showing, so a reopened window reports -1 until a button is
    // pressed.
    m_LastPressedFooterButtonID = -1;
    for (const auto& anim : m_Anims) {
        anim->PlayIn();
    }
    // Applies the window's own order once more, which also puts the backdrop one step below it.
    if (const auto order = m_WindowRectTransform->GetComponent<FixSortOrder>()) {
        SetSortOrder(order->GetRawSortOrder(), order->GetOffset());
    }
}

void CustomWindow::Close() {
    for (const auto& anim : m_Anims) {
        anim->PlayOut();
    }
}

void CustomWindow::Hide() {
    for (const auto& anim : m_Anims) {
        anim->Hide();
    }
}

bool CustomWindow::IsPlayingAnim() const {
    return std::ranges::any_of(m_Anims, [](const Handle<AnimUIPlayer>& anim) { return !anim->IsEnd(); });
}

void CustomWindow::SetSortOrder(UIDefine::eSortOrderTypeID sortOrderType, int offset) {
    m_WindowRectTransform->GetComponent<FixSortOrder>()->SetSortOrder(sortOrderType, offset);
    if (m_BGDark) {
        // One below the window, so that the backdrop does not cover it: an offset of 10 gives the
        // backdrop 9.
        m_BGDark->GetComponent<FixSortOrder>()->SetSortOrder(sortOrderType, offset - 1);
    }
}

void CustomWindow::SetTitle(std::string_view text, bool isServed) {
    if (m_Title.m_SceneObject) {
        m_Title.m_SceneObject->SetActive(!text.empty());
        m_Title.m_TextObj->SetServed(isServed);
        m_Title.m_TextObj->SetText(text);
    }
}

void CustomWindow::SetContent(const Handle<Node>& content) {
    if (!content) {
        return;
    }
    constexpr Vector2 TOP_CENTRE{0.5f, 1};
    // Anchors, pivot and a zero position together pin the content's top centre to that of the
    // area, so taller content grows downwards. A scale that it had before does not count here.
    content->SetParent(m_Content.m_ContentParent, Keep::Local);
    content->SetAnchors(TOP_CENTRE, TOP_CENTRE);
    content->SetPivot(TOP_CENTRE);
    content->SetAnchoredPosition({});
    content->SetLocalScale(Vector3::One());
}

void CustomWindow::ClearFooterButton() {
    for (const auto& button : std::exchange(m_FooterButtonList, {})) {
        // At once, so that the row is not laid out around it for the rest of the frame.
        button->GetNode()->SetActive(false);
        button->GetNode()->Destroy();
    }
    // The recorded button may be one of those just destroyed. Update searches again unless the
    // next footer records its own.
    m_TargetBackButton = nullptr;
}

Handle<FooterButton> CustomWindow::AddFooterButton(int id, std::string_view text) {
    const auto button = Instantiate(m_Footer.m_FooterButtonTemplate, m_Footer.m_FooterButtonParent);
    // OK is in the list for the sake of the back key, but keeps the normal look as its window's
    // main action. No, Close and Cancel get the lesser one.
    button->Create(id, IsBackLabel(text) && text != Common(eText_CommonDB::CommonOK));
    // Create comes first, so that this search also covers the clone it adds.
    const auto label = button->GetComponentInChildren<Text>(Inactive::Include);
    label->SetText(text);
    // Shrinks a label that does not fit with its margin, and never enlarges one: a button of 200
    // and a text of 218 give 200 / (218 + 32) = 0.8, while a text of 100 gives about 1.5 and is
    // left alone.
    const float scale = button->GetNode()->Size().x / (label->PreferredWidth() + FOOTER_EXTEND_MARGIN);
    if (scale < 1) {
        label->GetNode()->SetLocalScale({scale, scale, 1});
    }
    button->OnClick() += Bind(this, &CustomWindow::OnClickFooter);
    m_FooterButtonList.push_back(button);
    return button;
}

Handle<FooterButton> CustomWindow::GetFooterButton(int id) const {
    return FindFirst(m_FooterButtonList, [&](const Handle<FooterButton>& button) { return button->GetID() == id; });
}

// Records no back button and leaves it to the search in Update, where the OK text counts as a back
// label.
void CustomWindow::SetFooterOK() {
    ClearFooterButton();
    AddFooterButton(FOOTER_OK, Common(eText_CommonDB::CommonOK));
}

void CustomWindow::SetFooterClose() {
    ClearFooterButton();
    m_TargetBackButton = AddFooterButton(FOOTER_CLOSE, Common(eText_CommonDB::CommonClose))->GetCustomButton();
}

void CustomWindow::SetFooterYesNo() {
    ClearFooterButton();
    // No is added first and so precedes Yes in the list, though its id is 1 and that of Yes is 0.
    m_TargetBackButton = AddFooterButton(FOOTER_NO, Common(eText_CommonDB::CommonNo))->GetCustomButton();
    AddFooterButton(FOOTER_YES, Common(eText_CommonDB::CommonYES));
}

void CustomWindow::SetFooterCancel() {
    ClearFooterButton();
    m_TargetBackButton = AddFooterButton(FOOTER_CLOSE, Common(eText_CommonDB::CommonCancel))->GetCustomButton();
}

void CustomWindow::OnClickFooter(int id) {
    // Stored before the event, because listeners get no argument and have to ask for the id.
    m_LastPressedFooterButtonID = id;
    m_OnClickFooterButton();
}

void CustomWindow::Update() {
    // The key is ignored while an animation runs, so a window that is still opening or closing is
    // not pressed.
    if (!m_IsAvailableAndroidBackKey || !UIUtility::GetInputAndroidBackKey() || IsPlayingAnim()) {
        return;
    }
    if (!m_TargetBackButton) {
        m_TargetBackButton = FindBackButton();
    }
    if (m_TargetBackButton && UIUtility::GetInputAndroidBackKey(m_TargetBackButton)) {
        m_TargetBackButton->ExecuteClick();
    }
}

// Looks at all buttons below the window, not just the footer list; the first with any matching
// text wins.
Handle<CustomButton> CustomWindow::FindBackButton() const {
    return FindFirst(GetComponentsInChildren<CustomButton>(), [](const Handle<CustomButton>& button) {
        return std::ranges::any_of(button->GetComponentsInChildren<Text>(),
                                   [](const Handle<Text>& label) { return IsBackLabel(label->GetText()); });
    });
}
