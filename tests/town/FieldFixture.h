#pragma once

#include "assets/ObjectResourceManager.h"
#include "support/ServedGame.h"
#include "support/ServedTown.h"
#include "town/field/net/TownNetComManager.h"

/// The game's root with a served town, the bundle tables' loader and a builder object for the town's runner.
class FieldTest : public ServedGame {
protected:
    static constexpr int64_t PLAYER_ID = 77;
    static const inline DateTime MORNING{2024, 4, 10, 10, 0, 0};

    FieldTest() {
        builder = Node::Create("TownBuilder");
        ObjectResourceManager::SetUpManager(builder);
        player.GetUserData()->SetID(PLAYER_ID);
        game.SetServerTime(MORNING);
    }

    /// Sets the town's runner up, and waits until it is.
    bool SetUpTown() {
        runner = TownNetComManager::SetUpManager(builder, false);
        return RunUntil([] { return TownNetComManager::IsSetUp(); });
    }

    /// The paths sent, in order, from `from` on.
    std::vector<std::string> PathsFrom(int from) const {
        const auto all = server.Paths();
        return {all.begin() + std::min<int>(from, Count(all)), all.end()};
    }

    ServedTown town{server};
    Handle<Node> builder;
    Handle<TownNetComManager> runner;
};
