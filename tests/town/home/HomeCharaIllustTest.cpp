/*
 * Checks how the home screen goes through the player's favourite characters, by call or by swipe,
 * and when she speaks. Two picture slots take turns, one fading in as the next character, and
 * IsDisplay tells when the pictures stand still. The tests must wait for that before asking for
 * another, because a swipe during a fade is ignored. SetFavourites has to run before Setup, which
 * picks the first character from the stored list.
 */
#include "town/home/HomeCharaIllust.h"

#include "data/player/UserFavoriteMemberData.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Belongings.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "support/WorldTest.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/anim/TweenAnimParts.h"
#include "ui/widgets/pictures/CharaPictures.h"

namespace {

/// The favourite character with two picture slots and a bubble, as the home screen holds her.
struct Illust {
    Illust() {
        const Handle<Node> root = Node::Create("Chara");
        root->MakeRect();
        std::vector<Handle<CharaIllust>> pictures;
        std::vector<Handle<AnimUIPlayer>> anims;
        // Picture and animation of a slot are added in the same pass, so the same index in both
        // lists means the same slot.
        for (const char* name : {"Slot0", "Slot1"}) {
            const Handle<Node> slot = Node::Create(name, root);
            slot->MakeRect();
            slot->AddComponent<CanvasGroup>();
            // The fade of 0.3 seconds lasts several frames, which lets a test catch the pictures
            // while they are still moving.
            Field<float>(*slot->AddComponent<AlphaAnimUI>(), "m_AnimDuration") = 0.3f;
            anims.push_back(slot->AddComponent<AnimUIPlayer>());
            slot->AddComponent<Image>();
            pictures.push_back(slot->AddComponent<CharaIllust>());
        }
        const Handle<Node> talk = Node::Create("Talk", root);
        talk->MakeRect();
        bubble = talk->AddComponent<AnimUIPlayer>();
        line = Node::Create("Label", talk)->AddComponent<Text>();
        chara = root->AddComponent<HomeCharaIllust>();
        // The fields are filled by name after the component is added and before Setup is called,
        // in place of a loaded layout.
        Field<std::vector<Handle<CharaIllust>>>(*chara, "m_CharaIllusts") = pictures;
        Field<std::vector<Handle<AnimUIPlayer>>>(*chara, "m_IllustAnims") = anims;
        Field<Handle<AnimUIPlayer>>(*chara, "m_TalkWindow") = bubble;
        Field<Handle<Text>>(*chara, "m_TalkTextObj") = line;
    }

    /// The next favourite, once the pictures stand still.
    int Next() {
        // Waiting first makes sure the request is not made during a fade, and waiting again lets
        // the new picture settle. EXPECT is used because the ASSERT macros cannot return from a
        // function that has a result.
        EXPECT_TRUE(RunUntil([&] { return chara->IsDisplay(); }));
        chara->NextChara();
        EXPECT_TRUE(RunUntil([&] { return chara->IsDisplay(); }));
        return chara->CharaID();
    }

    void Swipe(float dx) {
        // The distance is measured from the press at x = 400, so a positive dx is a swipe to the
        // right. Begin, drag and end all come within one frame.
        PointerEventData event{.position = {400 + dx, 300}, .pressPosition = {400, 300}, .dragging = true};
        IDragHandler& drag = *chara;
        drag.OnBeginDrag(event);
        drag.OnDrag(event);
        drag.OnEndDrag(event);
    }

    Handle<HomeCharaIllust> chara;
    Handle<AnimUIPlayer> bubble;
    Handle<Text> line;
};

/// Favourites [a card no longer owned, 12, empty, 40].
void SetFavourites() {
    GiveChara(12, 10100);
    GiveChara(40, 10500);
    GiveChara(55, 10200);
    UserFavoriteMemberData& favourites = *UserDataManager::Current().UserFavoriteData();
    favourites.DataClear();
    // Card 55 takes place 0 while it is still owned and is removed only at the end, leaving a
    // favourite that points at no card. Place 2 is never set.
    favourites.SetDataFromManagedID(0, 55);
    favourites.SetDataFromManagedID(1, 12);
    favourites.SetDataFromManagedID(3, 40);
    std::erase_if(UserDataManager::Current().UserCharaDatas(), [](const auto& chara) { return chara->MngID() == 55; });
}

TEST(HomeCharaIllust, TheFavouritesComeInTurnPassingEmptyPlacesAndCardsNoLongerOwned) {
    StartGameRoot();
    SetFavourites();
    Illust illust;
    illust.chara->Setup();
    // Place 0 is passed over for card 12 in place 1. The next call passes the empty place 2 and
    // reaches card 40.
    EXPECT_EQ(illust.chara->CharaID(), 10100);
    EXPECT_EQ(illust.Next(), 10500);
    EXPECT_EQ(illust.Next(), 10100) << "after the last the list starts again";
    // Setup and two changes make three pictures, in slots 0, 1 and 0 again.
    EXPECT_EQ(illust.chara->CurrentIdx(), 0) << "the slots take turns";
    // The first favourite is the first one still owned, so place 0 is passed over here too.
    illust.chara->DisplayFirstChara();
    EXPECT_TRUE(RunUntil([&] { return illust.chara->IsDisplay(); }));
    EXPECT_EQ(illust.chara->CharaID(), 10100);
}

TEST(HomeCharaIllust, OnlyASwipeToTheRightOnStillPicturesBringsTheNext) {
    StartGameRoot();
    SetFavourites();
    Illust illust;
    illust.chara->Setup();
    // One frame is far less than the fade, so the first picture is still coming in.
    RunFrames();
    ASSERT_FALSE(illust.chara->IsDisplay());
    illust.Swipe(120);
    EXPECT_EQ(illust.chara->CharaID(), 10100) << "the first is still coming in";
    ASSERT_TRUE(RunUntil([&] { return illust.chara->IsDisplay(); }));
    illust.Swipe(-120);
    EXPECT_EQ(illust.chara->CharaID(), 10100) << "to the left";
    illust.Swipe(120);
    // No wait is needed here: CharaID already names the new character while her picture fades in.
    EXPECT_EQ(illust.chara->CharaID(), 10500);
}

TEST(HomeCharaIllust, SheSpeaksOnlyOnceVoiceIsAllowed) {
    StartGameRoot();
    SetFavourites();
    Illust illust;
    illust.chara->Setup();
    ASSERT_TRUE(RunUntil([&] { return illust.chara->IsDisplay(); }));
    // The pictures already stand still, so for these 30 frames only the missing permission can
    // keep the bubble closed.
    RunFrames(30);
    EXPECT_EQ(illust.bubble->State(), AnimUIPlayer::STATE_HIDE);
    EXPECT_EQ(illust.line->GetText(), "");
    illust.chara->SetEnablePlayVoice(true);
    // The bubble needs time to open, and STATE_WAIT is reached once it stands open. Which line she
    // says is left open; it only must not be empty.
    ASSERT_TRUE(RunUntil([&] { return illust.bubble->State() == AnimUIPlayer::STATE_WAIT; }));
    EXPECT_NE(illust.line->GetText(), "");
}

} // namespace
