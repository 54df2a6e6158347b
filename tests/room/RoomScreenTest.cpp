#include "data/player/UserDataManager.h"
#include "room/ui/RoomUI.h"
#include "support/GameRoot.h"
#include "support/WorldTest.h"
#include "town/UserFieldCharaData.h"

namespace {

using Category = RoomGreet::eCategory;

} // namespace

TEST(RoomScreen, GreetingsWaitByKindAndOneKindJoinsItsCharactersInTheRoomsOrder) {
    StartGameRoot();
    const auto residents = MakeRef<UserFieldCharaData>();
    for (const auto [slot, mngID] : {std::pair{0, 5}, {1, 3}, {2, 9}}) {
        residents->AddRoomInChara(mngID, 10100 + slot, 1, slot);
    }
    UserDataManager::Current().SetUserFieldChara(residents);
    const auto screen = Node::Create("Room_RoomUI")->AddComponent<RoomUI>();
    screen->RequestGreet(3, Category::Visit);
    screen->RequestGreet(9, Category::GoHome);
    screen->RequestGreet(5, Category::WakeUp);
    screen->RequestGreet(5, Category::GoHome);
    screen->RequestGreet(3, Category::GoHome);
    screen->RequestGreet(7, Category::GoHome); // not in the room: at the end
    screen->RequestGreet(9, Category::Morning);

    std::vector<std::pair<Category, std::vector<int64_t>>> waiting;
    for (const RoomUI::GreetRequest& request : screen->Greetings()) {
        waiting.emplace_back(request.m_Category, request.m_CharaMngIDs);
    }
    using Ids = std::vector<int64_t>;
    EXPECT_EQ(waiting, (std::vector<std::pair<Category, Ids>>{{Category::Morning, Ids{9}},
                                                              {Category::WakeUp, Ids{5}},
                                                              {Category::GoHome, Ids{5, 3, 9, 7}},
                                                              {Category::Visit, Ids{3}}}));
}
