#pragma once

#include "battle/BattleResult.h"
#include "support/GameJourney.h"
#include "support/ServedPlayer.h"

/// The steps of a player's visit to the scenes that need a server, by taps, with `served` answering. Each step but
/// the sign-up starts and ends on the home screen.
class ServedTour {
public:
    ServedTour(GameJourney& game, ServedPlayer& served);

    /// From the start of the game to the home, through the sign-up and the opening tutorial. The town that the server
    /// gives stands with the inn and the menus; its tutorial builds the post office's area, the bookmark meadow and the
    /// exchange.
    void SignUp(const std::string& name);
    /// From the home into the town and its schedule window: a card chosen by taps for each of the first rows, each
    /// of another person, and decided; once their days have come, the town and the home with them about.
    void ChooseTheResidents(int count);
    /// From the menu to the home, logged in again.
    void GoHome();
    /// The first chapter's first quest, which the tutorial cleared, ordered again with the party and a support and won
    /// in battle by auto. The story after it, read in the tutorial, is passed over as the game's options say.
    void WinAQuest();
    void DrawTen();
    /// The first chapter's second quest with its enemies far too strong: lost, continued for gems, lost again and
    /// given up; then ordered again, at their levels, and won. That opens the third.
    void LoseAQuestAndWinItAgain();
    /// On the way to the first quest: the party's member in the slot changed for the card, and the party saved.
    void ChangeAMember(int slot, int64_t card);
    /// The first chapter's third quest with the support in the cell of the supports' list, cut off in its second wave,
    /// the boss's, by a restart of the game; after the next login the home offers it again, and it is won from where
    /// it stood.
    void ResumeAQuestAfterARestart(int supportCell);
    /// The missions' rewards received from the home's window, and the starter missions' from the beginners' panel
    /// while one waits, then everything in the present box.
    void ReceiveMissionsAndPresents();
    /// Through the town to the training yard: an order of the first party with the recommended members, its time
    /// run out, and its result.
    void TrainAParty();
    /// Into the room through the inn, and back.
    void VisitTheRoom();
    /// Into the room through the inn: a piece of the room's shop bought and placed.
    void FurnishTheRoom(int piece);
    /// Into the room through the inn: a piece of the room's shop bought into storage, then sold from the storage's
    /// list.
    void StoreAndSellAPiece(int piece);
    /// From the room's friend list into the friend's room, and back to the player's own.
    void VisitAFriendsRoom(int64_t friendId);
    /// Through the town into the room of the work at the content point of the area: the main offer of that name taken.
    void TakeAnOfferInAContentRoom(int area, const std::string& offer);
    /// Into that room again, the offer of that name reached: its completion reported, its rewards seen, and the room
    /// grown to its next level, its new pieces coming in under smoke.
    void CompleteAnOfferInAContentRoom(int area, const std::string& offer);
    /// Through the town to the shop: one trade of that name made, and one of that item sold.
    void TradeAndSell(const std::string& trade, const std::string& sold);
    /// Through the town to the shop's market, the age told when it asks: the first exchange made once.
    void ExchangeInTheMarket();
    /// What the upgrade does with the offer of the quest that it opens.
    enum class Offer { Refuse, Take };
    /// すず raised past level 20 with books of the wind, from the growth menu, which the starter mission of upgrades
    /// leads to (`ServedPlayer::GiveTheGrowthMissions`; so do those of the other two growths). The offer of her quest
    /// that follows is refused, or taken: that ends in the quests of the persons instead of the home.
    void UpgradeACard(Offer offer = Offer::Refuse);
    /// こはる's limit broken once with her class's wicks.
    void BreakALimit();
    /// The こはる at her last level and limit break evolved with her recipe's materials.
    void EvolveACard();
    /// Through the town's shop to the workshop: the quill made from its recipe.
    void MakeAWeapon();
    /// Through the quests to the party of a quest: the weapon given to the first party's first member, and the party
    /// saved on the way back.
    void EquipAWeapon(int64_t weapon);
    /// The home's strip of notices into the notices' window, and from its page the server's notice (its page and its
    /// pictures from the page server), read by strokes down to its end; the window closed again.
    void ReadANotice();
    /// Through the profile to the menu, and from its top to the title.
    void ReturnToTheTitle();

