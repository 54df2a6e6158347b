/*
 * Plays scripts of timed keys on a character and a piece of furniture, frame by frame, and checks
 * what the keys did. A test adds keys to the one script the fixture registers, starts a play that
 * finds it by the number in the event parameter, then advances the time. Later tests work one
 * level up, on furniture actions that are requested, updated, cancelled and released. The clip
 * table and the script package are set through static calls, so the fixture clears them at the
 * end. Tests that loop over cases reuse the same nodes, so a pass can inherit what the last one
 * moved.
 */
#include "room/script/RoomActionScriptPlay.h"
#include "character/tables/CharacterListDB.h"
#include "pack/XlsBinWriter.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "room/TestBuilder.h"
#include "room/TestPiece.h"
#include "room/anim/RoomAnimePlay.h"
#include "room/chara/CharaActionPlayAnime.h"
#include "room/chara/CharaActionSleep.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/parts/RoomPartsActions.h"
#include "room/script/RoomActionDataPakage.h"
#include "room/tables/RoomObjectListDB.h"
#include "support/TestTables.h"
#include "support/WorldTest.h"

/// A piece that counts the locks and links its users take.
class CountingBed : public TestPiece {
    COMPONENT(CountingBed, TestPiece);

public:
    // The count is net: a lock given back twice would show as -1, not as 0.
    void LinkKeyLock(bool lock) override { m_Locks += lock ? 1 : -1; }
    void SetLinkObject(const Handle<IRoomObjectControll>&, bool attach) override { m_Links += attach ? 1 : -1; }
    /// A character that links the piece lets go of its lock on it.
    void SetAttachLink(bool lock) override { m_HeldBy += lock ? -1 : 1; }
    // Counts calls and is never lowered, so a test that loops has to set it back to 0 itself.
    void SetActionSendObj(const Handle<IRoomObjectControll>&) override { ++m_Sends; }
    void MakeAvailable() { m_IsAvailable = true; }
    int m_Locks = 0;
    int m_Links = 0;
    // Goes up when SetAttachLink is called with false, so 1 means that a character holds the
    // piece.
    int m_HeldBy = 0;
    int m_Sends = 0;
};

FIELDS(CountingBed);

namespace {

using eCommand = eRoomScriptCommand;
using CharacterDefine::eDir;
using Cell = XlsBinWriter::Cell;

// The key the fixture's script is registered under; SCRIPT + 1 serves as a key that finds none.
constexpr int SCRIPT = 7;

class ScriptPlay : public testing::Test {
protected:
    // tables is the first member declared, so the lists exist before the body creates the
    // character and the piece, and they are destroyed after the other members.
    ScriptPlay()
        : tables(std::vector<Ref<Asset>>{
              MakeTable<CharacterListDB>("CharacterList", {{.m_CharaID = 1}}),
              MakeTable<RoomObjectListDB>("RoomObjectList", {{.m_ID = 1, .m_Category = eRoomObjectCategory::Chair}}),
          }) {
        std::vector<XlsBinWriter::Row> groups;
        for (const char* name : {"Idle", "Walk", "Enjoy", "Pic", "Rejoice", "Sit"}) {
            groups.push_back({Cell::Text(name), Cell::Short(1), Cell::Short(0), Cell::Int(1),
                              Cell::Text(std::string("room_") + name)});
        }
        // The rows are written out as a workbook and read back, so the clip table is filled by its
        // own reader rather than by hand.
        XlsBinWriter writer;
        writer.AddSheet("animedata", groups);
        writer.AddSheet("Action", {});
        auto table = MakeRef<RoomAnimePlay::RoomAnimePlayTagList>();
        EXPECT_TRUE(table->ReadBytes(writer.Write()));
        RoomAnimePlay::SetTable(table);

        // The builder comes first: the character's node is made below the builder's, and both the
        // character and the piece are linked to it.
        builder = Node::Create("Builder")->AddComponent<TestBuilder>();
        builder->AddFloor(14, 14, 2);
        chara = Node::Create("Chara", builder->GetNode())->AddComponent<RoomObjectCtrlChara>();
        chara->LinkManager(builder, {});
        chara->Setup({});
        chara->Initialize(2, 2);
        piece = TestPiece::Make(5, 5, 1, 1);
        piece->LinkObjectHandle(builder);
        script = MakeRef<RoomActionScriptDB>();
        script->m_AccessKey = SCRIPT;
        auto pakage = MakeRef<RoomActionDataPakage>();
        pakage->m_TagTable = {script};
        RoomActionDataPakage::SetPakage(pakage);
        // Positions are set by hand after the set-up, which puts the piece one unit to the right
        // of the character. The distances in the tests count from here.
        PlaceChara({0, 0, 0});
        piece->GetNode()->SetPosition({1, 0, 0});
    }
    ~ScriptPlay() override {
        RoomActionDataPakage::SetPakage(nullptr);
        RoomAnimePlay::SetTable(nullptr);
    }

