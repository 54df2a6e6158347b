/*
 * Builds action scripts in memory, writes them in the stored binary form, and checks what
 * RoomActionDataPakage makes of them. Keys are added to an ActXlsKeyTag, Record turns the tag into
 * bytes, and File puts a header and offset table ahead of those records. ReadBytes then has to
 * yield runtime keys whose times are seconds instead of frames. PackScripts covers the step before
 * that, from YAML text to the packer's refusals. The last test works on the shipped tables and
 * scripts, which are held statically and so are released at its end.
 */
#include "assets/ObjectResourceManager.h"
#include "assets/sound/SoundManager.h"
#include "data/binary/BinaryWrite.h"
#include "data/binary/CRC32.h"
#include "pack/Packer.h"
#include "platform/device/Device.h"
#include "room/script/ActXlsKey.h"
#include "room/script/RoomActionDataPakage.h"
#include "room/tables/RoomObjectListDB.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"
#include "support/WorldTest.h"
#include "system/GameSystem.h"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Creates the key through the same factory the reader's kinds go by, then casts it to the class
// the test wants to fill in. The cast is to a reference, so a kind paired with the wrong class
// throws std::bad_cast instead of giving a null pointer. The returned reference stays good after
// the move, because only ownership passes to the tag; it lasts as long as the tag keeps the key.
template <class Key>
Key& AddKey(ActXlsKeyTag& tag, eRoomScriptCommand kind, int time) {
    auto key = ActXlsKeyBase::CreateKey(ToInt(kind));
    key->m_Time = time;
    Key& made = dynamic_cast<Key&>(*key);
    tag.m_List.push_back(std::move(key));
    return made;
}

Bytes Record(ActXlsKeyTag& tag) {
    BinaryWrite out;
    tag.WriteIO(out);
    return out.PackToByte();
}

/// A file of these script records, which lie in it in the order `placing` gives.
Bytes File(const std::vector<Bytes>& records, std::vector<int> placing = {}) {
    // Without a placing the records lie in index order. An empty record list ends up here as well
    // and leaves the placing empty.
    if (placing.empty()) {
        for (int i = 0; i < Count(records); ++i) {
            placing.push_back(i);
        }
    }
    std::vector<int> offsets(records.size());
    // The first record starts after four header ints and the offset table, which has one entry
    // more than there are records. Three records give 16 + 4 * 4 = 32.
    int at = 16 + 4 * (Count(records) + 1);
    for (int i : placing) {
        // The offset is filed under the record's own index while `at` advances in placing order.
        // With sizes 10, 4 and 10 placed as {2, 1, 0}, record 2 lies at 32, record 1 at 42 and
        // record 0 at 46, so the table reads 46, 42, 32.
        offsets[size_t(i)] = at;
        at += Count(records[size_t(i)]);
    }
    BinaryWrite out;
    out.SetInt(7);
    out.SetInt(Count(records));
    out.SetInt(0);
    out.SetInt(0);
    for (int offset : offsets) {
        out.SetInt(offset);
    }
    // The extra entry is the end of the last placed record, 56 in the example above, which is also
    // the length of the file.
    out.SetInt(at);
    for (int i : placing) {
        out.SetByteTable(records[size_t(i)]);
    }
    return out.PackToByte();
}

