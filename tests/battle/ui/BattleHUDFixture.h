#pragma once

#include "battle/BattleSystem.h"
#include "battle/ui/BattleUI.h"
#include "platform/scene/Scene.h"
#include "support/GameRoot.h"
#include "support/WorldTest.h"

/// The battle's heads-up display on its test stage, as the battle finds it, before anything is set up.
class BattleHUDFixture : public testing::Test {
protected:
    void SetUp() override {
        StartGameRoot();
        Scenes::Load("BattleHUDStage");
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Node::FindInWorld("Battle_BattleUI")); }));
        ui = Node::FindInWorld("Battle_BattleUI")->GetComponent<BattleUI>();
    }

    template <class T>
    Handle<T> Find(std::string_view name) const {
        const Handle<Node> node = ui->GetNode()->FindDescendant(name);
        return node ? node->GetComponent<T>() : Handle<T>{};
    }
    Handle<Node> Named(std::string_view name) const { return ui->GetNode()->FindDescendant(name); }

    /// As the battle does at its start, which reports nothing.
    void SetupAsTheBattleDoes() {
        system = Node::Create("Battle")->AddComponent<BattleSystem>();
        CapturedLog log;
        ui->Setup(system, -1, -1);
        EXPECT_EQ(log.Text(), "");
    }

    Handle<BattleUI> ui;
    Handle<BattleSystem> system;
};
