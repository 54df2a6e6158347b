#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "quest/map/QuestMapSDChara.h"
#include "support/Fields.h"
#include "support/WorldTest.h"

namespace {

/// A person standing on the map, with as many pictures as asked for.
Handle<QuestMapSDChara> MakePerson(int pictures) {
    const Handle<Node> node = Node::Create("QuestMapSD_1");
    const auto image = node->AddComponent<Image>();
    const auto person = node->AddComponent<QuestMapSDChara>();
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
    person->ApplySprite(2);
    RunSeconds(3);
    EXPECT_EQ(person->SpriteIdx(), 0);
    EXPECT_FALSE(Field<Handle<Image>>(*person, "m_Image")->GetSprite());
}

} // namespace
