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

    /// As the battle does at its start. The parts of the screen that are not built yet say so, and only that.
    void SetupAsTheBattleDoes() {
        system = Node::Create("Battle")->AddComponent<BattleSystem>();
        CapturedLog unbuilt;
        ui->Setup(system, -1, -1);
        for (const std::string_view line : Strings::Split(unbuilt.Text(), '\n')) {
            EXPECT_TRUE(line.empty() || line.starts_with("the game has no ")) << line;
        }
    }

    Handle<BattleUI> ui;
    Handle<BattleSystem> system;
};