TEST(RoomActionScript, EachKindIsReadAndConvertedAsStored) {
    ActXlsKeyTag sit;
    sit.m_KeyName = "座る";
    sit.m_AccessKey = 11;
    sit.m_LinkKey = 1;
    // Times are stored in frames, 30 to the second, so this 45 has to come out as 1.5. The three
    // numbers below differ from each other so that a mix-up of fields shows.
    auto& play = AddKey<ActXlsKeyPlayAnim>(sit, eRoomScriptCommand::AnimePlay, 45);
    play.m_PlayAnimNo = 5;
    play.m_SequenceNo = 1;
    play.m_AnmType = 3;
    auto& bind = AddKey<ActXlsKeyBind>(sit, eRoomScriptCommand::Bind, 1);
    bind.m_BindHrcName = "LOC_0";
    bind.m_LinkTime = 15;
    bind.m_Attach = CActScriptKeyBind::eNameAttach::L;
    bind.m_CalcType = CActScriptKeyBind::eCalc::ChrTrs;
    // The face kind shares its stored class with the wait kind. The 9 is there to be dropped: the
    // converted key has no place for it.
    AddKey<ActXlsKeyWait>(sit, eRoomScriptCommand::FaceAnime, 60).m_DummyNo = 9;
    AddKey<ActXlsKeyAnimeWait>(sit, eRoomScriptCommand::AnimeWait, 60).m_OffsetTime = 15;
    auto& move = AddKey<ActXlsKeyMove>(sit, eRoomScriptCommand::Move, 0);
    move.m_MoveTime = 12;
    move.m_Offset = {1, 2, 3};
    move.m_Func = ToInt(CActScriptKeyMove::eMoveType::LocTarget);
    auto& obj = AddKey<ActXlsKeyObjPlayAnim>(sit, eRoomScriptCommand::ObjAnime, 0);
    obj.m_Loop = true;
    obj.m_AnmName = "event_001";
    AddKey<ActXlsKeyReflectMoveFlg>(sit, eRoomScriptCommand::ReflectMoveFlg, 90).m_flg = true;
    // Neither name nor keys are set, so this record checks that a script of no length is kept in
    // its place and not skipped.
    ActXlsKeyTag empty;
    empty.m_AccessKey = 12;

    // The records lie in the file the other way round: only the offsets order the scripts.
    RoomActionDataPakage pakage;
    ASSERT_TRUE(pakage.ReadBytes(File({Record(sit), Record(empty), Record(sit)}, {2, 1, 0})));
    // An assertion rather than an expectation, since the indexing below would run past the table
    // if a script were absent.
    ASSERT_EQ(pakage.m_TagTable.size(), 3u);
    const RoomActionScriptDB& db = *pakage.m_TagTable[0];
    EXPECT_EQ(db.m_Name, "座る");
    EXPECT_EQ(db.m_AccessKey, 11);
    EXPECT_EQ(db.m_LinkDir, 1);
    ASSERT_EQ(db.m_Table.size(), 7u);
    const auto& anim = dynamic_cast<const CActScriptKeyPlayAnim&>(*db.m_Table[0]);
    EXPECT_FLOAT_EQ(anim.m_Time, 1.5f);
    EXPECT_EQ(anim.m_Category, 3u) << "from the fourth field, not the sequence";
    EXPECT_EQ(anim.m_SequenceNo, 1);
    EXPECT_EQ(anim.m_Loop, WrapMode::ClampForever);
    const auto& bound = dynamic_cast<const CActScriptKeyBind&>(*db.m_Table[1]);
    EXPECT_FLOAT_EQ(bound.m_Time, 1 / 30.0f);
    // The node is stored by name but converted to the CRC of that name, and the name field itself
    // stays empty.
    EXPECT_EQ(bound.m_CRCKey, CRC32::Calc("LOC_0"));
    EXPECT_TRUE(bound.m_TargetName.empty());
    EXPECT_FLOAT_EQ(bound.m_LinkTime, 0.5f);
    EXPECT_EQ(bound.m_Attach, CActScriptKeyBind::eNameAttach::L);
    EXPECT_EQ(bound.m_CalcType, CActScriptKeyBind::eCalc::ChrTrs);
    // A face key keeps its time and nothing else.
    const IRoomScriptData& face = *db.m_Table[2];
    // typeid looks at the object's real class, so this holds only for the plain base. A
    // dynamic_cast would not do, as it would accept a derived key too.
    EXPECT_EQ(typeid(face), typeid(IRoomScriptData));
    EXPECT_EQ(db.m_Table[2]->m_Command, eRoomScriptCommand::FaceAnime);
    EXPECT_FLOAT_EQ(db.m_Table[2]->m_Time, 2);
    // Both the key's time and its offset are frames: 15 / 30 = 0.5.
    EXPECT_FLOAT_EQ(dynamic_cast<const CActScriptKeyAnimeWait&>(*db.m_Table[3]).m_OffsetTime, 0.5f);
    const auto& moved = dynamic_cast<const CActScriptKeyMove&>(*db.m_Table[4]);
    EXPECT_FLOAT_EQ(moved.m_MoveTime, 0.4f);
    EXPECT_EQ(moved.m_Func, CActScriptKeyMove::eMoveType::LocTarget);
    EXPECT_EQ(moved.m_Offset.z, 3);
    const auto& objAnim = dynamic_cast<const CActScriptKeyObjPlayAnim&>(*db.m_Table[5]);
    // The stored flag becomes a wrap mode: true gives Loop here, whereas the character animation
    // above, with no such flag set, is clamped at its end.
    EXPECT_EQ(objAnim.m_Loop, WrapMode::Loop);
    EXPECT_EQ(objAnim.m_AnimeName, "event_001");
    EXPECT_TRUE(dynamic_cast<const CActScriptKeyReflectMoveFlg&>(*db.m_Table[6]).m_active);
    EXPECT_TRUE(pakage.m_TagTable[1]->m_Table.empty());
    EXPECT_TRUE(pakage.m_TagTable[1]->m_Name.empty());

    // No file at all, and one without scripts.
    EXPECT_FALSE(RoomActionDataPakage::GetActionScript(11)) << "nothing is loaded";
    // Reading again replaces what the package held, so the three scripts from before must be gone.
    // The file is 20 bytes, the header and the closing offset, and counts as whole.
    ASSERT_TRUE(pakage.ReadBytes(File({})));
    EXPECT_TRUE(pakage.m_TagTable.empty());
}