    // Keys stay in the order of the calls, and jumps count in that order. A Key that does not fit
    // kind makes the cast throw std::bad_cast. The reference stays good while the table holds the
    // key, so fields can still be set after more keys are added.
    template <class Key>
    Key& Add(eCommand kind, float seconds) {
        auto key = IRoomScriptData::CreateScriptData(kind);
        key->m_Time = seconds;
        script->m_Table.push_back(key);
        return dynamic_cast<Key&>(*key);
    }
    CActScriptKeyProgramEvent& Event(float seconds, int id) {
        auto& key = Add<CActScriptKeyProgramEvent>(eCommand::ProgramEvent, seconds);
        key.m_EventID = id;
        return key;
    }

    void PlaceChara(Vector3 at) { chara->GetNode()->SetPosition(at); }

    // Each start takes a fresh part package, so part motions left by an earlier play are dropped.
    // The play is given the fixture's own parts, the ones Frame updates.
    void Start(RoomActionScriptPlay& play, RoomActionScriptPlay::ActionSciptCallBack callback = {}) {
        parts = RoomPartsActionPakage();
        RoomEventParameter param;
        param.m_Table = {SCRIPT};
        play.SetUpPlayScene(*piece, *chara, param, std::move(callback), parts);
    }

    /// One frame of play; false once it has ended.
    bool Frame(RoomActionScriptPlay& play) {
        Time::Advance(FRAME_SECONDS);
        // The result is kept rather than returned at once, so that the parts are still updated in
        // the frame that ends the play.
        const bool goesOn = play.PlayScene(*chara);
        parts.PakageUpdate();
        return goesOn;
    }
    // The ending frame counts too: Frame giving true, true, false makes 3. The limit keeps a
    // script that loops from hanging the test, and is the result when it is reached.
    int FramesToEnd(RoomActionScriptPlay& play, int limit = 1000) {
        int frames = 1;
        while (Frame(play) && frames < limit) {
            ++frames;
        }
        return frames;
    }

