#pragma once

#include "support/GameJourney.h"
#include "support/ServedPlayer.h"

/// The steps of a player's visit to the scenes that need a server, by taps, with `served` answering. Each step but
/// the sign-up starts and ends on the home screen.
class ServedTour {
public:
    ServedTour(GameJourney& game, ServedPlayer& served);

    /// From the start of the game to the home, through the sign-up. The town stands with the inn and the menus.
    void SignUp(const std::string& name);
    /// From the menu to the home, logged in again.
    void GoHome();
    /// A quest of the third chapter ordered with the party and its companion, and won in battle by auto.
    void WinAQuest();
    void DrawTen();
    /// Into the room through the inn, and back.
    void VisitTheRoom();
    /// Through the profile to the menu, and from its top to the title.
    void ReturnToTheTitle();

    /// Each step takes a screenshot of its main screen under this name and the step's when set.
    std::string screenshots;

private:
    void BuildTheTown();
    void DismissTips();
    void WaitForTheHome();
    void BackToTheHome();
    void Shoot(const std::string& name, Target::Line line = Target::Line::current());

    GameJourney& game;
    ServedPlayer& served;
};
