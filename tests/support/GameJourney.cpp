/*
 * Drives the game by touch from its boot scene to the title and on to the menu, with the waits and
 * taps of Journey. The StartTo methods record in m_Goal how far they go, and Restart repeats the
 * steps up to there. DescribeState adds the root object's state, input blockers, messages and
 * requests to the report of a failure.
 */
#include "support/GameJourney.h"

#include "data/save/StarterSave.h"
#include "platform/scene/Scene.h"
#include "system/scene/GameStateMain.h"
#include "system/title/TitleLogoFadeManager.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/LoadingUI.h"

GameJourney::GameJourney(Save save) {
    if (const Result<bool> written = save == Save::Starter ? StarterSave::Install() : false; !written) {
        throw std::runtime_error(written.Error());
    }
}

void GameJourney::StartToTitle(Line line) {
    m_Goal = Goal::Title;
    Start("Boot", line);
    WaitForTitle(line);
}

void GameJourney::StartToMenu(Line line) {
    StartToTitle(line);
    // Set after StartToTitle, which sets the goal to Title itself: the other way round, a later
    // Restart would stop at the title.
    m_Goal = Goal::Menu;
    EnterMenu(line);
}

void GameJourney::Restart(Line line) {
    Journey::Restart(line);
    // Relies on the order of Goal: Menu passes both tests, Title only this one, and FirstScene
    // neither, which leaves the journey at its first scene.
    if (m_Goal >= Goal::Title) {
        WaitForTitle(line);
    }
    if (m_Goal == Goal::Menu) {
        EnterMenu(line);
    }
}

void GameJourney::WaitForTitle(Line line) {
    Tap({"Logos/Skip", line});
    WaitUntilTouchable({"TitleUI/Start", line});
    const auto fade = World::FindComponent<TitleLogoFadeManager>();
    WaitUntil(
        "the title to fade in", [&] { return fade->IsComplete(); }, DEFAULT_WAIT_FRAMES, line);
}

void GameJourney::EnterMenu(Line line) {
    Tap({"TitleUI/Start", line});
    WaitUntilUncovered("Menu", line);
}

void GameJourney::WaitUntilUncovered(const std::string& scene, Line line) {
    WaitForScene(scene, line);
    WaitUntil(
        "the loading screen to close", [this] { return !Root().GetLoadingUI()->IsOverlay(); }, DEFAULT_WAIT_FRAMES,
        line);
}

std::string GameJourney::AnswerMessage(const std::string& button, Line line) {
    const Target target("MessageWindow/Buttons/" + button, line);
    WaitUntilTouchable(target);
    const CommonMessageWindow& window = *Root().CmnMsgWindow();
    // A copy, taken before the tap: the text is returned once the window has closed, when the list
    // may no longer hold it.
    const CommonMessageWindow::Param shown = window.WindowList().front();
    Tap(target);
    WaitUntil(
        "the message to close", [&] { return !window.IsPlayingAnim(); }, DEFAULT_WAIT_FRAMES, line);
    return shown.m_TitleText + "\n" + shown.m_Text;
}

ScriptedServer& GameJourney::Server() {
    return m_Server ? *m_Server : m_Server.emplace();
}

std::string GameJourney::DescribeState() const {
    // A journey can fail before the root object exists, and Root() dereferences Inst() without a
    // test.
    if (!GameSystem::Inst()) {
        return "There is no root object.\n";
    }
    std::string text =
        fmt::format("Root object: {}; loading screen: {}.\n", Root().IsAvailable() ? "available" : "preparing",
                    Root().GetLoadingUI()->IsOverlay() ? "up" : "gone");
    if (const auto main = World::FindComponent<GameStateMain>()) {
        text += fmt::format("{} is in state {}, after {}.\n", main->GetType().Name(),
                            main->CurrentState() ? main->CurrentState()->GetStateID() : -1, main->PrevStateID());
    }
    for (const Handle<Node>& blocker : Root().InputBlock()->BlockObjs()) {
        if (blocker && blocker->IsActiveInHierarchy()) {
            text += fmt::format("Input is blocked by {}.\n", blocker->Path());
        }
    }
    for (const CommonMessageWindow::Param& message : Root().CmnMsgWindow()->WindowList()) {
        text += fmt::format("Message: {} {}\n", message.m_TitleText, message.m_Text);
    }
    // Tests the member rather than calling Server(), which would create a server just to report on
    // it.
    if (m_Server) {
        text += fmt::format("Requests: {}\n", Strings::Join(m_Server->Paths(), ", "));
    }
    return text;
}