    TestTables tables;
    Handle<TestBuilder> builder;
    Handle<RoomObjectCtrlChara> chara;
    Handle<TestPiece> piece;
    Ref<RoomActionScriptDB> script;
    RoomPartsActionPakage parts;
};

TEST_F(ScriptPlay, KeysFireInOrderAndAWaitingKeyHoldsThePlayTime) {
    std::vector<std::pair<int, float>> fired;
    // Lowered only when key 3 asks: the key is refused at 5, 4, 3, 2 and 1 and let through on its
    // sixth call.
    int refusals = 5;
    RoomActionScriptPlay play;
    Event(0, 1);
    Event(0, 2);
    Event(0.5f, 3);
    Event(0.8f, 4);
    Start(play, [&](const CActScriptKeyProgramEvent& key) {
        if (key.m_EventID == 3 && refusals-- > 0) {
            return false;
        }
        fired.emplace_back(key.m_EventID, play.PlayTime());
        return true;
    });
    ASSERT_TRUE(Frame(play));
    ASSERT_EQ(fired.size(), 2u) << "both keys at time 0 fire in the first frame, in order";
    EXPECT_EQ(fired[0].first, 1);
    EXPECT_EQ(fired[1].first, 2);
    // The first frame was played above, so this count is one short of the whole; the tolerance of
    // two frames below covers it.
    const int frames = FramesToEnd(play);
    ASSERT_EQ(fired.size(), 4u);
    // Key 3 waited five frames at its time: key 4 still comes 0.3 s of play after it.
    EXPECT_NEAR(fired[3].second - fired[2].second, 0.3f, FRAME_SECONDS);
    EXPECT_NEAR(float(frames) * FRAME_SECONDS, 0.8f + 5 * FRAME_SECONDS, 2 * FRAME_SECONDS)
        << "the play ends in the frame of its last key";
}

TEST_F(ScriptPlay, AJumpIsTakenByItsChance) {
    struct Case {
        int random;
        int low;
        int high;
    };
    // The bounds show which way the number works: 0 skips event 1 in all 100 plays, 100 in none,
    // and 30 in about 70. m_Randam is thus the chance to go on to the next key, not the chance to
    // jump.
    for (const Case& c : {Case{0, 100, 100}, Case{100, 0, 0}, Case{30, 55, 85}}) {
        script->m_Table.clear();
        auto& jump = Add<CActScriptKeyJump>(eCommand::Jump, 0);
        jump.m_Randam = c.random;
        // Counted from the jump itself: from index 0 to index 2, over event 1 and on to event 2.
        jump.m_Offset = 2;
        int skipped = 0;
        Event(0, 1);
        Event(0, 2);
        // A fixed seed makes the draws repeat from run to run, so the bounds for 30 do not fail by
        // luck.
        Random::Seed(11);
        for (int i = 0; i < 100; ++i) {
            bool sawOne = false;
            RoomActionScriptPlay play;
            Start(play, [&](const CActScriptKeyProgramEvent& key) {
                sawOne |= key.m_EventID == 1;
                return true;
            });
            FramesToEnd(play);
            skipped += sawOne ? 0 : 1;
        }
        EXPECT_GE(skipped, c.low) << "chance " << c.random;
        EXPECT_LE(skipped, c.high) << "chance " << c.random;
    }
}

TEST_F(ScriptPlay, ABackwardJumpReplaysItsLoopAtTheSameSpacingOrOnceAFrame) {
    for (const bool reset : {true, false}) {
        script->m_Table.clear();
        Event(0.2f, 1);
        auto& jump = Add<CActScriptKeyJump>(eCommand::Jump, 0.5f);
        jump.m_Offset = -1;
        jump.m_FrameReset = reset;
        std::vector<int> frames;
        // The callback reads this variable, so the loop below has to count with it and not with
        // one of its own.
        int frame = 0;
        RoomActionScriptPlay play;
        Start(play, [&](const CActScriptKeyProgramEvent&) {
            frames.push_back(frame);
            return true;
        });
        for (frame = 0; frame < 60; ++frame) {
            ASSERT_TRUE(Frame(play)) << "a loop never ends by itself";
        }
        ASSERT_GE(frames.size(), 4u);
        // The first gap is no use here: it runs from 0.2 s to the jump at 0.5 s with or without a
        // reset. Only the later gaps tell the two apart.
        const int spacing = frames[3] - frames[2];
        if (reset) {
            // Each pass starts again at the first key's time: a pass every 0.3 s.
            EXPECT_NEAR(float(spacing) * FRAME_SECONDS, 0.3f, 1.5f * FRAME_SECONDS);
            EXPECT_EQ(frames[2] - frames[1], spacing);
        } else {
            // The time runs on, so the loop's keys are all due at once: a pass a frame, never a spin within one.
            EXPECT_EQ(spacing, 1);
            // One pass at 0.2 s, then one a frame from 0.5 s on. With frames of 1/30 s, for
            // instance, that would be 60 - 15 + 1 = 46.
            EXPECT_NEAR(Count(frames), 60 - 0.5f / FRAME_SECONDS + 1, 1);
        }
    }
}

TEST_F(ScriptPlay, AJumpOutOfTheTableEndsThePlay) {
    // The jump stands at index 0 of two keys, so -5 lands before the table and 5 past its end.
    for (const int offset : {-5, 5}) {
        script->m_Table.clear();
        Add<CActScriptKeyJump>(eCommand::Jump, 0).m_Offset = offset;
        Event(0.5f, 1);
        bool fired = false;
        RoomActionScriptPlay play;
        Start(play, [&](const CActScriptKeyProgramEvent&) { return fired = true; });
        EXPECT_FALSE(Frame(play)) << "offset " << offset;
        EXPECT_FALSE(fired);
    }
}

TEST_F(ScriptPlay, AWalkToThePieceFacesItAndAMoveWaitHoldsUntilItArrives) {
    auto& walk = Add<CActScriptKeyMove>(eCommand::Move, 0);
    walk.m_Func = CActScriptKeyMove::eMoveType::TargetTime;
    walk.m_MoveTime = 0.5f;
    // The piece is at x = 1 and the character comes from the left, so the walk ends at 1 - 0.25 =
    // 0.75.
    walk.m_Offset = {0.25f, 0, 0};
    Add<CActScriptKeyWait>(eCommand::Wait, 0).m_WaitType = CActScriptKeyWait::eWait::Move;
    auto& step = Add<CActScriptKeyMove>(eCommand::Move, 0);
    step.m_Func = CActScriptKeyMove::eMoveType::BaseTime;
    // Long enough to tell: if the second wait held for this step, the play would last about 2.5 s
    // instead of 0.5 s.
    step.m_MoveTime = 2;
    step.m_Offset = {0, 1, 0};
    Add<CActScriptKeyWait>(eCommand::Wait, 0).m_WaitType = CActScriptKeyWait::eWait::Move;
    RoomActionScriptPlay play;
    Start(play);
    ASSERT_TRUE(Frame(play));
    EXPECT_EQ(chara->GetDir(), eDir::R) << "the piece lies to the right";
    const int frames = FramesToEnd(play);
    // The first walk ends short of the piece, on the character's side; the timed step that follows sets no wait.
    EXPECT_NEAR(float(frames) * FRAME_SECONDS, 0.5f, 2 * FRAME_SECONDS);
    EXPECT_NEAR(chara->GetNode()->Position().x, 0.75f, 0.01f);
}

TEST_F(ScriptPlay, APartMovedByTheScriptMirrorsBySideAndACancelPutsItBack) {
    const Handle<Node> lid = Node::Create("lid_0", piece->GetNode());
    lid->SetLocalPosition({0.1f, 0.2f, 0.3f});
    const Handle<Node> flag = Node::Create("flag", piece->GetNode());
    flag->SetActive(false);
    struct Case {
        eCommand kind;
        float charaX;
        float x;
        float angle;
    };
    // The piece is at x = 1, so 2 puts the character on its right and 0 on its left. From the
    // left, BaseTrs turns the sign of x and of the angle, while BaseTrsNonRev keeps both.
    for (const Case& c : {Case{eCommand::BaseTrs, 2, 0.5f, 30}, Case{eCommand::BaseTrs, 0, -0.5f, -30},
                          Case{eCommand::BaseTrsNonRev, 0, 0.5f, 30}}) {
        script->m_Table.clear();
        auto& trs = Add<CActScriptKeyBaseTrs>(c.kind, 0);
        trs.m_TargetName = "lid_0";
        trs.m_CRCKey = 5;
        // The 9 must not show up anywhere: the lid keeps its own depth of 0.3.
        trs.m_Pos = {0.5f, 0.7f, 9};
        trs.m_Rot = 30;
        auto& view = Add<CActScriptKeyViewMode>(eCommand::ViewMode, 0);
        view.m_TargetName = "flag";
        view.m_View = true;
        view.m_CRCKey = 6;
        // Keeps the play running past its first frame, so that the cancel below meets it midway.
        Add<CActScriptKeyWait>(eCommand::Wait, 1);
        PlaceChara({c.charaX, 0, 0});
        RoomActionScriptPlay play;
        Start(play);
        ASSERT_TRUE(Frame(play));
        EXPECT_TRUE(IsNear(lid->LocalPosition(), {c.x, 0.7f, 0.3f})) << "the depth stays";
        // Angles read back between 0 and 360, so -30 is expected as 330.
        EXPECT_NEAR(lid->LocalEulerAngles().z, c.angle < 0 ? 360 + c.angle : c.angle, 0.01f);
        EXPECT_TRUE(flag->IsActiveSelf());
        // Moved away by hand, so that being put back can be told from never having moved.
        chara->GetNode()->SetPosition({4, 4, 0});
        play.CancelPlay();
        EXPECT_TRUE(IsNear(lid->LocalPosition(), {0.1f, 0.2f, 0.3f}));
        EXPECT_FALSE(flag->IsActiveSelf()) << "a part the script showed is hidden again";
        EXPECT_TRUE(IsNear(chara->GetNode()->Position(), {c.charaX, 0, 0})) << "the character is back";
        EXPECT_TRUE(chara->reflectMoveFlg());
        play.ReleasePlay();
    }
}

TEST_F(ScriptPlay, APartFollowsTheHandItIsBoundToUntilItsLinkIsCutNowOrOverATime) {
    const Handle<Node> near = Node::Create("hand_R", chara->GetNode());
    near->SetLocalPosition({0.2f, 0.5f, 0});
    const Handle<Node> far = Node::Create("hand_L", chara->GetNode());
    far->SetLocalPosition({-0.2f, 0.5f, 0});
    const Handle<Node> cup = Node::Create("cup", piece->GetNode());
    cup->SetLocalPosition({0, 0.3f, 0});
    // A world position. The piece does not move, so the cup has to come back to this same spot in
    // both passes.
    const Vector3 rest = cup->Position();
    // The bind and the cut carry the same key, which ties the cut to its link.
    constexpr uint32_t LINK = 9;
    for (const float cutTime : {0.0f, 0.3f}) {
        script->m_Table.clear();
        auto& bind = Add<CActScriptKeyBind>(eCommand::Bind, 0);
        bind.m_BindHrcName = "hand_";
        // The side is added to m_BindHrcName: "hand_" with R names hand_R, and a character facing
        // right swaps it for hand_L.
        bind.m_Attach = CActScriptKeyBind::eNameAttach::R;
        bind.m_TargetName = "cup";
        bind.m_CalcType = CActScriptKeyBind::eCalc::Non;
        bind.m_CRCKey = LINK;
        auto& cut = Add<CActScriptKeyLinkCut>(eCommand::NonBind, 0.5f);
        cut.m_CRCKey = LINK;
        cut.m_LinkTime = cutTime;
        Add<CActScriptKeyWait>(eCommand::Wait, 2);
        chara->SetDir(eDir::R);
        RoomActionScriptPlay play;
        Start(play);
        ASSERT_TRUE(Frame(play));
        // A character facing right holds it in the hand of the other side.
        EXPECT_TRUE(IsNear(cup->Position(), far->Position() + Vector3(0, 0, -0.1f))) << cutTime;
        EXPECT_EQ(play.LinkObjects()[0].m_AccessID, LINK);
        // The character is still here when the second pass starts. The checks measure from the
        // hand, so that does not matter.
        chara->GetNode()->SetPosition({0.5f, 0.5f, 0});
        Frame(play);
        EXPECT_TRUE(IsNear(cup->Position(), far->Position() + Vector3(0, 0, -0.1f))) << "it follows the hand";
        const Vector3 held = cup->Position();
        while (play.PlayTime() < 0.5f) {
            ASSERT_TRUE(Frame(play));
        }
        ASSERT_TRUE(Frame(play)); // the cut's frame
        EXPECT_EQ(play.LinkObjects()[0].m_AccessID, 0u) << "the link's record is gone";
        if (cutTime > 0) {
            // Only the first frame of the return has run, so the cup has left the hand's place a
            // little but is not yet home.
            EXPECT_FALSE(IsNear(cup->Position(), rest, 0.01f)) << "it is still on its way back";
            EXPECT_TRUE(IsNear(cup->Position(), held, 0.2f));
            // These frames have to cover what is left of the 0.3 s return, since the cup must be
            // at rest right after them.
            for (int frame = 0; frame < 12; ++frame) {
                Frame(play);
            }
        }
        EXPECT_TRUE(IsNear(cup->Position(), rest)) << "back where it was, after " << cutTime << " s";
        EXPECT_FALSE(parts.GetAction<RoomPartsBind>());
        play.ReleasePlay();
    }
}

TEST_F(ScriptPlay, APartAnimatedOnAOneCellPieceMirrorsBySideAndFacingAndALargerPieceNever) {
    const Handle<Node> arm = Node::Create("arm", piece->GetNode());
    struct Case {
        float charaX;
        eDir facing;
        int sizeX;
        float sign;
    };
    // On a one-cell piece side and facing work together: right with L and left with R give +,
    // right with R and left with L give -. The same two minus cases on two cells give +.
    for (const Case& c : {Case{2, eDir::L, 1, 1}, Case{2, eDir::R, 1, -1}, Case{0, eDir::L, 1, -1},
                          Case{0, eDir::R, 1, 1}, Case{2, eDir::R, 2, 1}, Case{0, eDir::L, 2, 1}}) {
        script->m_Table.clear();
        auto& move = Add<CActScriptKeyPosAnime>(eCommand::PosAnime, 0);
        move.m_TargetName = "arm";
        move.m_Pos = {0.1f, 0.2f, 0.3f};
        move.m_Frame = 0.1f;
        auto& turn = Add<CActScriptKeyRotAnime>(eCommand::RotAnime, 0);
        turn.m_TargetName = "arm";
        turn.m_Rot = 40;
        turn.m_Frame = 0.1f;
        Add<CActScriptKeyWait>(eCommand::Wait, 0.5f);
        // The arm is used again in each pass, so the pose the last one left is cleared first.
        arm->SetLocalPosition({});
        arm->SetLocalRotation({});
        piece->SetDir(c.facing);
        piece->BlockData()->SetSizeX(c.sizeX);
        PlaceChara({c.charaX, 0, 0});
        RoomActionScriptPlay play;
        Start(play);
        for (int frame = 0; frame < 6; ++frame) {
            Frame(play);
        }
        const std::string what = Format("x {0}, facing {1}, {2} cells", c.charaX, ToInt(c.facing), c.sizeX);
        // The whole offset changes sign, y and z included, to (-0.1, -0.2, -0.3). This differs
        // from BaseTrs, which turns only x. The angle of -40 reads back as 320.
        EXPECT_TRUE(IsNear(arm->LocalPosition(), Vector3(0.1f, 0.2f, 0.3f) * c.sign)) << what;
        EXPECT_NEAR(arm->LocalEulerAngles().z, c.sign > 0 ? 40 : 320, 0.01f) << what;
        play.ReleasePlay();
    }
}

TEST_F(ScriptPlay, ATimeChangeToAnEarlierTimeKeepsItsPlaceInTheTable) {
    std::vector<std::pair<int, float>> fired;
    Event(0, 1);
    Add<CActScriptKeyFrameChg>(eCommand::FrameChange, 0.3f).m_Frame = 0.1f;
    Event(0.5f, 2);
    RoomActionScriptPlay play;
    int frame = 0;
    Start(play, [&](const CActScriptKeyProgramEvent& key) {
        // Time is counted in frames, since the play time itself is set back and would read about
        // 0.5 s for the last key.
        fired.emplace_back(key.m_EventID, float(frame) * FRAME_SECONDS);
        return true;
    });
    for (frame = 0; frame < 60 && Frame(play); ++frame) {
    }
    ASSERT_EQ(fired.size(), 2u) << "the first key does not come again";
    // Back to 0.1 s at 0.3 s: the last key at 0.5 s comes 0.4 s later.
    EXPECT_NEAR(fired[1].second, 0.7f, 1.5f * FRAME_SECONDS);
}

TEST_F(ScriptPlay, WithoutAScriptOrWithAClipGroupNoTableNamesThePlayEndsAtOnce) {
    RoomActionScriptPlay play;
    RoomEventParameter param;
    param.m_Table = {SCRIPT + 1};
    play.SetUpPlayScene(*piece, *chara, param, {}, parts);
    EXPECT_FALSE(play.PlayScene(*chara));

    bool fired = false;
    // Due at once and placed before the unknown clip group. That it does not fire shows that the
    // whole script is turned down, not just the key that names the group.
    Event(0, 1);
    Add<CActScriptKeyPlayAnim>(eCommand::AnimePlay, 0).m_Category = 12345;
    RoomActionScriptPlay unknown;
    Start(unknown, [&](const CActScriptKeyProgramEvent&) { return fired = true; });
    EXPECT_FALSE(unknown.ActionScript());
    EXPECT_FALSE(Frame(unknown));
    EXPECT_FALSE(fired);
}

TEST(FurnitureAction, EachKindOfUseMakesItsAction) {
    struct Case {
        eRoomObjectEventType type;
        // A type_info cannot be copied. The reference is enough, as the object typeid yields lives
        // until the program ends.
        const std::type_info& made;
    };
    // None and the number 12 both fall back to CharaActionPlayAnime, so a type without an action
    // of its own still gets one and not null.
    for (const Case& c : {Case{eRoomObjectEventType::Sit, typeid(CharaActionSit)},
                          Case{eRoomObjectEventType::Sleep, typeid(CharaActionSleep)},
                          Case{eRoomObjectEventType::SitBook, typeid(CharaActionSitBook)},
                          Case{eRoomObjectEventType::PlayAnime2, typeid(CharaActionSitStraight)},
                          Case{eRoomObjectEventType::PlayAnime, typeid(CharaActionPlayAnime)},
                          Case{eRoomObjectEventType::None, typeid(CharaActionPlayAnime)},
                          Case{eRoomObjectEventType(12), typeid(CharaActionPlayAnime)}}) {
        const auto action = RoomActionCreate::CreateEventAction(c.type);
        ASSERT_TRUE(action);
        const ICharaRoomAction& made = *action;
        // typeid looks through the interface to the class really made and compares it exactly, so
        // a CharaActionSitStraight does not pass for the CharaActionSit it derives from.
        EXPECT_EQ(typeid(made), c.made) << ToInt(c.type);
    }
}

TEST_F(ScriptPlay, ABenchSeatsWithoutTheChairsLift) {
    for (const bool bench : {false, true}) {
        script->m_Table.clear();
        auto& in = Event(0, RoomProgramEvent::GO_TO);
        in.m_EvtTime = 1;
        // Keeps the script going through the 40 frames, in each of which the update has to return
        // true.
        Add<CActScriptKeyWait>(eCommand::Wait, 2);
        PlaceChara({0, 0, 0});
        std::unique_ptr<CharaActionSit> action =
            bench ? std::make_unique<CharaActionSitStraight>() : std::make_unique<CharaActionSit>();
        RoomEventParameter param;
        param.m_Table = {SCRIPT};
        action->RequestObjEventMode(*piece, *chara, param);
        // Both kinds end at y = 0, so only the highest point on the way tells them apart.
        float highest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            Time::Advance(FRAME_SECONDS);
            ASSERT_TRUE(action->UpdateObjEventMode(*chara));
            highest = std::max(highest, chara->GetNode()->Position().y);
        }
        EXPECT_TRUE(IsNear(chara->GetNode()->Position(), {1, 0, 0}, 0.05f)) << "on the seat";
        if (bench) {
            EXPECT_NEAR(highest, 0, 0.001f);
        } else {
            // A lift of 0.2 gives 0.2 * 0.75 = 0.15.
            EXPECT_NEAR(highest, 0.15f, 0.01f) << "three quarters of the lift, at the middle of the curve";
        }
        EXPECT_TRUE(action->EventCancel(*chara, false));
        action->Release();
    }
}

