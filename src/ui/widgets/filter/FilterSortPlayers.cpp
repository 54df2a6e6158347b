/*
 * Links the overlay framework to the filter and sort windows. Each player unpacks its argument,
 * hands the list and the callback to its UI, and goes to its end once that UI reports that the
 * window has closed.
 */
#include "ui/widgets/filter/FilterSortPlayers.h"

#include "ui/widgets/filter/FilterSortArgs.h"
#include "ui/widgets/filter/FilterSortUI.h"

namespace {

using enum UISettings::eUsingType_Filter;

constexpr std::array LISTS_WITH_LONG_FILTERS{CharaListView,  SupportSelect,    SupportTitle, Recommend,
                                             RoomObjectShop, RoomObjectStrage, Ability};

} // namespace

void OverlayFilterPlayer::Open(Ref<OverlayUIArgBase> arg, Callback<> onClose, Callback<> onEnd) {
    // The scene has to be settled before the base class opens, and `arg` has to be read before it
    // is moved away. An argument of another type leaves the scene as it is.
    if (const auto filter = arg.As<FilterUIArg>(); filter && Contains(LISTS_WITH_LONG_FILTERS, filter->m_UsingType)) {
        m_SceneID = eChildSceneID::ScrollFilterUI;
    }
    OverlayUIPlayerBase::Open(std::move(arg), std::move(onClose), std::move(onEnd));
}

void OverlayFilterPlayer::Setup(const Ref<OverlayUIArgBase>& arg) {
    const auto filter = arg.As<FilterUIArg>();
    m_FilterUI = GetUI<FilterUI>();
    m_FilterUI->Setup(filter->m_UsingType, filter->m_OnFilterExecute);
    m_FilterUI->OnStartOut() += Bind(this, &OverlayFilterPlayer::GoToMenuEnd);
}

void OverlaySortPlayer::Setup(const Ref<OverlayUIArgBase>& arg) {
    const auto sort = arg.As<SortUIArg>();
    m_SortUI = GetUI<SortUI>();
    m_SortUI->Setup(sort->m_UsingType, sort->m_OnFilterExecute);
    m_SortUI->OnStartOut() += Bind(this, &OverlaySortPlayer::GoToMenuEnd);
}
