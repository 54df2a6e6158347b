/*
 * Checks how the option window's volume sliders pass from preview to saved setting. A drag reaches
 * the mixer at once, OK stores it, and Cancel puts the stored volumes back after asking. Heard
 * reads the mixer and LocalSaveData the stored value, so comparing them shows which of the two a
 * step has touched. Restarts prove what was really written, and a tally of file writes proves when
 * nothing was.
 */
#include "assets/sound/SoundManager.h"
#include "data/save/LocalSaveData.h"
#include "menu/option/OptionWindow.h"
#include "platform/device/ReadTally.h"
#include "support/GameJourney.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"

namespace {

using enum SoundDefine::eCategory;

/// What the mixer plays the category at.
float Heard(SoundDefine::eCategory category) {
    return GameSystem::Inst()->SoundMng()->GetCategoryVolume(category);
}

/// How many times this thread has written the settings since its tally began.
int SettingsWrites() {
    // Compares the file name alone, so the folder the settings are kept in does not matter.
    return static_cast<int>(std::ranges::count_if(Files::WriteTally().paths, [](const std::string& path) {
        return std::filesystem::path(path).filename() == "s.d";
    }));
}

void OpenOptions(GameJourney& game) {
    game.Tap("MenuTopUI/Option");
    game.WaitUntilTouchable("Menu_OptionUI/Ok");
}

TEST(OptionJourney, ASliderIsHeardAtOnceAndOkKeepsItAfterARestart) {
    GameJourney game;
    game.StartToMenu();
    OpenOptions(game);
    // The volumes are still at their defaults, so there is nothing to reset and the button is
    // locked. The first drag unlocks it.
    EXPECT_FALSE(game.Get<CustomButton>("Menu_OptionUI/Default")->Interactable());
    game.Screenshot("menu/option");

    game.DragSlider("Menu_OptionUI/Rows/BGM/Volume", 0.25f);
    EXPECT_NEAR(Heard(BGM), 0.25f, 0.01f);
    EXPECT_NEAR(LocalSaveData::Inst()->BgmVolume(), 1.0f, 0.001f) << "only OK keeps it";
    EXPECT_TRUE(game.Get<CustomButton>("Menu_OptionUI/Default")->Interactable());
    game.DragSlider("Menu_OptionUI/Rows/Movie/Volume", 0.5f);
    EXPECT_NEAR(Heard(MOVIE), 0.5f, 0.01f);
    game.Tap("Menu_OptionUI/Ok");
    game.WaitUntilTouchable("MenuTopUI/Option");
    EXPECT_TRUE(LocalSaveData::Inst()->MoveInitFlag());

    // The restart makes the game take its volumes from the saved file. SE was never dragged, so it
    // must still be at 1.0.
    game.Restart();
    EXPECT_NEAR(Heard(BGM), 0.25f, 0.01f);
    EXPECT_NEAR(Heard(MOVIE), 0.5f, 0.01f);
    EXPECT_NEAR(Heard(SE), 1.0f, 0.01f);
    OpenOptions(game);
    // The label shows the volume as a percentage, so 0.25 reads 25.
    EXPECT_EQ(game.TextOf("Menu_OptionUI/Rows/BGM/Volume/Value"), "25");
}

TEST(OptionJourney, CancelAsksOnlyAfterAChangeAndPutsTheSavedVolumesBack) {
    GameJourney game;
    game.StartToMenu();
    OpenOptions(game);
    // Nothing was changed, so no question may come up; one would keep the menu button from
    // becoming touchable.
    game.Tap("Menu_OptionUI/Cancel");
    game.WaitUntilTouchable("MenuTopUI/Option");

    OpenOptions(game);
    game.DragSlider("Menu_OptionUI/Rows/SE/Volume", 0.1f);
    EXPECT_NEAR(Heard(SE), 0.1f, 0.01f);
    game.Tap("Menu_OptionUI/Cancel");
    EXPECT_EQ(game.AnswerMessage("No"), "変更の取り消し\n変更を保存せずに戻りますか？");
    EXPECT_NEAR(Heard(SE), 0.1f, 0.01f) << "No keeps the preview";
    // No returned to the window with the change still pending, so Cancel asks a second time.
    game.Tap("Menu_OptionUI/Cancel");
    game.AnswerMessage("Yes");
    game.WaitUntilTouchable("MenuTopUI/Option");
    EXPECT_NEAR(Heard(SE), 1.0f, 0.01f);
    EXPECT_NEAR(LocalSaveData::Inst()->SeVolume(), 1.0f, 0.001f);
}

TEST(OptionJourney, TheDefaultButtonAsksAndOkWritesNothingUntouched) {
    GameJourney game;
    game.StartToMenu();
    OpenOptions(game);
    // A lowered volume is saved first, so that Default has to undo a stored value and not just a
    // preview.
    game.DragSlider("Menu_OptionUI/Rows/Voice/Volume", 0.3f);
    game.Tap("Menu_OptionUI/Ok");
    game.WaitUntilTouchable("MenuTopUI/Option");

    OpenOptions(game);
    game.Tap("Menu_OptionUI/Default");
    EXPECT_EQ(game.AnswerMessage("Yes"), "初期設定に戻す\n設定をはじめの状態に戻しますか？");
    EXPECT_NEAR(Heard(VOICE), 1.0f, 0.01f);
    EXPECT_FALSE(game.Get<CustomButton>("Menu_OptionUI/Default")->Interactable());
    game.Tap("Menu_OptionUI/Ok");
    game.WaitUntilTouchable("MenuTopUI/Option");
    // After the restart 1.0 can come only from what OK stored over the earlier 0.3.
    game.Restart();
    EXPECT_NEAR(Heard(VOICE), 1.0f, 0.01f);
}

TEST(OptionJourney, OkWritesOnlyAfterAChangeAndTheDefaultsAtTheDefaultsCountAsOne) {
    GameJourney game;
    game.StartToMenu();
    OpenOptions(game);
    // Starts after the window is open, so that writes made while the game starts are not counted.
    Files::StartTally();
    game.Tap("Menu_OptionUI/Ok");
    game.WaitUntilTouchable("MenuTopUI/Option");
    EXPECT_EQ(SettingsWrites(), 0) << "nothing was changed";

    OpenOptions(game);
    // At the defaults the button is locked; pressed all the same, it asks nothing.
    World::FindComponent<OptionWindow>()->OnClickDefalutButtonCallBack();
    game.RunFrames(2);
    EXPECT_FALSE(game.Root().CmnMsgWindow()->IsActive());
    // The volumes have not moved, yet pressing Default counts as a change and OK writes. The tally
    // has run on from the first visit, where it stood at 0, so a count above 0 belongs to this
    // one.
    game.Tap("Menu_OptionUI/Ok");
    game.WaitUntilTouchable("MenuTopUI/Option");
    EXPECT_GT(SettingsWrites(), 0);
    Files::StopTally();
}

} // namespace
