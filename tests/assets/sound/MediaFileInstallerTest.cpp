/*
 * Checks how the media installer turns rows of the version table into file names, how an install
 * runs to its end, and how cached files are found and removed. The fixture holds a small made-up
 * table that the first two tests feed to the installer. The cleaning test works on real files
 * below the device's data folder. The last test needs no fixture, since it encodes and decodes a
 * version list in memory.
 */
#include "assets/sound/MediaFileInstaller.h"

#include "assets/sound/SoundVersionDictionary.h"
#include "assets/sound/tables/MediaFileVersionDB.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/SettingsStore.h"
#include "system/GameDefine.h"

#include <gmock/gmock.h>

using GameDefine::eDLScene;
using testing::ElementsAre;

namespace {

class MediaFileInstallerTest : public testing::Test {
protected:
    // The rows differ in their numbers so that each scene picks another subset. "Velka" is in none
    // of the expected lists, so a scene that let it through would fail.
    MediaFileInstallerTest() {
        table.m_Params = {{"Velka", 1, 1, 0, 0, 1, 0},
                          {"later", 0, 1, 1, 0, 0, 0},
                          {"first", 1, 1, 1, 1, 0, 0},
                          {"asked", 2, 1, 0, 0, 0, 1}};
    }

    // The parser fills a version map as well, which is dropped here; only the names and their
    // order are compared.
    std::vector<std::string> FilesOf(eDLScene scene, const std::optional<std::string>& name = {}) const {
        MediaFileInstaller::VersionMap versions;
        std::vector<std::string> files;
        MediaFileInstaller::ParseMediaFileVersionDB(table, scene, versions, files, name);
        return files;
    }

    MediaFileVersionDB table;
};

TEST_F(MediaFileInstallerTest, EachSceneListsItsOwnFiles) {
    EXPECT_THAT(FilesOf(eDLScene::DL_First), ElementsAre("first.cbk", "first.wbk"));
    EXPECT_THAT(FilesOf(eDLScene::DL_Always), ElementsAre("later.cbk", "first.cbk", "first.wbk"));
    EXPECT_THAT(FilesOf(eDLScene::NotDLScene, "asked"), ElementsAre("asked.mvf"));
}

TEST_F(MediaFileInstallerTest, AnInstallEndsOnTheNextUpdateAndIgnoresASecond) {
    MediaFileInstaller installer;
    installer.Setup("https://assets.invalid/Media/");
    installer.Install(table, eDLScene::DL_Always);
    // This call comes while the first install is under way and must add nothing: the 3 finished
    // files below are later.cbk, first.cbk and first.wbk.
    installer.InstallScf(table);
    EXPECT_TRUE(installer.IsInstalling());
    EXPECT_EQ(installer.Ratio(), 0);

    installer.Update();
    EXPECT_FALSE(installer.IsInstalling() || installer.IsError());
    EXPECT_EQ(installer.FinishedFileCount(), 3);
    EXPECT_EQ(installer.Ratio(), 1);
}

TEST_F(MediaFileInstallerTest, CleaningReachesSubfoldersButNothingOutside) {
    const std::string save = Device::DataFolder() + "/s.d";
    ASSERT_TRUE(Files::WriteText(save, "progress"));
    for (const char* name : {"a.cbk", "sub/b.cbk"}) {
        ASSERT_TRUE(Files::WriteText(MediaFileInstaller::GetDestPath(name), "bank"));
        MediaFileInstaller::SetVersion(name, "1");
    }

    // A path that climbs out, an absolute path and an empty name must all be refused. The empty
    // one must not be taken for the whole folder, which is what the call without a name cleans.
    for (const std::string& name : {std::string("../s.d"), save, std::string()}) {
        EXPECT_FALSE(MediaFileInstaller::IsExist(name));
        EXPECT_FALSE(MediaFileInstaller::CleanCache(name));
    }
    EXPECT_TRUE(MediaFileInstaller::CleanCache());
    EXPECT_FALSE(MediaFileInstaller::IsExist("a.cbk") || MediaFileInstaller::IsExist("sub/b.cbk"));
    EXPECT_FALSE(Device::Settings().Has("media_a.cbk"));
    EXPECT_TRUE(Files::Exists(save));
}

TEST(SoundVersionDictionary, AListSurvivesScramblingAndADamagedOneIsEmpty) {
    // The size does not fit in 32 bits and the name is not ASCII, so a narrowed field or a mangled
    // string would show.
    Bytes file = SoundVersionDictionary::Encode({{"声.cbk", "3", 5'000'000'000}});
    const auto files = SoundVersionDictionary::Decode(file);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(std::tie(files[0].name, files[0].version, files[0].size), std::tuple("声.cbk", "3", 5'000'000'000));
    file.pop_back();
    EXPECT_TRUE(SoundVersionDictionary::Decode(file).empty());
}

} // namespace
