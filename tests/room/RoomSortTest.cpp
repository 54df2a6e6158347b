/*
 * Tests how a room's floor orders its pieces from front to back and keeps that order while they
 * move, come, go and link. A test attaches pieces through the fixture, sorts, and reads the order
 * back from the floor's list. A key from the piece's place comes first, then a compare key given
 * at attachment breaks ties, and last the pieces whose boxes overlap are exchanged where the keys
 * put them wrong. A plain reference sort gives the expected order from the list as it stands, so
 * it has to run before the floor's own sort.
 */
#include "room/TestPiece.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/sort/RoomIso.h"
#include "support/WorldTest.h"

namespace {

class RoomSort : public testing::Test {
protected:
    RoomSort() {
        RoomFloorCateory layout;
        layout.m_SizeX = layout.m_SizeY = 8;
        layout.m_SizeZ = 3;
        floor = IRoomFloorManager::CreateFloorManager(layout);
        floor->CreateObject(Node::Create("Builder"), true);
    }

    // compkey is the base from which a free compare key is searched, because the last argument is
    // false. With true the number given becomes the key as it is, such as 1003.
    Handle<TestPiece> Add(float x, float y, int sx, int sy, int compkey = 0) {
        const auto piece = TestPiece::Make(x, y, sx, sy);
        floor->AttachSortObject(piece, compkey, false);
        return piece;
    }

    /// The pieces from front to back.
    std::vector<IRoomObjectControll*> Order() {
        std::vector<IRoomObjectControll*> order;
        for (int i = 0; i < floor->GetObjectListNum(); ++i) {
            order.push_back(floor->GetObject(i).Get());
        }
        return order;
    }

