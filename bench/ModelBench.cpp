/*
 * Times the animation of whole models, built in code instead of loaded. Each model is a tree of
 * nodes with a handler for its pieces, a clip holder and a controller that plays the clip. The
 * handler's arrays, the clip's tracks and the nodes refer to each other by name or path, so all of
 * them are filled from the same node. The models run for one whole clip before time and
 * allocations are counted.
 */
#include "Allocations.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbArticulatedDynamicsHandler.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbHierarchyNode.h"
#include "engine/core/model/PieceAssets.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/MeshRenderer.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int LIMBS = 4;
constexpr int PIECES_IN_LIMB = 4;
constexpr int SWAYING_JOINTS = 4;
constexpr int CLIP_FRAMES = 30;
constexpr float FRAME_SECONDS = 1.0f / 30;

// Gives the node a mesh and a material, and the model an object entry and a material entry. All
// four bear the node's name, which Animate also uses as the fade's target, so names must stay
// unique within a model.
void AddPiece(CsbHandler& model, Node& node) {
    const auto mesh = MakeRef<Mesh>();
    mesh->SetName(node.Name());
    mesh->SetQuad({0, 0, 1, 1});
    node.AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    const auto material = MakeRef<PieceMaterial>();
    material->SetName(node.Name());
    node.AddComponent<MeshRenderer>()->SetMaterial(material);

    CsbObjectHandler& object = *model.m_CsbObjectHandlerArray.emplace_back(MakeRef<CsbObjectHandler>());
    object.m_Name = node.Name();
    object.m_Src.m_bVisibility = true;
    CsbMaterialHandler& handler = *model.m_CsbMaterialHandlerArray.emplace_back(MakeRef<CsbMaterialHandler>());
    handler.m_Name = node.Name();
    handler.m_Src = {.m_Diffuse = Color::White(), .m_Texture = {{}}};
}

// Adds a piece to both halves of the holder: three curves found by the node's path and timed in
// seconds, and a fade found by the piece's name and keyed in frames. Second 1 and frame 30 are the
// same moment, as a frame lasts 1/30 s.
void Animate(CorvelAnimClipHolder& holder, const Node& piece, const std::string& path) {
    for (const char* property : {"position.x", "position.y", "rotation.z"})
        holder.m_KestroAnimClip->tracks.push_back({path, property, Curve::EaseInOut(0, 0, 1, 1)});
    CabAnimNodeHandler& fade = holder.m_CorvelAnimClip->m_AnimNodeHandlerArray.emplace_back();
    fade.MakeTargetInfoForMesh(eAnimTarget_MeshColor_A, piece.Name(), 0, 0);
    fade.m_Curves.emplace_back().m_ComponentCurves.emplace_back().m_KeyDatas = {{eAnimControl_Cubic, 0, 0},
                                                                                {eAnimControl_Cubic, CLIP_FRAMES, 1}};
}

// Hangs a chain of joints under `node`, which moves down to the newest joint at each turn. Every
// joint names the one before it by index, -1 for the first, and four joints make three links: 0-1,
// 1-2 and 2-3. The links' 0.2 matches the distance between the nodes.
void AddTail(CsbHandler& model, Handle<Node> node) {
    auto& tail = *model.m_CsbADHandlerArray.emplace_back(MakeRef<CsbArticulatedDynamicsHandler>());
    for (int i = 0; i < SWAYING_JOINTS; ++i) {
        node = Node::Create(Format("Tail{0}", i), node);
        node->AddComponent<CsbHierarchyNode>()->m_Distance = {0, -0.2f, 0};
        tail.m_SrcCsbADJointParamArray.push_back({node->Name(), i - 1, SWAYING_JOINTS, i == 0, i == 0});
        if (i > 0)
            tail.m_SrcCsbADLinkParamArray.push_back({i - 1, i, 0, 0.2f});
    }
}

/// More than a character has: sixteen pieces that all move, turn and fade, and a swinging tail.
void AddPlayingModel() {
    const Handle<Node> root = Node::Create("Model");
    // The root stays inactive until pieces, clip and tail are complete, so activation meets a
    // finished model.
    root->SetActive(false);
    const auto model = root->AddComponent<CsbHandler>();
    model->m_AnimationTarget = root->AddComponent<ClipPlayer>();
    const auto holder = root->AddComponent<CorvelAnimClipHolder>();
    holder->m_KestroAnimClip = MakeRef<AnimationClip>();
    holder->m_KestroAnimClip->length = holder->m_CorvelAnimClip->m_AnimTimeBySec = 1;
    holder->m_CorvelAnimClip->m_Name = "Model@idle";
    // Frames 0 to 30 make 31 keyframes.
    holder->m_CorvelAnimClip->m_NumOfKeyframe = CLIP_FRAMES + 1;
    for (int limb = 0; limb < LIMBS; ++limb) {
        Handle<Node> node = root;
        std::string path = ".";
        for (int i = 0; i < PIECES_IN_LIMB; ++i) {
            node = Node::Create(Format("Piece{0}_{1}", limb, i), node);
            AddPiece(*model, *node);
            // The path grows along the limb, as each piece is the child of the last: limb 2 goes
            // from ./Piece2_0 to ./Piece2_0/Piece2_1.
            Animate(*holder, *node, path += "/" + node->Name());
        }
    }
    AddTail(*model, root->Child(0));
    root->SetActive(true);
    const auto controller = root->AddComponent<CorvelAnimCtrl>();
    controller->AddClip(model, holder);
    controller->Play("idle");
}

/// One frame without drawing. The goal is 1 ms for 20 models, and no allocation: a frame that allocates fails it.
void AnimatedModels(benchmark::State& state) {
    for (int i = 0; i < state.range(0); ++i)
        AddPlayingModel();
    for (int frame = 0; frame < CLIP_FRAMES; ++frame)
        World::RunFrame(FRAME_SECONDS);
    const int64_t before = AllocationCount();
    for (auto _ : state)
        World::RunFrame(FRAME_SECONDS);
    // Taken before the counters are written, since a new entry in their map allocates too.
    const int64_t allocations = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations) / state.iterations();
    FailIfAllocated(state, allocations);
    World::Reset();
}
BENCHMARK(AnimatedModels)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
