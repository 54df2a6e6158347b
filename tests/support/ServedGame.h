#pragma once

#include "data/player/UserDataManager.h"
#include "platform/assets/Resources.h"
#include "support/GameRoot.h"
#include "support/RealThreads.h"
#include "support/ScriptedServer.h"
#include "support/TestTables.h"
#include "system/GameGlobalParameter.h"
#include "ui/framework/CommonMessageWindow.h"

/// The real root object and a scripted server, for tests of the managers.
class ServedGame : public testing::Test {
protected:
    /// These tables stand in for the shipped ones of the same name.
    void UseTables(std::vector<Ref<Asset>> tables) {
        std::ranges::copy(Resources::LoadAll("tables"), std::back_inserter(tables));
        m_Tables.emplace(tables);
    }

    void WaitForAnswer() { RunFrames(4); }
    /// For a large answer, which a worker reads while the frames go on.
    static bool WaitForWorker(const std::function<bool()>& done) { return RunUntilInTime(done); }

    /// Presses a button of the message window and waits until it has closed. Gives what it showed.
    CommonMessageWindow::Param AnswerMessage(int answer = CommonMessageWindow::ANSWER_YES) {
        CommonMessageWindow& window = *game.CmnMsgWindow();
        if (!RunUntil([&] { return window.IsActive() && !window.IsPlayingAnim(); })) {
            throw std::runtime_error("no message is shown");
        }
        const CommonMessageWindow::Param shown = window.WindowList().front();
        answer == CommonMessageWindow::ANSWER_YES ? window.OnClickButtonYes() : window.OnClickButtonNo();
        RunSeconds(1);
        return shown;
    }

    /// Counts its calls in `calls`.
    Callback<> Counted() {
        return Unowned([this] { ++calls; });
    }

    GameSystem& game = StartGameRoot();
    UserDataManager& player = *game.UserDataMng();
    GameGlobalParameter& global = *game.GlobalParam();
    ScriptedServer server;
    int calls = 0;

private:
    std::optional<TestTables> m_Tables;
};