    std::unique_ptr<IRoomFloorManager> floor;
};

TEST_F(RoomSort, CompareKeysAreHandedOutFromTheBaseAndBreakTies) {
    // Both stand on the diagonal x + y = 3, so their place keys are equal and the compare key
    // alone decides.
    const auto a = Add(1, 2, 1, 1);
    const auto b = Add(2, 1, 1, 1);
    // The new entry's own 0 is taken, so the first key is 1.
    EXPECT_EQ(floor->GetSortEntry(0)->m_CompKey, 1);
    EXPECT_EQ(floor->GetSortEntry(1)->m_CompKey, 2);
    const auto chara = TestPiece::Make(5, 5, 1, 1);
    floor->AttachSortObject(chara, 1003, true);
    EXPECT_EQ(floor->GetSortEntry(2)->m_CompKey, 1003);

    floor->DetachObject(chara.Get());
    // Exchanges the whole entries, compare keys included, so the list reads b, a while a still
    // holds key 1 and has to be brought back to the front.
    std::swap(*const_cast<IRoomFloorManager::RoomSortObject*>(floor->GetSortEntry(0)),
              *const_cast<IRoomFloorManager::RoomSortObject*>(floor->GetSortEntry(1)));
    floor->ListSort();
    EXPECT_EQ(Order(), (std::vector<IRoomObjectControll*>{a.Get(), b.Get()}));
}

TEST_F(RoomSort, AllHundredKeysTakenGivesNone) {
    for (int i = 0; i < 100; ++i) {
        Add(0, 0, 1, 1, 10000);
    }
    // A base covers a hundred keys, 10000 to 10099 here. Moving the base up by one brings the free
    // 10100 into range, while base 10000 has none left and gives -1.
    EXPECT_EQ(floor->GetSortEntry(99)->m_CompKey, 10099);
    EXPECT_EQ(floor->AssignCompKeyIndex(10001), 10100);
    EXPECT_EQ(floor->AssignCompKeyIndex(10000), -1);
    EXPECT_EQ(floor->GetMaxList(), 100);
}

TEST_F(RoomSort, ALongPieceBehindASmallOneIsPutBehindItThoughItsKeyIsSmaller) {
    const auto longOne = Add(2, 0, 1, 4);
    const auto small = Add(0, 3, 1, 1);
    // The key is (x + y) / √2: 2 / √2 is 1.41 and 3 / √2 is 2.12. By key alone the long piece
    // would be in front, yet both reach the row at y 3, where the small one at x 0 stands before
    // the one at x 2.
    EXPECT_NEAR(RoomIso::CalcBlockKey(*longOne->BlockData()), 1.41f, 0.01f);
    EXPECT_NEAR(RoomIso::CalcBlockKey(*small->BlockData()), 2.12f, 0.01f);
    floor->ListSort();
    EXPECT_EQ(Order(), (std::vector<IRoomObjectControll*>{small.Get(), longOne.Get()}));
}

TEST_F(RoomSort, PiecesOnTheSameCellsNeverTradePlaces) {
    const auto a = Add(3, 3, 2, 1);
    const auto b = Add(3, 3, 2, 1);
    for (int i = 0; i < 3; ++i) {
        floor->ListSort();
        EXPECT_EQ(Order(), (std::vector<IRoomObjectControll*>{a.Get(), b.Get()}));
    }
}

TEST_F(RoomSort, PiecesPastTheHundredKeysOnOneDiagonalComeOutAsTheExchangesLeaveThem) {
    // The hundred compare keys are taken by pieces further back; the three after them share key -1 and a diagonal, and
    // the exchanges that bring each to the front leave them last attached first.
    std::vector<Handle<TestPiece>> behind;
    for (int i = 0; i < 100; ++i) {
        behind.push_back(Add(7, 7, 1, 1));
    }
    const auto a = Add(0, 6, 1, 1);
    const auto b = Add(3, 3, 1, 1);
    const auto c = Add(6, 0, 1, 1);
    ASSERT_EQ(floor->GetSortEntry(102)->m_CompKey, -1);
    for (int frame = 0; frame < 2; ++frame) {
        floor->ListSort();
        const auto order = Order();
        EXPECT_EQ(std::vector(order.begin(), order.begin() + 3),
                  (std::vector<IRoomObjectControll*>{c.Get(), b.Get(), a.Get()}))
            << frame;
    }
}

TEST_F(RoomSort, ARoomFullOfPiecesSortsIntoASettledOrder) {
    // A furnished room: every pass must end and give the same order again.
    std::vector<Handle<TestPiece>> pieces;
    for (int i = 0; i < 40; ++i) {
        pieces.push_back(Add(float(i % 7), float((i * 3) % 8), 1 + i % 2, 1 + i % 3));
    }
    floor->ListSort();
    const auto once = Order();
    floor->ListSort();
    EXPECT_EQ(Order(), once);
}

TEST_F(RoomSort, OrdersAndDepthsRunFromTheBackAndLinkedPiecesAreLeftToWhatHoldsThem) {
    const auto front = Add(0, 0, 1, 1);
    const auto back = Add(5, 5, 1, 1);
    const auto held = Add(2, 2, 1, 1);
    held->BlockData()->SetAttachObject(true);
    held->BlockData()->ActivateLinkObject(true);
    // Orders are handed out from -4000 in steps of 10, starting at the back. The held piece sorts
    // last with key 10000 and its slot uses up -3990, so back gets -3980 and front -3970; z goes
    // down by 3 a slot in the same way, 397 and then 394.
    floor->BuildSortingOrder(1, -4000);

    EXPECT_EQ(floor->GetSortEntry(2)->m_Key, 10000);
    EXPECT_EQ(floor->GetObject(2).Get(), held.Get());
    // From the back: the held piece's slot still takes a step.
    EXPECT_EQ(held->baseSortingOrder(), 0);
    EXPECT_EQ(back->baseSortingOrder(), -3980);
    EXPECT_EQ(back->m_LinkedOrder, -3980);
    EXPECT_EQ(front->baseSortingOrder(), -3970);
    EXPECT_FLOAT_EQ(back->GetNode()->LocalPosition().z, 397);
    EXPECT_FLOAT_EQ(front->GetNode()->LocalPosition().z, 394);
}

TEST_F(RoomSort, TheListGrowsByTenAndADetachKeepsTheOrder) {
    std::vector<Handle<TestPiece>> pieces;
    for (int i = 0; i < 11; ++i) {
        pieces.push_back(Add(float(i), 0, 1, 1));
    }
    EXPECT_EQ(floor->GetMaxList(), 20);
    EXPECT_EQ(pieces[0]->m_Tint, Color::White());

    const auto stranger = TestPiece::Make(0, 0, 1, 1);
    floor->DetachObject(stranger.Get());
    EXPECT_EQ(floor->GetObjectListNum(), 11);
    // Taking out index 4 moves the later ones down by one, so pieces 5 and 10 end at 4 and 9, and
    // slot 10 reads as an empty handle.
    floor->DetachObject(pieces[4].Get());
    EXPECT_EQ(floor->GetObjectListNum(), 10);
    EXPECT_EQ(floor->GetObject(4).Get(), pieces[5].Get());
    EXPECT_EQ(floor->GetObject(9).Get(), pieces[10].Get());
    EXPECT_FALSE(floor->GetObject(10));

    pieces[7]->m_Free = pieces[9]->m_Free = true;
    EXPECT_EQ(floor->GetFreeNum(), 2);
    EXPECT_EQ(floor->GetFreeObject(nullptr, -1).Get(), pieces[7].Get());
    EXPECT_FALSE(floor->GetFreeObject(nullptr, 0));
}

/// The order the full sort gives the entries in the order found: every pair by key, then the overlapping ones put
/// right, as the floor sorted before it kept its order. What a kept or faster sort must give.
std::vector<IRoomObjectControll*> SortedInFull(const IRoomFloorManager& floor) {
    struct Entry {
        IRoomObjectControll* object;
        const RoomBlockData* block;
        float key;
        int compKey;
    };
    std::vector<Entry> e;
    for (int i = 0; i < floor.GetObjectListNum(); ++i) {
        const auto& entry = *floor.GetSortEntry(i);
        e.push_back(
            {entry.m_Object.Get(), entry.m_Block.Get(), RoomIso::CalcBlockKey(*entry.m_Block), entry.m_CompKey});
    }
    const int n = int(e.size());
    for (int j = 0; j < n; ++j) {
        // Entries equal in both keys come out where the swaps happen to leave them, and the floor
        // has to give that same order. A std::stable_sort here would change the expected result
        // for such ties.
        for (int k = n - 1; k > j; --k) {
            if (e[j].key > e[k].key || (e[j].key == e[k].key && e[j].compKey > e[k].compKey)) {
                std::swap(e[j], e[k]);
            }
        }
    }
    // Settles one place after another. An exchange brings a new piece to place i, which has to be
    // compared with the rest again, so i stays and c counts the repeats. The count ends them even
    // where pieces lie in front of each other in a ring: with n = 5 and i = 1, c stops at 3 and
    // the next place is taken.
    for (int i = 0, c = 0; i < n;) {
        bool exchanged = false;
        // A linked piece keeps its place in this pass: at i the loop does not start for it, and
        // further back it is skipped.
        for (int k = n - 1; k > i && !e[i].block->IsLinkObject(); --k) {
            if (e[k].block->IsLinkObject()) {
                continue;
            }
            const int cross =
                RoomIso::GetIsoBoxCross(RoomIso::CreateIsoBounds(*e[i].block), RoomIso::CreateIsoBounds(*e[k].block));
            if (cross != 0 && RoomIso::GetFrontBlockCross(*e[i].block, *e[k].block, cross) == e[k].block) {
                std::swap(e[i], e[k]);
                exchanged = true;
                break;
            }
        }
        if (exchanged && i + c + 1 < n) {
            ++c;
        } else {
            c = 0;
            ++i;
        }
    }
    std::vector<IRoomObjectControll*> order;
    for (const auto& entry : e) {
        order.push_back(entry.object);
    }
    return order;
}

TEST_F(RoomSort, EveryFrameGivesTheFullSortsOrderAsPiecesMovePastEachOtherComeGoAndLink) {
    // A furnished room, two walkers crossing it and each other's paths a tenth of a cell a frame, and pieces that
    // tie on key and compare key (past the hundred keys of their base).
    std::vector<Handle<TestPiece>> pieces;
    for (int i = 0; i < 24; ++i) {
        pieces.push_back(Add(float(i % 6), float((i * 5) % 8), 1 + i % 2, 1 + (i / 2) % 2, 500));
    }
    // Uses up the keys 9000 to 9099, so the two pieces attached next both get -1 and can tie
    // completely.
    for (int i = 0; i < 100; ++i) {
        Add(7, 7, 1, 1, 9000);
    }
    const auto tiedA = Add(2, 4, 1, 1, 9000);
    const auto tiedB = Add(5, 2, 1, 1, 9000);
    const auto east = TestPiece::Make(0, 3, 1, 1);
    const auto north = TestPiece::Make(4, 0, 1, 1);
    floor->AttachSortObject(east, 1001, true);
    floor->AttachSortObject(north, 1002, true);
    Handle<TestPiece> visitor;
    for (int frame = 0; frame < 90; ++frame) {
        // The paths cross at (4, 3), where north arrives at frame 30 and east at frame 40. At
        // frame 70 both jump from 6.9 back to 0, which tries a large move as well as the small
        // ones.
        east->BlockData()->SetPos(0.1f * float(frame % 70), 3);
        north->BlockData()->SetPos(4, 0.1f * float(frame % 70));
        if (frame == 20) {
            tiedA->BlockData()->SetPos(5, 2); // onto the other's cell: the two tie on both keys
        }
        if (frame == 30) {
            pieces[3]->BlockData()->SetSize({3, 1});
        }
        if (frame == 40) {
            pieces[5]->BlockData()->SetAttachObject(true);
            pieces[5]->BlockData()->ActivateLinkObject(true);
        }
        if (frame == 50) {
            visitor = Add(3, 3, 2, 2, 500);
        }
        if (frame == 60) {
            floor->DetachObject(pieces[8].Get());
            floor->DetachObject(visitor.Get());
        }
        // Taken before ListSort, since the result for ties depends on the order the list is in at
        // the start.
        const auto expected = SortedInFull(*floor);
        floor->ListSort();
        ASSERT_EQ(Order(), expected) << "frame " << frame;
    }
}

TEST_F(RoomSort, AStillRoomIsSortedOnceAndAMoveInTheLastPlaceSortsItAgain) {
    std::vector<Handle<TestPiece>> pieces;
    for (int i = 0; i < 40; ++i) {
        pieces.push_back(Add(float(i % 7), float((i * 3) % 8), 1 + i % 2, 1 + i % 3));
    }
    // A first sort may leave an order that a second puts right; from then on it stands.
    floor->ListSort();
    floor->ListSort();
    const int settled = floor->SortsRun();
    for (int frame = 0; frame < 10; ++frame) {
        floor->ListSort();
    }
    EXPECT_EQ(floor->SortsRun(), settled);

    const auto& moved = *pieces[6]->BlockData();
    // std::nextafter gives the next float above the present x, the smallest move there is, so a
    // comparison with a tolerance would miss it and skip the sort.
    pieces[6]->BlockData()->SetPos(std::nextafter(moved.PosSpaceX(), 9.0f), moved.PosSpaceY());
    const auto expected = SortedInFull(*floor);
    floor->ListSort();
    EXPECT_EQ(floor->SortsRun(), settled + 1);
    EXPECT_EQ(Order(), expected);
}

TEST(RoomIsoSpace, BoundsAndCrossings) {
    const RoomBlockData block(1, 2, 2, 3);
    const auto box = RoomIso::CreateIsoBounds(block);
    // The far x and y lie one past the position plus the size: 1 + 2 + 1 = 4 and 2 + 3 + 1 = 6.
    // The h edges take the size alone, scaled by √3 / 2.
    EXPECT_EQ(box.xmin, 1);
    EXPECT_EQ(box.xmax, 4);
    EXPECT_EQ(box.ymin, 2);
    EXPECT_EQ(box.ymax, 6);
    EXPECT_NEAR(box.hmin, (1 - 2 - 3) * 0.8660254f, 1e-5f);
    EXPECT_NEAR(box.hmax, (1 + 2 - 2) * 0.8660254f, 1e-5f);

    RoomIso::IsoBounds a;
    a.Set(0, 1, 0, 1, 0, 1);
    RoomIso::IsoBounds b;
    b.Set(1, 2, 5, 6, -3, 0);
    // Edges that touch count as crossing: x meets at 1 and h at 0, while y, 0 to 1 against 5 to 6,
    // stays apart.
    EXPECT_EQ(RoomIso::GetIsoBoxCross(a, b), RoomIso::CROSS_X | RoomIso::CROSS_H);
    const RoomBlockData left(0, 0, 1, 1);
    const RoomBlockData right(1, 0, 1, 1);
    EXPECT_EQ(RoomIso::GetFrontBlockCross(left, right, RoomIso::CROSS_X | RoomIso::CROSS_H), &left);
    EXPECT_EQ(RoomIso::GetFrontBlockCross(left, right, RoomIso::CROSS_X), nullptr);
}

} // namespace