class SleepAction : public ScriptPlay {
protected:
    // The base constructor has run by now, so the builder that the bed links to is already there.
    SleepAction() {
        bed = Node::Create("Bed")->AddComponent<CountingBed>();
        bed->BlockData()->SetPos(10, 10);
        bed->LinkObjectHandle(builder);
        bed->MakeAvailable();
    }

    // The first number says how the sleep begins; the script tests put a script's key in that
    // place. The action comes back already requested, so with SLEEP_WALK_IN the bed is locked and
    // linked before any update.
    std::unique_ptr<CharaActionSleep> Sleep(int number) {
        auto action = std::make_unique<CharaActionSleep>();
        RoomEventParameter param;
        param.m_Table = {number, 0, 0, 0};
        action->RequestObjEventMode(*bed, *chara, param);
        return action;
    }

    Handle<CountingBed> bed;
};

TEST_F(SleepAction, TheSleeperLiesBesideTheBedBySide) {
    for (const eDir dir : {eDir::R, eDir::L}) {
        bed->SetDir(dir);
        const auto action = Sleep(CharaActionSleep::SLEEP_WALK_IN);
        // With the bed at (10,10), R gives (10 + 2, 10 - 1) and L gives (10 - 1, 10 + 2): the two
        // steps change places, and the sleeper faces against the bed's direction.
        EXPECT_EQ(chara->BlockData()->Pos(), dir == eDir::R ? Vector2(12, 9) : Vector2(9, 12));
        EXPECT_EQ(chara->GetDir(), dir == eDir::R ? eDir::L : eDir::R);
        action->Release();
    }
}