/// A script whose single key is stored under `lead`, with `head` as its own kind.
Bytes OneKey(int lead, int head, int count = 1) {
    // The factory goes by `lead`, so the fields are laid out for that kind, while the key's own
    // type is overwritten with `head` before it is serialised. The count is written as given
    // although exactly one key follows, which lets a test claim -1 or 1000000 keys.
    BinaryWrite out;
    out.SetString(fmt::format("script {} {}", lead, head));
    out.SetInt(20);
    out.SetInt(0);
    out.SetInt(count);
    out.SetInt(lead);
    auto key = ActXlsKeyBase::CreateKey(lead);
    key->m_Type = eRoomScriptCommand(head);
    key->SerializeCode(out);
    return out.PackToByte();
}

TEST(RoomActionScript, AScriptThatCannotBePlayedAsStoredIsLeftOutByName) {
    struct Case {
        const char* what;
        Bytes record;
        bool isKept;
        // Looked at only when the script is kept; the refused cases leave it at its default.
        eRoomScriptCommand converted = eRoomScriptCommand::FaceAnime;
    };
    // Where the two kinds disagree but share a class, the head decides: lead 1 with head 10
    // becomes a face key, and the reverse becomes a wait. Where the classes differ the record is
    // refused, even if the fields happen to have the same layout, as with 5 and 19.
    const std::vector<Case> cases{
        {"a wait stored as a face key is a face key", OneKey(1, 10), true, eRoomScriptCommand::FaceAnime},
        {"a face key stored as a wait is a wait", OneKey(10, 1), true, eRoomScriptCommand::Wait},
        {"a kind past the table", OneKey(31, 31), false},
        {"a kind below it", OneKey(-1, -1), false},
        {"a head of another layout", OneKey(5, 3), false},
        {"a head of another class with the same layout", OneKey(5, 19), false},
        {"a count below 0", OneKey(1, 1, -1), false},
        {"a count past the file", OneKey(1, 1, 1000000), false},
    };
    for (const Case& c : cases) {
        RoomActionDataPakage pakage;
        CapturedLog log;
        // A good script goes first, so that a refused one is seen to cost only itself: ReadBytes
        // returns false, yet one script remains in the table.
        const bool isWhole = pakage.ReadBytes(File({OneKey(0, 0), c.record}));
        EXPECT_EQ(isWhole, c.isKept) << c.what;
        ASSERT_EQ(pakage.m_TagTable.size(), c.isKept ? 2u : 1u) << c.what;
        if (c.isKept) {
            EXPECT_EQ(pakage.m_TagTable[1]->m_Table.at(0)->m_Command, c.converted) << c.what;
        } else {
            EXPECT_TRUE(log.Has("is damaged and is left out")) << c.what;
            // The damaged record has index 1 in the file. The text cannot come from a stored name
            // such as "script 5 3", so the log has to give the position.
            EXPECT_TRUE(log.Has("script 1")) << c.what;
        }
    }
    // A file cut short in its offsets, and one whose count is absurd.
    RoomActionDataPakage pakage;
    CapturedLog log;
    Bytes cut = File({OneKey(0, 0)});
    // The header takes 16 bytes, so the cut falls in the middle of the first offset.
    cut.resize(18);
    EXPECT_FALSE(pakage.ReadBytes(cut));
    Bytes huge = File({OneKey(0, 0)});
    // The count takes bytes 4 to 7. With the low byte first, 1 turns into 0x7f0000ff, or
    // 2130706687: still positive, so a check for negative counts alone would let it through.
    huge[4] = 0xff;
    huge[7] = 0x7f;
    EXPECT_FALSE(pakage.ReadBytes(huge));
    EXPECT_TRUE(pakage.m_TagTable.empty());
}

/// The refusals of packing one action-script file, each from the file's name on.
std::vector<std::string> PackScripts(std::string_view text) {
    // Content, output and cache all lie under one temporary folder, so one call's results cannot
    // reach the next through the cache.
    TemporaryFolder folder;
    DeviceSetup setup = Device::Setup();
    setup.builtInFolder = folder.Path() / "out" / "builtin";
    Device::Install(setup);
    const std::string content = folder.Path() / "content";
    WriteGenerated(content + "/theme.yaml", Strings::AsBytes("ink: '#000000'\n"));
    WriteGenerated(content + "/bundles/Template/Room/Action/RoomActionData.roomaction.yaml", Strings::AsBytes(text));
    Packer packer({{content}, folder.Path() / "out", folder.Path() / "cache", "1"});
    const bool isPacked = packer.Run();
    std::vector<std::string> refusals = packer.Refusals();
    for (std::string& refusal : refusals) {
        // Cuts the folders off, up to the last slash before the first colon.
        // "/a/b/RoomActionData.roomaction.yaml:5: text" becomes "RoomActionData.roomaction.yaml:5:
        // text". Searching only before the colon leaves slashes in the message alone, and without
        // any slash npos + 1 is 0, so nothing is erased.
        refusal.erase(0, refusal.rfind('/', refusal.find(':')) + 1);
    }
    EXPECT_EQ(isPacked, refusals.empty());
    return refusals;
}

