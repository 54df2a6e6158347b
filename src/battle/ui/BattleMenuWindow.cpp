/*
 * Runs the battle menu as a state machine that goes from Hide through In, Wait and Out back to
 * Hide, with a side trip from Wait to Window. Button handlers ask the controller for a change and
 * go on only if it is granted, while Update ends In and Out once nothing is moving. Closing and
 * retiring first record the button, and the matching event fires after the menu has played out.
 * The help page is cloned from templates out of the state icon table.
 */
#include "battle/ui/BattleMenuWindow.h"

#include "battle/ui/BattleIcons.h"
#include "battle/ui/BattleStatusWindowStatusChange.h"
#include "data/master/DatabaseManager.h"
#include "menu/option/OptionWindow.h"
#include "town/ui/TownBufWindow.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIStateController.h"

FIELDS(BattleMenuWindow, m_StateController, m_Anims, m_MainGroup, m_HelpGroup, m_OptionGroup, m_BuffWindow,
       m_StateIconOwner, m_IconDescriptRoot, m_TitleTemplate, m_DescriptTemplate);
REQUIRED(BattleMenuWindow, m_StateController, m_MainGroup, m_HelpGroup, m_OptionGroup, m_BuffWindow, m_StateIconOwner,
         m_IconDescriptRoot, m_TitleTemplate, m_DescriptTemplate);
METHODS(BattleMenuWindow, OnClickCloseButtonCallBack, OnClickRetireButtonCallBack, OnClickOpenHelpButtonCallBack,
        OnClickCloseHelpButtonCallBack, OnClickOpenOptionButtonCallBack, OnClickOpenTownBuffButtonCallBack);
ENUM(BattleMenuWindow::eState, Hide, In, Wait, Out, Window, Num);

namespace {

// The help page's scan starts here, so the type with value 0 gets no line.
constexpr int FIRST_ICON_TYPE = 1;

} // namespace

void BattleMenuWindow::Setup(const BattleOption* battleOption) {
    m_BattleOption = battleOption;
    m_StateController->Setup(static_cast<int>(eState::Num), static_cast<int>(eState::Hide), false);
    const auto allow = [this](eState from, eState to) {
        m_StateController->AddTransit(static_cast<int>(from), static_cast<int>(to), true);
    };
    // The first four steps form the main cycle, and the last two let a sub-window open from Wait
    // and return to it.
    allow(eState::Hide, eState::In);
    allow(eState::In, eState::Wait);
    allow(eState::Wait, eState::Out);
    allow(eState::Out, eState::Hide);
    allow(eState::Wait, eState::Window);
    allow(eState::Window, eState::Wait);
    // The option and buff windows report their own closing here, while the help page comes back
    // through its close button's handler.
    m_OptionGroup->OnClose() += Bind(this, &BattleMenuWindow::OnCloseSubWindow);
    m_BuffWindow->OnClose() += Bind(this, &BattleMenuWindow::OnCloseSubWindow);
}

BattleMenuWindow::eState BattleMenuWindow::State() const {
    return static_cast<eState>(m_StateController->NowState());
}

void BattleMenuWindow::PlayIn() {
    // A refused change leaves everything alone, so animations and group start only along with the
    // state.
    if (!m_StateController->ChangeState(static_cast<int>(eState::In))) {
        return;
    }
    for (const auto& anim : m_Anims) {
        anim->PlayIn();
    }
    GetNode()->SetActive(true);
    m_MainGroup->Open();
}

void BattleMenuWindow::PlayOut() {
    if (!m_StateController->ChangeState(static_cast<int>(eState::Out))) {
        return;
    }
    for (const auto& anim : m_Anims) {
        anim->PlayOut();
    }
    m_MainGroup->Close();
}

// Forces the change, whereas the button handlers heed a refusal. Entering Wait this way also turns
// on the main group's input, which matters at the end of In.
void BattleMenuWindow::SetState(eState state) {
    m_StateController->ForceChangeState(static_cast<int>(state));
    if (state == eState::Wait) {
        m_MainGroup->SetEnableInput(true);
    }
}

// One animation still playing in or out is enough to count as moving. With no animations listed,
// the main group alone decides.
bool BattleMenuWindow::IsMoving() const {
    const bool animMoving = std::ranges::any_of(m_Anims, [](const Handle<AnimUIPlayer>& anim) {
        return anim->State() == AnimUIPlayer::STATE_IN || anim->State() == AnimUIPlayer::STATE_OUT;
    });
    return animMoving || m_MainGroup->IsPlayingInOut();
}