TEST_F(SleepAction, AResidentFoundAsleepLiesInBedAtOnceAndGetsUpOnlyWhenWoken) {
    const auto action = Sleep(CharaActionSleep::SLEEP_IN_BED);
    // The shadow is gone from the request on, before the first update, and is back at 1 once the
    // sleeper is up.
    EXPECT_EQ(chara->m_ShadowScale, 0);
    Time::Advance(FRAME_SECONDS);
    ASSERT_TRUE(action->UpdateObjEventMode(*chara));
    EXPECT_EQ(action->Step(), CharaActionSleep::eSleepStep::Sleep);
    for (int frame = 0; frame < 60; ++frame) {
        Time::Advance(FRAME_SECONDS);
        action->UpdateObjEventMode(*chara);
    }
    EXPECT_EQ(action->Step(), CharaActionSleep::eSleepStep::Sleep) << "no nap: it sleeps on";
    EXPECT_FALSE(action->EventCancel(*chara, true)) << "a sleep is not cut short while its bed stands";
    // This is what lets the updates run on to End; the bound of 200 stops the loop if they do not
    // get there.
    chara->SetWakeUpAction(true);
    int frames = 0;
    while (action->UpdateObjEventMode(*chara) && frames++ < 200) {
        Time::Advance(FRAME_SECONDS);
    }
    EXPECT_EQ(action->Step(), CharaActionSleep::eSleepStep::End);
    EXPECT_EQ(bed->m_Locks, 0);
    EXPECT_EQ(bed->m_Links, 0);
    EXPECT_EQ(chara->m_ShadowScale, 1);
    // The bed was given back when the action reached End, so a release that did it again would
    // leave m_Locks at -1.
    action->Release();
    EXPECT_EQ(bed->m_Locks, 0) << "given back once";
}

