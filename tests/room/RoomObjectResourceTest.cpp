/*
 * Drives a room object's resource loading through two small owners, one for a model and one for a
 * sprite, and checks how each ends when its load fails or is cut short. Each owner keeps what the
 * resource hands to its attach callback, so an empty handle means that nothing arrived. The
 * resource moves on through UpdateRes, which the tests call in a loop until it stops preparing or
 * reports its destruction complete.
 */
#include "room/RoomObjectResource.h"
#include "assets/ObjectResourceManager.h"
#include "platform/render/Sprite.h"
#include "support/GameRoot.h"

namespace {

struct Desk final : RoomObjectResModel::Owner {
    explicit Desk(int objID) : objID(objID) {
        resource.Setup(*this);
        resource.Prepare();
    }

    Key GetResourceKey() const override { return {eRoomObjectCategory::Desk, objID}; }
    void AttachModel(const Handle<Node>& loaded) override { model = loaded; }
    void SetUpObjectKey(const Handle<Node>&) override {}
    // The desk moves: its clips are handed over and kept by the model, not here.
    void AnimCtrlOpen() override {}
    void AddAnim(const std::string&, const Handle<CorvelAnimClipHolder>&) override {}
    void AnimCtrlClose() override {}
    void SetUpAnimation() override {}

    int objID;
    RoomObjectResModel resource;
    Handle<Node> model;
};

/// A floor's picture.
struct FloorPicture final : RoomObjectResSprite::Owner {
    explicit FloorPicture(int objID) : objID(objID) { resource.Setup(*this); }

    Key GetResourceKey() const override { return {eRoomObjectCategory::Floor, objID}; }
    void AttachSprite(const Ref<Sprite>& loaded) override { sprite = loaded; }
    void SetUpObjectKey(const Handle<Node>&) override {}

    int objID;
    RoomObjectResSprite resource;
    Ref<Sprite> sprite;
};

/// Whether the resource stops preparing within a few seconds of frames.
bool Settles(IRoomObjectResource& resource) {
    // The comma operator advances the resource first and then tests it, so one call of the lambda
    // is one update.
    return RunUntil([&] { return resource.UpdateRes(), !resource.IsPreparing(); }, 120);
}

} // namespace

TEST(RoomObjectResource, OnlyAModelWithItsRetriesOffGivesUpAFailedLoad) {
    StartGameRoot();
    ObjectResourceManager::SetUpManager(Node::Create("Builder"));
    const CapturedLog log;
    for (const bool retriesOff : {true, false}) {
        Desk desk(404);
        // Desk began preparing in its constructor, so the switch is set after Prepare but before
        // the first UpdateRes, and must still count.
        desk.resource.SetDisableAutoRetry(retriesOff);
        EXPECT_EQ(Settles(desk.resource), retriesOff) << "a model, retries off: " << retriesOff;
        EXPECT_FALSE(desk.model);

        FloorPicture picture(404);
        picture.resource.SetDisableAutoRetry(retriesOff);
        picture.resource.Prepare();
        EXPECT_FALSE(Settles(picture.resource)) << "a picture tries again all the same, retries off: " << retriesOff;
        EXPECT_FALSE(picture.sprite);
        desk.resource.Destroy();
        // A model's destruction needs further updates; they run here, before the desk goes out of
        // scope at the end of the pass.
        EXPECT_TRUE(RunUntil([&] { return desk.resource.UpdateRes(), desk.resource.IsCompleteDestroy(); }));
        picture.resource.Destroy();
    }
}

TEST(RoomObjectResource, ADestroyedModelWaitsForItsLoadAndGivesUpAFailedOne) {
    StartGameRoot();
    ObjectResourceManager::SetUpManager(Node::Create("Builder"));
    const CapturedLog log;
    for (const int objID : {404, 1}) {
        Desk desk(objID);
        // No UpdateRes has run since the constructor's Prepare, so the destroy request arrives
        // with the load unfinished.
        desk.resource.Destroy();
        EXPECT_FALSE(desk.resource.IsCompleteDestroy());
        EXPECT_TRUE(RunUntil([&] { return desk.resource.UpdateRes(), desk.resource.IsCompleteDestroy(); }, 100'000));
        // Object 1 still receives its model although destruction was asked for first; 404 ends
        // without one, with automatic retry left as it was.
        EXPECT_EQ(bool(desk.model), objID == 1);
    }
}
