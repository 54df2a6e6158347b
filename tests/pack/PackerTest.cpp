/*
 * Runs the packer over small sources that each test writes to a temporary folder, then checks
 * either the exact refusals or what the engine loads from the result. The order is fixed: write
 * sources, pack, install the output into the device's data folder, then load through Resources,
 * Scenes or an opened bundle. The fixture supplies a shared theme and two templates, and keeps one
 * output and one cache folder through a test, so a second pack sees what the first left. The
 * components declared first are what the layouts fill, link and call by name, which shows that
 * fields, references and events survive packing.
 */
#include "pack/Packer.h"

#include "assets/bundles/AssetBundleCrypter.h"
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/Utility.h"
#include "data/master/tables/Text_CommonDB.h"
#include "pack/Installer.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Json.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "support/TestDevice.h"

using AssetBundles::Utility;
using testing::ElementsAre;
using testing::HasSubstr;

// Stands in layouts under its class name. A layout can set just the members given to FIELDS, so a
// misspelt one such as txet is refused while packing.
class PackedButton : public Component {
    RECORD(PackedButton, Component);

    std::string text;
    Color color;
    Ref<Sprite> icon;
    Event<> onClick;
};
FIELDS(PackedButton, text, color, icon, onClick);

// The target of the buttons' events. Both methods append to one list, Close as -1, so a single
// comparison shows which calls arrived, with which argument and in which order.
class PackedPanel : public Component {
    RECORD(PackedPanel, Component);

    void Choose(int index) { chosen.push_back(index); }
    void Close() { chosen.push_back(-1); }

    int order = 0;
    Handle<Node> body;
    // Left out of FIELDS, so it starts empty in every instance and is filled by calls alone.
    std::vector<int> chosen;
};
FIELDS(PackedPanel, order, body);
// A layout that gives the panel no body is refused with "needs body", which is why even the test
// for a bad order sets body.
REQUIRED(PackedPanel, body);
// An event in a layout can be wired to these names only; onClick: Vanish is refused because it is
// not listed here.
METHODS(PackedPanel, Choose, Close);

// Tests inheritance between components. A layout that uses a template with a PackedPanel and names
// PackedMenu gets one component, the derived one, which keeps the values the template gave to the
// base fields.
class PackedMenu : public PackedPanel {
    RECORD(PackedMenu, PackedPanel);

    std::vector<Handle<PackedButton>> tabs;
    // Refers to a button inside another layout asset, not to a node of the menu's own tree, so
    // tests instantiate it before use.
    Handle<PackedButton> cell;
};
FIELDS(PackedMenu, tabs, cell);

namespace {

// SVG counts rows from the top and GetPixel from the bottom. The red rows 0 and 1 of the drawing
// are therefore pixel rows 3 and 2, and pixel (0, 1) lies in the clear half.
constexpr const char* RED_TOP =
    R"(<svg width="4" height="4" data-border="1"><rect width="4" height="2" fill="#f00"/></svg>)";

/// Packs sources written by the test, and makes the result the game's built-in and installed content.
class PackerTest : public testing::Test {
protected:
    PackerTest() {
        DeviceSetup setup = Device::Setup();
        // Built-in content is read straight from the packer's output, so Resources sees a new pack
        // without an install. Bundles still have to be installed.
        setup.builtInFolder = Out() + "/builtin";
        Device::Install(setup);
        // The ink is opaque blue. The button template takes it at 50%, so half of 255, rounded up,
        // gives the alpha 128 that the layout test expects.
        Write("theme.yaml", "ink: '#0000ff'\n");
        Write("templates/Button.yaml", R"(
params: {label: OK}
rect: [200, 80]
PackedButton: {text: $label, color: $ink 50%}
)");
        // Body sits under Frame, so ~Body has to find a node by name below the direct children.
        // The slot makes Body the parent of whatever children a user of the template adds: a tab
        // of Menu ends up at Frame/Body/Tab2.
        Write("templates/Window.yaml", R"(
rect: [600, 400]
PackedPanel: {order: 7, body: ~Body}
slot: ~Body
children:
  - {name: Close, use: Button, rect: {top: 0, right: 0}, PackedButton: {onClick: Close}}
  - {name: Ornament}
  - {name: Frame, children: [{name: Body, rect: {inset: 20}}]}
)");
    }