TEST_F(SleepAction, AReleaseAfterARefusedCancelLetsGoOfTheBed) {
    const auto action = Sleep(CharaActionSleep::SLEEP_WALK_IN);
    ASSERT_EQ(bed->m_Locks, 1);
    ASSERT_EQ(bed->m_Links, 1);
    EXPECT_FALSE(action->EventCancel(*chara, true));
    // No update has run, so the sleep never reached End. The refused cancel left the lock and the
    // link in place, and giving them back falls to the release.
    action->Release();
    EXPECT_EQ(bed->m_Locks, 0);
    EXPECT_EQ(bed->m_Links, 0);
}

/// A piece that plays its script at itself, watched through the bed's counts.
using PieceAction = SleepAction;

TEST_F(PieceAction, AnActionAtAPieceLinksByItsScriptsSideAndLetsGoWhenItEnds) {
    // Side 0 raises m_Links, 1 raises m_HeldBy and 2 neither, so the sum of the two below is 1, 1
    // and 0.
    for (const int side : {0, 1, 2}) {
        script->m_Table.clear();
        script->m_LinkDir = side;
        Add<CActScriptKeyWait>(eCommand::Wait, 0.2f);
        // Turned away first, so that facing R afterwards has to come from the request.
        chara->SetDir(eDir::L);
        bed->m_Sends = 0;
        CharaActionPlayAnime action;
        RoomEventParameter param;
        param.m_Table = {SCRIPT};
        action.RequestObjEventMode(*bed, *chara, param);
        EXPECT_EQ(chara->GetDir(), eDir::R) << "it faces the piece";
        EXPECT_EQ(bed->m_Links, side == 0 ? 1 : 0) << "the piece links the character, side " << side;
        EXPECT_EQ(bed->m_HeldBy, side == 1 ? 1 : 0) << "the character links the piece, side " << side;
        EXPECT_EQ(bed->m_Sends, 1) << "each is told of the other, side " << side;
        EXPECT_TRUE(action.EventCancel(*chara, false)) << "an unforced cancel changes nothing";
        EXPECT_EQ(bed->m_Links + bed->m_HeldBy, side < 2 ? 1 : 0);
        int frames = 0;
        // The time moves on before each update, the first included. The bound of 100 ends the loop
        // if the action does not end by itself.
        for (Time::Advance(FRAME_SECONDS); action.UpdateObjEventMode(*chara) && frames < 100; ++frames) {
            Time::Advance(FRAME_SECONDS);
        }
        // Checked before Release, so the links have to be gone through the action's own end.
        EXPECT_EQ(bed->m_Links, 0) << side;
        EXPECT_EQ(bed->m_HeldBy, 0) << side;
        action.Release();
    }
}

} // namespace
