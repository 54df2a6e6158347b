/*
 * Checks which collider a ray meets first and how far away, over spheres, boxes and meshes. Place
 * puts a named collider into the world, and Cast turns a raycast's outcome into a short text, so
 * one comparison covers both the node and the distance.
 */
#include "platform/collision/Collision.h"

#include "platform/collision/Collider.h"
#include "platform/render/Mesh.h"
#include "support/WorldTest.h"

namespace {

template <class T>
Handle<T> Place(std::string name, Vector3 position, Vector3 scale = Vector3::One()) {
    const auto node = Node::Create(std::move(name));
    node->SetPosition(position);
    node->SetLocalScale(scale);
    return node->AddComponent<T>();
}

std::string Cast(const Ray& ray, LayerMask layers = LayerMask::Everything(), float limit = Collision::UNLIMITED) {
    const auto hit = Collision::Raycast(ray, layers, limit);
    return hit ? fmt::format("{} {:.1f}", hit->node->Name(), hit->distance) : "nothing";
}

} // namespace

TEST(Collision, RaysFindScaledAndMirroredShapes) {
    // The largest scale counts without its sign, for a radius of 2: hit after 8.0, missed at
    // height 2.1.
    Place<SphereCollider>("ball", {0, 0, 10}, {-4, 1, 1});
    // The quarter turn lays the length of 6 along x, so the box spans x 7 to 13: a ray at 12.9
    // hits, one at 13.1 misses.
    Place<BoxCollider>("box", {10, 0, 10}, {2, 2, -6})->GetNode()->SetLocalEulerAngles({0, 90, 0});
    Place<BoxCollider>("flat", {30, 0, 10}, {1, 0, 1});
    const auto quad = MakeRef<Mesh>();
    quad->SetQuad({-1, -1, 2, 2});
    Place<MeshCollider>("quad", {20, 0, 10}, {2, 2, 2})->SetMesh(quad);

    // The first direction is 5 long, yet the distance is in world units. A ray that starts inside
    // the ball hits nothing, and the quad is hit from both sides.
    const std::pair<Ray, std::string> cases[] = {
        {{{0, 0, 0}, {0, 0, 5}}, "ball 8.0"},    {{{0, 2.1f, 0}, {0, 0, 1}}, "nothing"},
        {{{0, 0, 10}, {0, 1, 0}}, "nothing"},    {{{0, 0, 0}, {0, 0, -1}}, "nothing"},
        {{{12.9f, 0, 0}, {0, 0, 1}}, "box 9.0"}, {{{13.1f, 0, 0}, {0, 0, 1}}, "nothing"},
        {{{20, 0, 0}, {0, 0, 1}}, "quad 10.0"},  {{{21.9f, 1, 15}, {0, 0, -1}}, "quad 5.0"},
        {{{22.1f, 0, 0}, {0, 0, 1}}, "nothing"}, {{{30, 0, 0}, {0, 0, 1}}, "nothing"},
        {{{0, 0, 0}, {0, 0, 0}}, "nothing"},
    };
    for (const auto& [ray, expected] : cases) {
        EXPECT_EQ(Cast(ray), expected) << testing::PrintToString(ray.origin);
    }
}

TEST(Collision, TheNearestEnabledColliderOfTheLayersWins) {
    const auto far = Place<SphereCollider>("far", {0, 0, 9});
    const auto near = Place<SphereCollider>("near", {0, 0, 3});
    far->GetNode()->SetLayer(Layers::IndexOf("Character"));
    const Ray ray{{}, Vector3::Forward()};
    EXPECT_EQ(Cast(ray), "near 2.5");
    EXPECT_EQ(Cast(ray, LayerMask::Of("Character")), "far 8.5");
    // The far sphere's surface is at 9 - 0.5 = 8.5, beyond the limit of 8.
    EXPECT_EQ(Cast(ray, LayerMask::Of("Character"), 8), "nothing");
    near->SetEnabled(false);
    EXPECT_EQ(Cast(ray), "far 8.5");
    far->GetNode()->DestroyNow();
    EXPECT_EQ(Cast(ray), "nothing");
}
