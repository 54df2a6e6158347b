/*
 * Checks small moving pieces of the quest screens: a person on the map who turns through a list of
 * pictures as time runs, and the rate at which a chapter's opening effect starts. The person is
 * assembled by hand from a node, an image and generated sprites, then shown and watched while
 * seconds are run. The start rate is a plain calculation from the effect's type and movement, so
 * it needs no scene.
 */
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "quest/map/QuestMapSDChara.h"
#include "quest/scene/chapter/ChapterOpenAnim.h"
#include "support/Fields.h"
#include "support/WorldTest.h"

namespace {

/// A person standing on the map, with as many pictures as asked for.
Handle<QuestMapSDChara> MakePerson(int pictures) {
    const Handle<Node> node = Node::Create("QuestMapSD_1");
    const auto image = node->AddComponent<Image>();
    const auto person = node->AddComponent<QuestMapSDChara>();
    // The pictures and the image are put straight into the component's fields, before a test calls
    // Show. With 0 pictures the list stays empty, which is the edge case of the second test.
    auto& sprites = Field<std::vector<Ref<Sprite>>>(*person, "m_Sprites");
    for (int i = 0; i < pictures; ++i) {
        sprites.push_back(MakeRef<Sprite>(MakeRef<Texture>(4, 4)));
    }
    Field<Handle<Image>>(*person, "m_Image") = image;
    return person;
}

TEST(QuestMapPieces, APersonTurnsToTheNextPictureALittleMoreThanOnceASecond) {
    const Handle<QuestMapSDChara> person = MakePerson(3);
    person->Show();
    const auto& sprites = Field<std::vector<Ref<Sprite>>>(*person, "m_Sprites");
    const Handle<Image> image = Field<Handle<Image>>(*person, "m_Image");
    EXPECT_EQ(image->GetSprite(), sprites[0]);
    std::vector<int> seen;
    // Four steps of 1.05 seconds make 4.2 seconds and four changes. With three pictures the index
    // runs 1, 2, back to 0, then 1.
    for (int second = 0; second < 4; ++second) {
        RunSeconds(1.05f);
        seen.push_back(person->SpriteIdx());
    }
    EXPECT_EQ(seen, (std::vector{1, 2, 0, 1}));
    EXPECT_EQ(image->GetSprite(), sprites[1]);
}

TEST(QuestMapPieces, APersonWithoutPicturesNeverChanges) {
    const Handle<QuestMapSDChara> person = MakePerson(0);
    person->Show();
    // An index past the end of an empty list must leave both the index and the image as they were.
    person->ApplySprite(2);
    RunSeconds(3);
    EXPECT_EQ(person->SpriteIdx(), 0);
    EXPECT_FALSE(Field<Handle<Image>>(*person, "m_Image")->GetSprite());
}

} // namespace

namespace {

TEST(ChapterOpening, TheEffectStartsPartWayAlongOnlyForASweepingLine) {
    using eType = PixelCrash::eType;
    using eMove = PixelCrash::eMove;
    // The circle is given Acceleration, which starts a line at 0.9, to show that the type is
    // decisive before the movement counts.
    struct Case {
        eType type;
        eMove move;
        float rate;
    } cases[] = {{eType::Circle, eMove::Acceleration, 0},  {eType::None, eMove::Standard, 0},
                 {eType::Line, eMove::Standard, 0.6f},     {eType::Line, eMove::Acceleration, 0.9f},
                 {eType::Line, eMove::Acceleration_x2, 1}, {eType::Line, eMove::Slowdown, 0.5f},
                 {eType::Line, eMove::Slowdown_x2, 0.6f}};
    for (const Case& c : cases) {
        PixelCrash::Param param;
        param.m_Type = c.type;
        param.m_RateMove = c.move;
        EXPECT_FLOAT_EQ(ChapterOpenAnim::StartRate(param), c.rate) << ToInt(c.type) << " " << ToInt(c.move);
    }
}

} // namespace
