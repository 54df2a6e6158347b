/*
 * Runs an overlay as a small state machine: PlayIn starts the animations and opens the window,
 * Update moves on when they finish, a closed window fires the out event, and PlayOut leads to the
 * end. ChangeStep is the one place where step, visibility, input and touch block change, so they
 * stay in line. FilterUI and SortUI supply the window and set it up for a list.
 */
#include "ui/widgets/filter/FilterSortUI.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Text.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/widgets/filter/FilterWindow.h"
#include "ui/widgets/filter/SortWindow.h"

FIELDS(ListOverlayUI, m_AnimList);
FIELDS(FilterUI, m_FilterWindow, m_TitleText, m_WindowRect);
REQUIRED(FilterUI, m_FilterWindow, m_TitleText, m_WindowRect);
FIELDS(SortUI, m_SortWindow);
REQUIRED(SortUI, m_SortWindow);

namespace {

using List = UISettings::eUsingType_Filter;

constexpr float ONE_CELL_HEIGHT = 490;
constexpr float TWO_CELL_HEIGHT = 640;

// No value means that the window keeps the height it has.
std::optional<float> WindowHeightOf(List list) {
    switch (list) {
    case List::WeaponEquip: return ONE_CELL_HEIGHT;
    case List::WeaponList:
    case List::Present:
    case List::AbilitySphere: return TWO_CELL_HEIGHT;
    default: return std::nullopt;
    }
}

} // namespace

void ListOverlayUI::PlayIn() {
    ChangeStep(eStep::In);
    for (const Handle<AnimUIPlayer>& player : m_AnimList) {
        player->PlayIn();
    }
    // The window must be open before the step gets to Idle, where Update takes one that is not
    // open as closed by the player.
    GetWindow().Open();
}

void ListOverlayUI::PlayOut() {
    ChangeStep(eStep::Out);
    for (const Handle<AnimUIPlayer>& player : m_AnimList) {
        player->PlayOut();
    }
}

void ListOverlayUI::ChangeStep(eStep step) {
    m_Step = step;
    GetNode()->SetActive(step != eStep::Hide);
    SetEnableInput(step == eStep::Idle);
    // Without its input the overlay lets touches through; while it comes and goes, the list beneath must not take
    // them, or a second overlay would open over one that is closing.
    if (const auto block = UIInputBlock::Global()) {
        block->SetBlockObj(GetNode(), step == eStep::In || step == eStep::Out);
    }
}

// False when there are no animations, so In and Out then end at the next Update.
bool ListOverlayUI::IsAnyAnimIn(int state) const {
    return std::ranges::any_of(m_AnimList, [&](const auto& player) { return player->State() == state; });
}

void ListOverlayUI::Update() {
    if (m_Step == eStep::In && !IsAnyAnimIn(AnimUIPlayer::STATE_IN)) {
        ChangeStep(eStep::Idle);
    } else if (m_Step == eStep::Idle && !GetWindow().IsOpen()) {
        // The step stays Idle here, so the event comes again at the next Update unless PlayOut has
        // been called by then.
        m_OnStartOut();
    } else if (m_Step == eStep::Out && !IsAnyAnimIn(AnimUIPlayer::STATE_OUT)) {
        ChangeStep(eStep::End);
    }
}

void FilterUI::Setup(UISettings::eUsingType_Filter usingType, Callback<> onExecute) {
    m_FilterWindow->Setup(usingType);
    // The handler is added to those already there, so a second Setup would run both.
    m_FilterWindow->OnExecute() += std::move(onExecute);
    // The support title list keeps the title that the text already has.
    if (usingType != List::SupportTitle) {
        const auto title = usingType == List::Recommend ? eText_CommonDB::RecommendParty : eText_CommonDB::CommonFilter;
        m_TitleText->SetText(DatabaseManager::Current().GetTextCommon(title));
    }
    if (const auto height = WindowHeightOf(usingType)) {
        m_WindowRect->SetSize({m_WindowRect->Size().x, *height});
    }
}

UIGroup& FilterUI::GetWindow() const {
    return *m_FilterWindow;
}

void SortUI::Setup(UISettings::eUsingType_Sort usingType, Callback<> onExecute) {
    m_SortWindow->Setup(usingType);
    m_SortWindow->OnExecute() += std::move(onExecute);
}

UIGroup& SortUI::GetWindow() const {
    return *m_SortWindow;
}
