/*
 * Runs the real packer over a temporary content folder with a single room table, and checks which
 * rows it refuses and at which line. PackTable does the whole run and hands back the refusals with
 * their folders cut off, because the temporary path differs from run to run.
 */
#include "pack/BuildCache.h"
#include "pack/Packer.h"
#include "platform/device/Device.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The refusals of packing one room table, each from the file's name on.
std::vector<std::string> PackTable(std::string_view text) {
    TemporaryFolder folder;
    DeviceSetup setup = Device::Setup();
    setup.builtInFolder = folder.Path() / "out" / "builtin";
    Device::Install(setup);
    const std::string content = folder.Path() / "content";
    WriteGenerated(content + "/theme.yaml", Strings::AsBytes("ink: '#000000'\n"));
    WriteGenerated(content + "/bundles/Template/Room/Action/RoomDataAnimeTag.roomtable.yaml", Strings::AsBytes(text));
    Packer packer({{content}, folder.Path() / "out", folder.Path() / "cache", "1"});
    const bool isPacked = packer.Run();
    std::vector<std::string> refusals = packer.Refusals();
    for (std::string& refusal : refusals) {
        // Cuts up to the last slash before the first colon, so "a/b/x.yaml:4: text" becomes
        // "x.yaml:4: text". With no slash, rfind gives npos, which plus 1 is 0, and nothing is
        // erased.
        refusal.erase(0, refusal.rfind('/', refusal.find(':')) + 1);
    }
    // Holds for each table packed here: a run fails exactly when it has something to report.
    EXPECT_EQ(isPacked, refusals.empty());
    return refusals;
}

TEST(RoomTablePack, AGoodTableIsPacked) {
    EXPECT_THAT(PackTable(R"(table: animetag
animedata:
  - {key: Idle, lr: 1, type: 0, kind: 1, base: room_idle}
  - {key: Pic, lr: 1, type: 2, kind: 3, base: room_pic}
Action:
  - {mode: Idle, next: {Move: 60, Idle: 40}}
)"),
                testing::IsEmpty());
}

TEST(RoomTablePack, UnknownKindsAndModesAreRefusedAtTheirLines) {
    const char* file = "RoomDataAnimeTag.roomtable.yaml:";
    EXPECT_THAT(PackTable(R"(table: animetag
animedata:
  - {key: Idle, lr: 1, type: 0, kind: 1, base: room_idle}
  - {key: Odd, lr: 1, type: 0, kind: 5, base: room_odd}
Action:
  - {mode: Idel, next: {Move: 60}}
  - {mode: Move, next: {Idle: 60, Walk: 40}}
  - {mode: Enjoy, next: {Idle: 0}}
)"),
                ElementsAre(AllOf(StartsWith(std::string(file) + "4:"), HasSubstr("kind 5")),
                            AllOf(StartsWith(std::string(file) + "6:"), HasSubstr("\"Idel\" is no act mode")),
                            AllOf(StartsWith(std::string(file) + "7:"), HasSubstr("\"Walk\" is no act mode")),
                            AllOf(StartsWith(std::string(file) + "8:"), HasSubstr("above 0"))));
    EXPECT_THAT(PackTable("animedata: []\n"), ElementsAre(HasSubstr("table: animetag")));
}

} // namespace