TEST(RoomActionScript, ThePackerRefusesUnknownKindsChoicesAndFieldsAtTheirLines) {
    // A correct script goes first, to show that the refusals further down come from the text and
    // not from the folder set up around it.
    EXPECT_THAT(PackScripts(R"(scripts:
  - name: 座る
    key: 1
    keys:
      - {kind: Move, time: 0, frames: 12, func: LocTarget}
      - {kind: Wait, time: 0, wait: Move}
)"),
                testing::IsEmpty());
    const std::string file = "RoomActionData.roomaction.yaml:";
    EXPECT_THAT(PackScripts(R"(scripts:
  - name: 座る
    key: 1
    keys:
      - {kind: Mvoe, time: 0}
      - {kind: Wait, time: 0, wait: Walk}
      - {kind: Bind, time: 0, node: LOC_0, calc: Sideways}
      - {kind: SePlay, time: 0, cue: room_step}
      - {kind: Move, time: -3}
  - key: 2
)"),
                ElementsAre(AllOf(StartsWith(file + "5:"), HasSubstr("\"Mvoe\" is no kind of key")),
                            AllOf(StartsWith(file + "6:"), HasSubstr("\"Walk\" is no wait (Non, Move, Popup)")),
                            AllOf(StartsWith(file + "7:"), HasSubstr("\"Sideways\" is no calc")),
                            AllOf(StartsWith(file + "8:"), HasSubstr("has no field \"cue\"")),
                            AllOf(StartsWith(file + "9:"), HasSubstr("0 or more")),
                            AllOf(StartsWith(file + "10:"), HasSubstr("its name"))));
}

TEST(RoomActionScript, EveryShippedPieceThatPlaysAScriptFindsItsOwn) {
    StartGameRoot();
    ObjectResourceManager::SetUpManager(Node::Create("Loader"));
    const TestTables db(Resources::LoadAll("tables"));
    RoomActionDataPakage::ReadPakage();
    // Reading the shipped package finishes only as the game runs on, so lookups have to wait for
    // this.
    ASSERT_TRUE(RunUntil([] { return RoomActionDataPakage::IsSetUp(); }));
    int scripted = 0;
    for (const auto& row : db.GetRoomObjectListDB().m_Params) {
        // A bed sleeps by a course of its own, without a script.
        if (row.m_ObjEventType == eRoomObjectEventType::None || row.m_ObjEventType == eRoomObjectEventType::Sleep) {
            continue;
        }
        ++scripted;
        // Asserted because the next line takes the first argument, which is the access key of the
        // piece's script.
        ASSERT_FALSE(row.m_ObjEventArgs.empty()) << row.m_Name;
        EXPECT_TRUE(RoomActionDataPakage::GetActionScript(row.m_ObjEventArgs[0])) << row.m_Name;
    }
    // Keeps the loop from passing merely because it found no piece to check.
    EXPECT_GE(scripted, 4) << "the chair, the bench, the reading chair and the desk";

    // Every sound that a script plays is one of the room's.
    SoundManager& sounds = *GameSystem::Inst()->SoundMng();
    // The room's sheet has to be loaded before the loop, as PlaySE is what tells whether a sound
    // exists.
    ASSERT_TRUE(sounds.LoadCueSheet(eSoundCueSheetDB::Room));
    int played = 0;
    for (const auto& script : RoomActionDataPakage::GetAllActionScript()) {
        for (const auto& key : script->m_Table) {
            if (key->m_Command == eRoomScriptCommand::SePlay) {
                ++played;
                // The static cast relies on the command checked just above: a SePlay key is taken
                // to be a CActScriptKeySE.
                EXPECT_TRUE(sounds.PlaySE(eSoundSeListDB(static_cast<const CActScriptKeySE&>(*key).m_SE)))
                    << script->m_Name << ", sound " << static_cast<const CActScriptKeySE&>(*key).m_SE;
            }
        }
    }
    EXPECT_GE(played, 3);
    // The scripts outlive the test otherwise, and the first test here expects a lookup of key 11
    // to find nothing.
    RoomActionDataPakage::DataRelease();
}

} // namespace
