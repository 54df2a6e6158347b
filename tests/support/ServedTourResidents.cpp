// The residents of a new player, as the tour chooses them by taps: a card of each of five persons for the rows of the
// town's schedule window, their days shown once the server has drawn them, then the town and the home with them about.
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "party/chara_list/CharaListScrollItem.h"
#include "party/chara_list/CharaListScrollItemData.h"
#include "party/chara_list/CharaListWindow.h"
#include "support/ServedTour.h"
#include "town/UserFieldCharaData.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/map/FieldObjHandleChara.h"
#include "town/field/ui/ScheduleWindow.h"
#include "ui/framework/overlays/ConnectingUI.h"

namespace {

constexpr const char* SCHEDULE = "Town_TownUI/Schedule";
constexpr const char* PICKER = "Town_TownUI/Picker";

std::string In(const char* screen, const std::string& what) {
    return std::string(screen) + "/" + what;
}

/// The first cell of the picker that may be chosen, and the card it shows; none when no cell may.
std::pair<Handle<Node>, int64_t> FirstChoosableCell() {
    const UserDataManager& player = UserDataManager::Current();
    for (const Handle<Node>& cell : Target(In(PICKER, "List/Cell")).Matches()) {
        const auto item = cell->GetComponent<CharaListScrollItem>();
        const auto data = item ? item->GetItemData().As<CharaListScrollItemData>() : nullptr;
        if (data && data->m_IsEnable && HasIndex(player.UserCharaDatas(), data->m_CharaIdx)) {
            return {cell, player.UserCharaDatas()[data->m_CharaIdx]->MngID()};
        }
    }
    return {};
}

} // namespace

void ServedTour::ChooseTheResidents(int count) {
    game.Tap("Header/Back");
    game.WaitUntilTouchable("Town_TownUI/Main/Schedule");
    game.Tap("Town_TownUI/Main/Schedule");
    Handle<ScheduleWindow> window;
    game.WaitUntil("the schedule window", [&] {
        window = World::FindComponent<ScheduleWindow>();
        return window && window->IsIdle();
    });
    DismissTips();
    for (int row = 0; row < count; ++row) {
        game.WaitUntilTouchable(In(SCHEDULE, fmt::format("Row{}/Head", row)));
        game.Tap(In(SCHEDULE, fmt::format("Row{}/Head", row)));
        game.WaitUntil("the picker", [&] { return window->Step() == ScheduleWindow::eStep::CharaList; });
        std::pair<Handle<Node>, int64_t> cell;
        game.WaitUntil("a card to choose", [&] {
            cell = FirstChoosableCell();
            return cell.first && game.CanTouch(cell.first);
        });
        game.Tap(cell.first);
        game.WaitUntil("the row changed", [&] {
            return window->IsIdle() && window->Step() == ScheduleWindow::eStep::Schedule &&
                   window->LiveCharaMngIDs()[row] == cell.second;
        });
    }
    game.WaitUntilTouchable(In(SCHEDULE, "Decide"));
    game.Tap(In(SCHEDULE, "Decide"));
    game.AnswerMessage("Yes");
    // The window comes again with the days that the server drew for them.
    game.WaitUntil("the residents' days", [&] {
        if (!window->IsIdle() || window->IsExistEdit() || game.Root().ConnectingIcon()->IsOpenConnecting()) {
            return false;
        }
        for (int row = 0; row < count; ++row) {
            const auto chara = FieldMapManager::GetCharaState(window->LiveCharaMngIDs()[row]);
            if (!chara || !chara->GetScheduleList()) {
                return false;
            }
        }
        return true;
    });
    Shoot("schedule");
    game.Tap("Header/Back");
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    // A while for them to set out on their days.
    game.RunSeconds(4);
    Shoot("town");
    BackToTheHome();
    game.RunSeconds(2);
    Shoot("home");
}