    std::string Out() const { return m_Folder.Path() / "out"; }
    std::string SourcePath(const std::string& path) const { return m_Folder.Path() / "content" / path; }
    void Write(const std::string& path, std::string_view text) {
        WriteGenerated(SourcePath(path), Strings::AsBytes(text));
    }

    /// The refusals, each from the file's name on.
    std::vector<std::string> Pack() {
        // Each call makes a new Packer over the same folders, so what it skips must be known from
        // the files of earlier runs. The last argument differs from run to run, and an unchanged
        // source must still not be written again because of it.
        Packer packer({{m_Folder.Path() / "content"}, Out(), m_Folder.Path() / "cache", std::to_string(++m_Runs)});
        const bool isPacked = packer.Run();
        written = packer.WrittenCount();
        std::vector<std::string> refusals = packer.Refusals();
        // Cuts the folders off by searching backwards from the first colon, so slashes in the
        // message itself stay. "/x/content/movies/intro.yaml:4: there is no picture 'builtin/sky'"
        // becomes "intro.yaml:4: there is no picture 'builtin/sky'". Without a slash rfind gives
        // npos, and npos + 1 is 0, so nothing is erased.
        for (std::string& refusal : refusals)
            refusal.erase(0, refusal.rfind('/', refusal.find(':')) + 1);
        // The result and the list must agree: success means no refusals, and failure always gives
        // at least one.
        EXPECT_EQ(isPacked, refusals.empty());
        return refusals;
    }

    // Returns nothing because the ASSERT macros need a void function. They leave this function
    // only; the calling test goes on to its next line.
    void PackAndInstall() {
        ASSERT_THAT(Pack(), testing::IsEmpty());
        ASSERT_TRUE(InstallContent(Out(), Device::DataFolder()));
    }

    // The manifest and the installed files use hashed names. The extension is part of what is
    // hashed, and the bundle's path is given in lower case: the folder ui/Shop.bundle is asked for
    // as ui/shop.
    static std::string HashedName(const std::string& bundle) {
        return CorvelAssetBundlesUtilityExt::ToBundleHashName(bundle + ".cuast");
    }

    /// Opens an installed bundle as its record in the manifest says.
    static Ref<AssetBundle> Open(const std::string& bundle) {
        const auto manifest =
            Json::Read<AssetBundles::AssetBundleVersion>(Resources::Load<TextAsset>("manifest")->GetText());
        // The bundle must be in the manifest of the latest pack, because the iterator is
        // dereferenced without comparing it to the end.
        const auto record =
            *std::ranges::find(manifest->list, HashedName(bundle), [](const auto& each) { return each->name; });
        const std::string path = Utility::GetFilePath(record->name);
        // Version and size describe the file as it is stored, before any decryption. The checksum
        // passed to OpenMemory below goes with the decrypted bytes.
        EXPECT_EQ(record->version, Utility::GetMD5(path));
        EXPECT_EQ(record->size, Files::Size(path));
        const Bytes file = Files::Read(path).value();
        const auto request = AssetBundle::OpenMemory(
            record->isEncrypt ? AssetBundleCrypter().DecryptAsset(path, file).value() : file, record->crc);
        // OpenMemory returns a request, so frames are run before its bundle is asked for.
        RunFrames();
        return request->Bundle();
    }