    /// What the last battle's result screen was set up with.
    Ref<BattleResult> result;
    /// Where the resumed battle stood when it came back, and whether its support came with it.
    int resumedWave = -1;
    bool isResumedWithSupport = false;
    /// The enemies of each of its waves, by id, as it came back.
    std::vector<std::vector<int>> resumedEnemies;
    /// Whether the last completed offer's room changed under smoke.
    bool isSwapSmoked = false;
    /// How many of the piece the storage's list offered for sale.
    int storedForSale = 0;
    /// The grade of success that the last upgrade's effect showed; -1 for none.
    int upgradeSuccessShown = -1;

    /// Each step takes a screenshot of its main screen under this name and the step's when set.
    std::string screenshots;
    /// The screen's size from the title on; none keeps the journey's.
    std::optional<std::pair<int, int>> size;

    void Shoot(const std::string& name, Target::Line line = Target::Line::current());

private:
    /// From the draw's question, answered yes, through its presentation skipped, to the list of what came.
    void SummonToTheList();
    // The opening tutorial, after the name (ServedTourTutorial.cpp).
    void PlayTheTutorial();
    void ReceiveTheFirstPresent();
    /// Until the story plays, then skipped by its menu.
    void SkipTheStory(int advID);
    void DrawTheTutorialsLottery();
    void PassThePrologue();
    void FightTheTutorialsBattle();
    void WatchTheOpening();
    void EndTheTutorialAtTheHome();
    /// Into the town from the home, through the town's tutorial and what it builds, and back.
    void FollowTheTownsTutorial();

    /// From the home to the party's screen of that quest of the first chapter.
    void OpenTheQuest(int quest);
    /// From the chapter's quests to the party's screen of that one.
    void TapTheQuest(int quest);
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
    /// From the home through the beginners' panel and the growth menu to the card's panel of that kind of growth;
    /// with a shot's name, the panel is shot under it and the menu as "growth_menu".
    void OpenGrowth(const char* kind, int64_t card, const std::string& shot = {});
    /// From the home, until the beginners' panel stands idle.
    void OpenTheBeginnersPanel();
    /// So many of the panel's first material, and its decide button.
    void Decide(const char* kind, int materials, const std::string& shot);
    /// Touches the growth's effect and notices on until `done`.
    void PlayTheGrowth(const std::function<bool()>& done);
    /// Where the building at the build point lies on the screen.
    Vector2 BuildingOnScreen(int point) const;
    void TapBuilding(int point);
    /// Drags the town by a finger until the building at the build point stands well inside the screen.
    void BringIntoView(int point);
    /// Into the player's room through the inn, until it stands idle.
    void EnterTheRoom();
    /// Until the room of the player (-1 for one's own) stands idle with its screen, the curtain lifted.
    void WaitForTheRoom(int64_t playerId);
    /// Opens the own room's side menu, if shut, and taps the item.
    void OpenTheRoomsSideMenu(const char* item);
    /// The button of the piece's cell in the room's list once it stands idle.
    Handle<Node> ButtonOfPiece(int piece, const char* button);
    void EnterTheShop();
    /// Through the town into the room of the work at the content point of the area, its members come in.
    void EnterTheWorksRoom(int area);
    /// Into the works' room at the area, with its look: the main offer of that name chosen, its detail (with its
    /// look) answered by the button, and the cut-in that follows skipped by a tap.
    void AnswerAnOffer(int area, const std::string& offer, const std::string& button, const std::string& cutIn,
                       const std::string& roomShot, const std::string& detailShot);

    GameJourney& game;
    ServedPlayer& served;
};
