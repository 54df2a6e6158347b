#pragma once

#include "battle/BattleResult.h"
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
    /// The quest of the third chapter against an enemy far too strong: lost, continued for gems, lost again and given
    /// up; then ordered again and won.
    void LoseAQuestAndWinItAgain();
    /// On the way to that quest: the party's member in the slot changed for the card, and the party saved.
    void ChangeAMember(int slot, int64_t card);
    /// That quest with the support in the cell of the supports' list, cut off in its second wave by a restart of the
    /// game; after the next login the home offers it again, and it is won from where it stood.
    void ResumeAQuestAfterARestart(int supportCell);
    /// The missions' rewards received from the home's window, then everything in the present box.
    void ReceiveMissionsAndPresents();
    /// Through the town to the training yard: an order of the first party with the recommended members, its time
    /// run out, and its result.
    void TrainAParty();
    /// Into the room through the inn, and back.
    void VisitTheRoom();
    /// Through the profile to the menu, and from its top to the title.
    void ReturnToTheTitle();

    /// What the last battle's result screen was set up with.
    Ref<BattleResult> result;
    /// Where the resumed battle stood when it came back, and whether its support came with it.
    int resumedWave = -1;
    bool isResumedWithSupport = false;

    /// Each step takes a screenshot of its main screen under this name and the step's when set.
    std::string screenshots;
    /// The screen's size from the title on; none keeps the journey's.
    std::optional<std::pair<int, int>> size;

    void Shoot(const std::string& name, Target::Line line = Target::Line::current());

private:
    /// Four minutes of play: a battle by auto, a draw's presentation.
    static constexpr int LONG_WAIT = 30 * 60 * 4;

    static std::string In(const char* screen, const std::string& what) { return std::string(screen) + "/" + what; }

    void BuildTheTown();
    /// From the home to the party's screen of the quest of the third chapter.
    void OpenTheBattleQuest();
    /// From the party's screen through the supports into the battle.
    void StartTheBattle(int supportCell);
    void TurnAutoOn();
    /// From the battle's end through its result to the quests.
    void TakeTheResult(const std::string& shot);
    /// The login that a title with a server would send, and the header's way home.
    void LogIn();
    void DismissTips();
    /// Until the login bonus's sheet has shown today's stamp and gone.
    void PassTheLoginBonus(bool shoot);
    void WaitForTheHome();
    void BackToTheHome();
    /// Where the building at the build point lies on the screen.
    void TapBuilding(int point);

    GameJourney& game;
    ServedPlayer& served;
};