    // How many files the latest Pack wrote. It is overwritten by each call, so read it before
    // packing again.
    int written = 0;

private:
    TemporaryFolder m_Folder;
    int m_Runs = 0;
};

TEST_F(PackerTest, RefusesUnknownCuesNotesAndMoviePictures) {
    Write("sounds/categories.yaml", "SE: {}\n");
    Write("sounds/instruments.yaml", "sine: {partials: [[1, 1]]}\n");
    Write("sounds/music/hum.yaml", "tempo: 90\ntracks: [{play: sine, notes: C4}]\n");
    Write("sounds/sheets/Main.yaml", "category: SE\ncues:\n  beep: hum\n");
    Write("tables/SoundCueSheet.csv", "m_CueSheet\nMain\n");
    Write("tables/SoundSeList.csv", "m_ID,m_CueName,m_CueSheetID\nSYS_NG,beep,0\nSYS_SELL,boop,0\n");
    Write("movies/intro.yaml", "music: hum\nshots:\n  - seconds: 1\n    layers: [{picture: builtin/sky}]\n");
    EXPECT_THAT(Pack(), testing::UnorderedElementsAre("intro.yaml:4: there is no picture 'builtin/sky'",
                                                      "SoundSeList.csv:3: the sheet 'Main' has no cue 'boop'"));

    // C4 was accepted above and a bare C is not. The unknown cue and picture are still in the
    // sources, yet the note is the only refusal expected: a tune that cannot be read keeps those
    // two from being reported.
    Write("sounds/music/hum.yaml", "tempo: 90\ntracks:\n  - {play: sine, notes: C}\n");
    EXPECT_THAT(Pack(), ElementsAre("hum.yaml:3: 'C' is not a note"));
}

TEST_F(PackerTest, ALayoutIsMadeOfTemplatesWithTheirReferencesAndEventsWired) {
    Write("builtin/ui/Star.svg", RED_TOP);
    Write("builtin/ui/Cell.yaml", "use: Button");
    Write("tables/Text_Common.csv", "m_ID,m_Text\nCommonClose,とじる\n");
    // In a repeated child $n counts from 1, $i from 0, and $item is the entry itself. The entry B
    // therefore makes Tab2 with the label "B!" and a click that calls Choose(1).
    Write("builtin/ui/Menu.yaml", R"(
use: Window
PackedMenu: {tabs: ~Body/Tab*, cell: ui/cell}
~Close: {PackedButton: {text: $Common.CommonClose, icon: UI/star}}
./Ornament: remove
children:
  - {name: Tab$n, repeat: [A, B], use: Button, with: {label: $item!}, PackedButton: {onClick: Choose($i)}}
)");
    PackAndInstall();

    // Asset paths ignore case, as UI/star does in the layout, but the node keeps the spelling of
    // the file's name.
    const Handle<Node> root = Resources::Load<LayoutAsset>("ui/MENU")->Instantiate();
    EXPECT_EQ(root->Name(), "Menu(Clone)");
    EXPECT_EQ(root->ComponentCount(), 1) << "the derived component takes the place of the template's";
    EXPECT_FALSE(root->Find("Ornament"));
    const Handle<PackedMenu> menu = root->GetComponent<PackedMenu>();
    EXPECT_EQ(menu->order, 7);
    EXPECT_EQ(menu->body, root->Find("Frame/Body"));
    ASSERT_EQ(menu->tabs.size(), 2u);
    EXPECT_EQ(menu->tabs[1]->GetNode()->Path(), "Menu(Clone)/Frame/Body/Tab2");
    EXPECT_EQ(menu->tabs[1]->text, "B!");
    EXPECT_EQ(menu->tabs[1]->color, Color::FromBytes(0, 0, 255, 128));

    const Handle<PackedButton> close = root->Find("Close")->GetComponent<PackedButton>();
    EXPECT_EQ(close->text, "とじる");
    EXPECT_EQ(close->icon, Resources::Load<Sprite>("ui/star"));
    // The tab's event comes from Menu and the Close button's from the Window template, written for
    // a PackedPanel. Both must reach the PackedMenu that replaced it, giving 1 and then -1.
    menu->tabs[1]->onClick();
    close->onClick();
    EXPECT_THAT(menu->chosen, ElementsAre(1, -1));

    // The loaded menu still refers to its cell, so clearing unused assets must not take the cell
    // away. Its text is OK because ui/Cell uses the template without giving a label.
    Resources::UnloadUnused();
    RunFrames(2);
    EXPECT_EQ(Instantiate(menu->cell)->text, "OK");
}

// Each rectangle is x, y, width and height from the bottom left corner, with y upwards. For left
// 10, top 20, w 100 and h 50, x is -300 + 10 = -290, the top edge is 200 - 20 = 180 and y is 180 -
// 50 = 130. The anchors [0.5, 0, 1, 1] select the right half, 0 to 300, and an inset of 10 leaves
// x 10 and width 280. Giving both left and right stretches the width, while a button's height
// stays at 80.
TEST_F(PackerTest, RectanglesLandWhereTheirShorthandSays) {
    // In a parent of 600 x 400 around the origin.
    const std::pair<std::string, Rect> cases[] = {
        {"{}", {-300, -200, 600, 400}},
        {"{rect: {inset: [20, 10]}}", {-280, -190, 560, 380}},
        {"{rect: {size: [100, 50], y: 30}}", {-50, 5, 100, 50}},
        {"{rect: {left: 10, top: 20, w: 100, h: 50, pivot: center}}", {-290, 130, 100, 50}},
        {"{rect: {left: 10, right: 90, bottom: 0, h: 50}}", {-290, -200, 500, 50}},
        {"{rect: {anchor: top, h: 50}}", {-300, 150, 600, 50}},
        {"{rect: {anchor: top-right, pos: [-8, -8], size: [100, 50]}}", {192, 142, 100, 50}},
        {"{rect: {anchors: [0.5, 0, 1, 1], inset: 10}}", {10, -190, 280, 380}},
        {"{use: Button, rect: {right: 10, bottom: 10}}", {90, -190, 200, 80}},
        {"{use: Button, rect: {left: 10, right: 10}}", {-290, -40, 580, 80}},
        {"{use: Button, rect: stretch}", {-300, -200, 600, 400}},
    };
    // Each source serves twice, as the node's quoted name and, through YAML's merge key, as its
    // contents, so Find can look a case up by its text. A source must therefore contain no double
    // quote, and no slash, which Find reads as a step in a path.
    std::string layout = "rect: [600, 400]\nchildren:\n";
    for (const auto& [source, rect] : cases)
        layout += fmt::format("  - {{name: \"{0}\", <<: {0}}}\n", source);
    Write("builtin/Rects.yaml", layout);
    PackAndInstall();

    const Handle<Node> root = Resources::Load<LayoutAsset>("rects")->Instantiate();
    for (const auto& [source, rect] : cases) {
        // Corner 0 is the bottom left and corner 2 the top right; together they fix both position
        // and size.
        const auto corners = root->Find(source)->WorldCorners();
        EXPECT_TRUE(IsNear(corners[0], {rect.x, rect.y, 0})) << source;
        EXPECT_TRUE(IsNear(corners[2], {rect.x + rect.width, rect.y + rect.height, 0})) << source;
    }
}

TEST_F(PackerTest, EveryMistakeIsRefusedInOneRunWithItsFileAndLine) {
    // Each entry must hold one mistake only, because the refusals are compared as a complete list.
    // The panel whose order is "high" sets body to its own node so that it is not refused for a
    // missing body as well.
    const std::pair<std::string, std::string> mistakes[] = {
        {"NoSuchThing: {}", "there is no component NoSuchThing"},
        {"PackedButton: {txet: a}", "has no field txet"},
        {"PackedPanel: {order: high, body: .}", "\"high\" is no whole number"},
        {"PackedPanel: {}", "needs body"},
        {"PackedPanel: {body: ./Nowhere}", "there is no node ./Nowhere"},
        {"PackedButton: {icon: ui/none}", "there is no asset \"ui/none\""},
        {"PackedButton: {icon: manifest}", "is a TextAsset, not a Sprite"},
        {"PackedButton: {onClick: Vanish}", "lists Vanish"},
        {"use: Window, PackedButton: {onClick: Choose(first)}", "Choose cannot take"},
        {"PackedButton: {color: $pink}", "$pink"},
        {"PackedButton: {text: $Common.Nothing}", "has no text Nothing"},
        {"use: Buton", "there is no template Buton"},
        {"use: Button, with: {lable: x}", "no parameter \"lable\""},
        {"use: Window, ~Nothing: {active: false}", "has no node ~Nothing"},
        {"rect: {width: 3}", "a rect has no \"width\""},
    };
    std::string scene = "scene:\n";
    int line = 1;
    std::vector<testing::Matcher<std::string>> expected;
    for (const auto& [source, reason] : mistakes) {
        scene += fmt::format("  - {{name: Node{}, {}}}\n", ++line, source);
        expected.push_back(AllOf(testing::StartsWith(fmt::format("Bad.yaml:{}: ", line)), HasSubstr(reason)));
    }
    Write("builtin/scenes/Bad.yaml", scene);
    Write("templates/Loop.yaml", "\nuse: Loop");
    Write("bundles/Loop.yaml", "use: Loop");
    Write("builtin/Torn.yaml", "name: a\nchildren: [\n");
    Write("builtin/torn2.svg", "<svg>\n<g></svg>");
    Write("builtin/photo.bmp", "");
    Write("tables/Text_Message.csv", "m_ID,m_Text\n# A comment\nNoSuchId,a\n");
    for (const char* place :
         {"Loop.yaml:2: Loop uses itself", "Torn.yaml:3:", "torn2.svg:2:", "photo.bmp:1:", "Text_Message.csv:3:"}) {
        expected.push_back(testing::StartsWith(place));
    }
    EXPECT_THAT(Pack(), testing::UnorderedElementsAreArray(expected));
}

// The third skill is the valid one: Card has its arguments and NextAttackCritical needs none, so
// neither appears among the refusals.
TEST_F(PackerTest, SkillsWithoutContentsOrShortOfArgumentsAreRefused) {
    Write("tables/SkillContentList_PL.yaml", R"(- {m_ID: 1, m_Datas: []}
- {m_ID: 2, m_Datas: [{m_Type: Attack, m_Args: [100, 0]}]}
- {m_ID: 3, m_Datas: [{m_Type: Card, m_Args: [2, 1]}, {m_Type: NextAttackCritical}]}
)");
    EXPECT_THAT(Pack(), ElementsAre(AllOf(testing::StartsWith("SkillContentList_PL.yaml:1: "),
                                          HasSubstr("at least one content")),
                                    AllOf(testing::StartsWith("SkillContentList_PL.yaml:2: "),
                                          HasSubstr("content 0 (Attack) has 2 arguments of the 8"))));
}

// The frame order is checked within a list, and the refusal points at the entry that steps back, 4
// after 12. Unique IDs are shared by the two projectile lists, so the parabola's 1 clashes with
// the straight one's, while the same ID under m_evEffectAttach is accepted.
TEST_F(PackerTest, SkillActionsOutOfFrameOrderOrWithARepeatedUniqueIDAreRefused) {
    Write("tables/SAP_late.yaml", R"(m_ID: late
m_evSolve:
  - {m_Frame: 12}
  - {m_Frame: 4}
)");
    Write("tables/SAG_twice.yaml", R"(m_ID: twice
m_evEffectProjectile_Straight:
  - {m_Frame: 2, m_UniqueID: 1}
m_evEffectProjectile_Parabola:
  - {m_Frame: 3, m_UniqueID: 1}
m_evEffectAttach:
  - {m_Frame: 3, m_UniqueID: 1}
)");
    EXPECT_THAT(Pack(),
                testing::UnorderedElementsAre(
                    AllOf(testing::StartsWith("SAP_late.yaml:4: "), HasSubstr("m_evSolve is out of frame order")),
                    AllOf(testing::StartsWith("SAG_twice.yaml:5: "),
                          HasSubstr("the unique id 1 of m_evEffectProjectile_Parabola is taken"))));
}

// The fifth table shows where the limit lies: a pattern without rules is accepted, but a rule
// without choices is not. Pattern indices start at 0, so a change to pattern 3 is out of range
// when there is one pattern.
TEST_F(PackerTest, AnEnemyAIThatCouldLeaveItWithoutAChoiceIsRefused) {
    Write("tables/BattleAIData_1.yaml", "m_ID: 1\nm_PatternDatas: []\n");
    Write("tables/BattleAIData_2.yaml", "m_ID: 2\nm_PatternDatas:\n  - m_CommandDatas: [{m_ExecDatas: []}]\n");
    Write("tables/BattleAIData_3.yaml",
          "m_ID: 3\nm_PatternDatas:\n  - m_CommandDatas: [{m_ExecDatas: [{m_CommandIndex: -1, m_Ratio: 1}]}]\n");
    Write("tables/BattleAIData_4.yaml",
          "m_ID: 4\nm_PatternDatas: [{m_CommandDatas: []}]\nm_PatternChangeDatas: [{m_ChangeToPatternIndex: 3}]\n");
    Write("tables/BattleAIData_5.yaml", "m_ID: 5\nm_PatternDatas: [{m_CommandDatas: []}]\n");
    EXPECT_THAT(Pack(),
                testing::UnorderedElementsAre(
                    AllOf(testing::StartsWith("BattleAIData_1.yaml:1: "), HasSubstr("at least one pattern")),
                    AllOf(testing::StartsWith("BattleAIData_2.yaml:1: "), HasSubstr("pattern 0 rule 0 has no choice")),
                    AllOf(testing::StartsWith("BattleAIData_3.yaml:1: "), HasSubstr("names the command -1")),
                    AllOf(testing::StartsWith("BattleAIData_4.yaml:1: "), HasSubstr("leads to pattern 3 of 1"))));
}

TEST_F(PackerTest, PicturesComeFromFilesSheetsAndRecipes) {
    Write("builtin/frame.svg", RED_TOP);
    // At scale 2 symbol a fills a 2 by 2 cell, giving 4 by 4 pixels, so (3, 3) is its far corner.
    // Symbol b has its own size of 3 by 1 and becomes 6 by 2, with white in its first two columns.
    Write("builtin/icons.svg", R"~(<svg data-sheet="2 2" data-scale="2">
        <symbol id="a" viewBox="0 0 1 1"><rect width="1" height="1" fill="var(--ink)"/></symbol>
        <symbol id="b" width="3" height="1"><rect width="1" height="1" fill="#fff"/></symbol></svg>)~");
    Write("art/hat.svg", R"~(<svg><rect id="hat" class="opt" x="2" width="2" height="4" fill="var(--hat)"/></svg>)~");
    Write("art/person.svg",
          R"(<svg width="4" height="4"><rect id="body" width="4" height="4"/><include href="art/hat.svg"/></svg>)");
    // The second recipe merges the first and replaces its output. Its view shows x from 1 to 3
    // over 8 pixels, so the hat, starting at x 2, covers columns 4 to 7. The body is hidden, which
    // leaves column 1 clear. The plain picture never shows the hat, since its class opt keeps it
    // out until a recipe asks for it.
    Write("all.pictures.yaml", R"(
- &plain {out: builtin/plain, svg: art/person.svg, palette: {hat: "#00ff00"}}
- {<<: *plain, out: builtin/hat, size: [8, 8], view: [1, 0, 2, 2], show: [hat], hide: [body]}
)");
    PackAndInstall();

    const Ref<Sprite> frame = Resources::Load<Sprite>("frame");
    EXPECT_EQ(frame->Border(), (Vector4{1, 1, 1, 1}));
    EXPECT_EQ(frame->GetTexture()->GetPixel(0, 3), Color(1, 0, 0));
    // The clear pixel carries red with no alpha, so filtering across the edge blends towards red
    // and not towards black.
    EXPECT_EQ(frame->GetTexture()->GetPixel(0, 1), Color(1, 0, 0, 0)) << "colour bleeds into clear neighbours";
    EXPECT_EQ(Resources::Load<Texture>("icons/a")->GetPixel(3, 3), Color(0, 0, 1));
    EXPECT_EQ(Resources::Load<Texture>("icons/b")->Width(), 6);
    EXPECT_EQ(Resources::Load<Texture>("icons/b")->GetPixel(1, 1), Color::White());
    EXPECT_EQ(Resources::Load<Texture>("plain")->GetPixel(3, 0), Color::Black());
    EXPECT_EQ(Resources::Load<Texture>("hat")->GetPixel(7, 7), Color(0, 1, 0));
    EXPECT_EQ(Resources::Load<Texture>("hat")->GetPixel(1, 7).a, 0);
}

TEST_F(PackerTest, TablesAndMaterialsLoadAsTheirTypes) {
    // Covers a quoted comma, doubled quotes, a backslash and n that become a line break, and both
    // kinds of line ending. 007 must stay text and keep its zeros. The table lies in a subfolder,
    // which LoadAll("tables") has to include.
    Write("tables/texts/Text_Common.csv", "m_ID,m_Text\nCommonOK,\"a, \"\"b\"\"\\nc\"\r\nCommonNo,007\n");
    Write("builtin/glow.svg", RED_TOP);
    Write("builtin/shine.yaml",
          "{type: Material, shader: Platform/Sprite, properties: {_Color: $ink, _MainTex: glow}}");
    PackAndInstall();

    const Ref<Text_CommonDB> table = Resources::LoadAll("tables").at(0).As<Text_CommonDB>();
    EXPECT_EQ(table->Name(), "Text_Common");
    EXPECT_EQ(table->m_Params.at(0).m_ID, eText_CommonDB::CommonOK);
    EXPECT_EQ(table->m_Params.at(0).m_Text, "a, \"b\"\nc");
    EXPECT_EQ(table->m_Params.at(1).m_Text, "007");
    EXPECT_EQ(Resources::Load<Material>("shine")->MainColor(), Color(0, 0, 1));
    EXPECT_EQ(Resources::Load<Material>("shine")->MainTexture(), Resources::Load<Texture>("glow"));
}

// The folder Shop.bundle becomes one bundle, in which Badge and Cell are found by their bare
// names. The scene's body refers to Other, a root node that is listed after the one referring to
// it.
TEST_F(PackerTest, WhatIsTakenFromABundleOutlivesIt) {
    Write("bundles/ui/Shop.bundle/Badge.svg", RED_TOP);
    Write("bundles/ui/Shop.bundle/Cell.yaml", "{use: Button, PackedButton: {icon: Badge}}");
    Write("bundles/ui/Shop.bundle/Shop.yaml",
          "scene: [{name: Shop, PackedMenu: {body: /Other, cell: Cell}}, {name: Other}]");
    Write("bundles/note.txt", "short");
    PackAndInstall();
    EXPECT_EQ(Open("note")->Load<TextAsset>("NOTE")->GetText(), "short");

    EXPECT_FALSE(Scenes::CanLoad("Shop"));
    const Ref<AssetBundle> bundle = Open("ui/shop");
    EXPECT_THAT(bundle->AssetNames(), ElementsAre("Shop", "Badge", "Cell"));
    const Ref<SceneOperation> loading = Scenes::Load("Shop");
    // Unloads the bundle while the scene is still loading. The load must finish all the same, and
    // the cell's sprite must keep its pixels afterwards, although the scene cannot be loaded a
    // second time.
    bundle->Unload();
    ASSERT_TRUE(RunUntil([&] { return loading->IsDone(); }));
    EXPECT_FALSE(Scenes::CanLoad("Shop"));
    RunFrames(2);

    const Handle<PackedMenu> menu = Node::FindInWorld("Shop")->GetComponent<PackedMenu>();
    EXPECT_EQ(menu->body, Node::FindInWorld("Other"));
    EXPECT_EQ(Instantiate(menu->cell)->icon->GetTexture()->GetPixel(0, 3), Color(1, 0, 0));
}

TEST_F(PackerTest, MistakesInAModelAreRefusedAtTheirLines) {
    Write("builtin/Doll.yaml", R"(Model: {}
Clips:
  idle:
    frames: 10
    Nose.rot: 1
    Neck.alpha: 1
    Neck.rot: {0: 0, 5: 1 Wobbly}
    Neck.x: {5: 0, 2: 1}
    Head.show: {0: true, 10: false}
children:
  - {name: Neck, rotation: 5, Sway: {to: Head}, children: [{name: Head, Piece: {size: [1, 1]}}]}
  - {name: Hat, Piece: {sprite: missing}}
  - {name: Bow, Piece: {size: [1, 1], blend: Glow}}
)");
    std::vector<std::string> places;
    // Keeps the file and line of each refusal by cutting at the first colon that a space follows.
    for (const std::string& refusal : Pack())
        places.push_back(refusal.substr(0, refusal.find(": ")));
    // Further refusals are allowed here; what matters is that each of these lines is named. Among
    // them are a track for a node Nose that does not exist, keys that run from 5 back to 2, and a
    // sprite that is nowhere in the sources.
    EXPECT_THAT(places, testing::IsSupersetOf({"Doll.yaml:5", "Doll.yaml:6", "Doll.yaml:7", "Doll.yaml:8",
                                               "Doll.yaml:9", "Doll.yaml:11", "Doll.yaml:12", "Doll.yaml:13"}));
}

TEST_F(PackerTest, AModelsPicturesAreCheckedWithoutUnpackingPixelsThatAreNotDrawnYet) {
    Write("builtin/hat.svg", RED_TOP);
    Write("builtin/Doll.yaml", "Model: {}\nchildren: [{name: Hat, Piece: {sprite: hat}}]\n");
    // Must exist before packing starts, because a message logged at any point of the pack or
    // install fails the test.
    const CapturedLog log;
    PackAndInstall();
    EXPECT_EQ(log.Text(), "");
}

TEST_F(PackerTest, ASetOfClipsIsABundleOfHolders) {
    // The Model is on the child Mesh and not on the template's root, so the clips' track for Neck
    // has to be resolved from there. The clip without tracks still becomes an asset of its own.
    Write("templates/Doll.yaml", "children: [{name: Mesh, Model: {}, children: [{name: Neck}]}]");
    Write("bundles/anim/doll.clips.yaml", "{rig: Doll, clips: {nod: {Neck.rot: {0: 0, 9: 5}}, rest: {}}}");
    PackAndInstall();
    EXPECT_THAT(Open("anim/doll")->AssetNames(), testing::UnorderedElementsAre("doll@nod", "doll@rest"));
}

TEST_F(PackerTest, AnInstallWhoseCopiesAreStillWithTheWriterIsWholeAndKnownAsCurrent) {
    Write("bundles/a.svg", RED_TOP);
    ASSERT_THAT(Pack(), testing::IsEmpty());
    // Created after packing, so it covers only the installs. The second install must count nothing
    // to copy even if files of the first are still waiting to be written.
    const BackgroundWrites background;
    // Into an empty folder, and again over what the first install left, which is current then.
    const Result<int> first = InstallContent(Out(), Device::DataFolder());
    ASSERT_TRUE(first) << first.Error();
    EXPECT_GT(*first, 0);
    EXPECT_TRUE(Open("a"));
    EXPECT_EQ(*InstallContent(Out(), Device::DataFolder()), 0);
}

TEST_F(PackerTest, OnlyWhatChangedIsWrittenAndInstalled) {
    Write("bundles/a.svg", RED_TOP);
    Write("bundles/b.svg", RED_TOP);
    Write("builtin/old.txt", "old");
    // A file in the data folder that belongs to no bundle. Both installs have to leave it as it
    // is.
    ASSERT_TRUE(Files::WriteText(Device::DataFolder() + "/s.d", "a save"));
    PackAndInstall();
    Pack();
    EXPECT_EQ(written, 0);
    EXPECT_EQ(*InstallContent(Out(), Device::DataFolder()), 0);

    Write("bundles/a.svg", Strings::Replace(RED_TOP, "#f00", "#00f"));
    Files::Remove(SourcePath("builtin/old.txt"));
    // Damages only the installed copy, so the packer has no reason to write b again, but the
    // installer must notice. It copies two files: a, which changed, and b, which no longer
    // matches.
    ASSERT_TRUE(Files::WriteText(Utility::GetFilePath(HashedName("b")), "damaged"));
    Pack();
    EXPECT_EQ(written, 2) << "the bundle and the manifest";
    EXPECT_EQ(*InstallContent(Out(), Device::DataFolder()), 2);
    EXPECT_FALSE(Resources::Exists("old"));
    EXPECT_EQ(Open("a")->Load<Texture>("a")->GetPixel(0, 3), Color(0, 0, 1));
    EXPECT_TRUE(Open("b"));
    EXPECT_EQ(Files::ReadText(Device::DataFolder() + "/s.d"), "a save");
}

} // namespace
