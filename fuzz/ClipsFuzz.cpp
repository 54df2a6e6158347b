// Clips as they play: a clip as a bundle stores it, on a tree that has a node at each of its tracks' paths with the
// components that clips animate, played in each way that it may wrap, moved on frame by frame, its events fired.
#include "platform/animation/ClipPlayer.h"
#include "platform/assets/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/Fuzz.h"

namespace {

/// Larger clips only slow the run down.
constexpr size_t MAX_SEED_BYTES = 16 * 1024;
/// A few seconds at the game's pace, so that a looping clip goes round more than once.
constexpr int FRAMES = 90;
constexpr float FRAME_SECONDS = 1.0f / 30;
/// A clip's path names no more nodes than this, lest one clip of long paths build a large tree.
constexpr size_t MAX_NODES = 64;

const Fuzz::AssetKinds KINDS({AnimationClip::StaticType().Name()});

Handle<Node> AddNode(const Handle<Node>& parent, std::string name) {
    const auto node = Node::Create(std::move(name), parent);
    node->AddComponent<CanvasGroup>();
    node->AddComponent<Image>();
    return node;
}

/// The nodes that the tracks' paths name, each once.
void BuildTree(const Handle<Node>& root, const AnimationClip& clip) {
    size_t nodes = 0;
    for (const ClipTrack& track : clip.tracks) {
        Handle<Node> node = root;
        for (const std::string& name : Strings::Split(track.path, '/')) {
            if (name.empty())
                continue;
            Handle<Node> child = node->Find(name);
            if (!child && ++nodes > MAX_NODES)
                return;
            node = child ? child : AddNode(node, name);
        }
    }
}

} // namespace

std::vector<Bytes> Fuzz::Seeds() {
    return KINDS.Seeds(PackedAssets("", [](const std::string& kind) { return KINDS.Has(kind); }), MAX_SEED_BYTES);
}

void Fuzz::Read(ByteView input) {
    const Ref<AnimationClip> clip = AssetAs<AnimationClip>(KINDS.Read(input));
    if (!clip)
        return;
    const Handle<Node> root = AddNode({}, "Clip");
    BuildTree(root, *clip);
    const auto player = root->AddComponent<ClipPlayer>();
    for (const WrapMode wrap : {WrapMode::Default, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever}) {
        player->AddClip(clip, "fuzzed")->wrapMode = wrap;
        player->Rebind();
        (void)player->Play("fuzzed");
        for (int frame = 0; frame < FRAMES && root; ++frame)
            player->Advance(FRAME_SECONDS);
        if (!root)
            return;
        player->Stop();
    }
    root->DestroyNow();
}
