#pragma once

#include "support/Journey.h"
#include "support/ScriptedServer.h"
#include "system/GameSystem.h"

/// A journey through the real game, from its first scene.
///
///     GameJourney game;
///     game.StartToMenu();
class GameJourney : public Journey {
public:
    enum class Save { Starter, None };

    /// With the starter save on the device, as after an install, unless told otherwise.
    explicit GameJourney(Save save = Save::Starter);

    /// Until the title waits for a tap. The logos and the intro are skipped.
    void StartToTitle(Line line = Line::current());
    /// Until the menu is uncovered.
    void StartToMenu(Line line = Line::current());
    /// Ends the program and starts it again, as far as the last StartTo went.
    void Restart(Line line = Line::current());

    /// From wherever the title is on its way, as after an error's return to it.
    void WaitForTitle(Line line = Line::current());
    /// From the waiting title.
    void EnterMenu(Line line = Line::current());
    /// Until the scene is there and the loading screen has gone.
    void WaitUntilUncovered(const std::string& scene, Line line = Line::current());

    /// Waits for the message box, taps its button ("Ok", "Yes" or "No") and waits until it has closed. Gives its
    /// title and text, a line each.
    std::string AnswerMessage(const std::string& button = "Ok", Line line = Line::current());

    GameSystem& Root() const { return *GameSystem::Inst(); }
    /// From its first use on it answers the game's requests, across restarts.
    ScriptedServer& Server();

protected:
    std::string DescribeState() const override;

private:
    enum class Goal { FirstScene, Title, Menu };

    Goal m_Goal = Goal::FirstScene;
    std::optional<ScriptedServer> m_Server;
};
