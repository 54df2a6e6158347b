#pragma once

#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/Utility.h"
#include "platform/device/Files.h"
#include "support/StoryJourney.h"

/// Begins on the way from the top menu to the library's hub.
struct LibraryJourney : testing::Test {
    LibraryJourney() {
        game.StartToMenu();
        game.Tap("MenuTopUI/Library");
    }

    void Shoot(const std::string& name) {
        game.RunSeconds(0.6f);
        game.Screenshot("library/" + name);
    }

    /// Presses the header's back button, and waits for what that leads to.
    void BackTo(const Target& target) {
        game.Tap({"GlobalUI/Back", target.Where()});
        game.WaitUntilTouchable(target);
    }

    /// From the hub. `work` counts the listed works from 0.
    void OpenPerson(int work, const std::string& name) {
        game.Tap("MenuLibraryUI/ADV");
        game.Tap("Categories/Chara");
        game.Tap(Format("Works/Cell[{0}]", work));
        game.Tap(ByText(name, "Persons"));
        game.WaitUntilTouchable("Person/Summon");
    }

    static std::string FileOf(const std::string& bundle) {
        return AssetBundles::Utility::GetFilePath(
            CorvelAssetBundlesUtilityExt::ToBundleHashName(Strings::ToLower(bundle)));
    }

    static void RemoveBundle(const std::string& bundle) {
        ASSERT_TRUE(Files::Exists(FileOf(bundle))) << bundle;
        Files::Remove(FileOf(bundle));
    }

    StoryJourney game;
};
