/*
 * Checks the position that BodyPosition works out for a character's body picture, for two kinds of
 * reference picture. One pose and one pair of nodes serve both cases, so only
 * m_FaceReferenceImageType differs between the calls and any difference in the result comes from
 * it.
 */
#include "story/ui/ADVBackLogItem.h"

#include "story/tables/ADVCharacterListDB.h"

namespace {

struct Placement {
    const char* name;
    eADVCharaListPicType reference;
    Vector2 expected;
};

TEST(ADVBackLogItem, BringsTheFaceToTheMaskByItsReferencePicture) {
    const auto body = Node::Create("Body");
    body->SetSize({512, 1024});
    // The scale differs between the axes, as do the sizes, so a calculation that takes x for y
    // misses the expected numbers.
    body->SetLocalScale({0.5f, 0.25f, 1});
    const auto face = Node::Create("Face", body);
    face->SetSize({128, 96});
    ADVCharacterListDB_Data pose;
    pose.m_FacePivotX = 0.25f;
    pose.m_FacePivotY = 0.5f;
    pose.m_FacePicX = 40;
    pose.m_FacePicY = 30;
    pose.m_FaceX = 200;
    pose.m_FaceY = 210;
    const Placement placements[] = {
        // -((200 - 512 / 2) * 0.5), -((1024 - 210) * 0.25)
        {"standing picture", eADVCharaListPicType::StandPic, {28, -203.5f}},
        // -((40 - 128 * 0.25 + 200) * 0.5) * 0.25, -(30 + 96 * 0.5 - 210) * 0.25: the standing picture plays no part
        {"face picture", eADVCharaListPicType::Face, {-26, 33}},
    };
    for (const Placement& placement : placements) {
        pose.m_FaceReferenceImageType = placement.reference;
        const Vector2 position = ADVBackLogItem::BodyPosition(pose, *body, *face);
        EXPECT_FLOAT_EQ(position.x, placement.expected.x) << placement.name;
        EXPECT_FLOAT_EQ(position.y, placement.expected.y) << placement.name;
    }
}

} // namespace
