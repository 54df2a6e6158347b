#include "room/RoomObjectResource.h"
#include "assets/ObjectResourceManager.h"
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

} // namespace

TEST(RoomObjectResource, ADestroyedModelWaitsForItsLoadAndGivesUpAFailedOne) {
    StartGameRoot();
    ObjectResourceManager::SetUpManager(Node::Create("Builder"));
    const CapturedLog log;
    for (const int objID : {404, 1}) {
        Desk desk(objID);
        desk.resource.Destroy();
        EXPECT_FALSE(desk.resource.IsCompleteDestroy());
        EXPECT_TRUE(RunUntil([&] { return desk.resource.UpdateRes(), desk.resource.IsCompleteDestroy(); }, 100'000));
        EXPECT_EQ(bool(desk.model), objID == 1);
    }
}