// Polls for the end of the movement. Wait and Window pass through untouched, as they end only by a
// button or a closing window.
void BattleMenuWindow::Update() {
    if (IsMoving()) {
        return;
    }
    if (State() == eState::In) {
        SetState(eState::Wait);
    } else if (State() == eState::Out) {
        SetState(eState::Hide);
        // The state is Hide and the node is off before the event fires, so a listener that opens
        // the menu again is not undone here.
        GetNode()->SetActive(false);
        if (m_Button == eButton::Retire) {
            OnRetire();
        } else if (m_Button == eButton::Close) {
            OnCancel();
        }
    }
}

// Close and Retire take effect only while the menu waits: a press while it plays out, or under one of its windows,
// is ignored, so that a Retire pressed as a Close plays out cannot turn that close into a retirement.
void BattleMenuWindow::OnClickCloseButtonCallBack() {
    if (State() != eState::Wait) {
        return;
    }
    m_Button = eButton::Close;
    PlayOut();
}

void BattleMenuWindow::OnClickRetireButtonCallBack() {
    if (State() != eState::Wait) {
        return;
    }
    m_Button = eButton::Retire;
    PlayOut();
}

void BattleMenuWindow::OnClickOpenHelpButtonCallBack() {
    if (!m_StateController->ChangeState(static_cast<int>(eState::Window))) {
        return;
    }
    m_MainGroup->Close();
    // The lines are built before the group opens, so the first opening already has them.
    SetupHelpWindow();
    m_HelpGroup->Open();
}

void BattleMenuWindow::OnClickCloseHelpButtonCallBack() {
    if (!m_StateController->ChangeState(static_cast<int>(eState::Wait))) {
        return;
    }
    m_HelpGroup->Close();
    m_MainGroup->Open();
}

void BattleMenuWindow::OnClickOpenOptionButtonCallBack() {
    if (!m_StateController->ChangeState(static_cast<int>(eState::Window))) {
        return;
    }
    m_MainGroup->Close();
    // The menu keeps only the pointer given to Setup, so those settings must outlive it.
    m_OptionGroup->Open(m_BattleOption);
}

void BattleMenuWindow::OnClickOpenTownBuffButtonCallBack() {
    if (!m_StateController->ChangeState(static_cast<int>(eState::Window))) {
        return;
    }
    m_MainGroup->Close();
    m_BuffWindow->Open();
}

void BattleMenuWindow::OnCloseSubWindow() {
    if (m_StateController->ChangeState(static_cast<int>(eState::Wait))) {
        m_MainGroup->Open();
    }
}

void BattleMenuWindow::SetupHelpWindow() {
    // The clones stay under the root, and a second pass would add every line twice.
    if (m_IsDoneHelpSetup) {
        return;
    }
    const StateIconListDB& db = DatabaseManager::Current().GetStateIconListDB();
    std::vector<eStateIconType> types;
    for (int type = FIRST_ICON_TYPE; type < static_cast<int>(eStateIconType::Num); ++type) {
        // A state with an empty description is left off the page.
        if (!StateIconListDB_Ext::GetParam(db, static_cast<eStateIconType>(type)).m_Descript.empty()) {
            types.push_back(static_cast<eStateIconType>(type));
        }
    }
    StateIcon::Sort(types);
    eStateIconCategory previous = eStateIconCategory::None;
    for (const eStateIconType type : types) {
        const eStateIconCategory category = StateIconListDB_Ext::GetParam(db, type).m_Category;
        // A header is added where the category differs from the line before. Sorted categories A,
        // A, B give header, line, line, header, line, but A, B, A would title A twice, so the
        // rows' display order must keep a category together. A line of category None gets no
        // header, yet it still counts as the previous one.
        if (category != previous && category != eStateIconCategory::None) {
            const Handle<Node> header = m_TitleTemplate->GetNode()->Clone(m_IconDescriptRoot);
            header->SetActive(true);
            header->GetComponent<BattleHelpIconDescriptTitle>()->Apply(category);
        }
        const Handle<Node> line = m_DescriptTemplate->GetNode()->Clone(m_IconDescriptRoot);
        line->SetActive(true);
        const auto descript = line->GetComponent<BattleHelpIconDescript>();
        descript->Setup(m_StateIconOwner);
        descript->Apply(type);
        previous = category;
    }
    m_IsDoneHelpSetup = true;
}
