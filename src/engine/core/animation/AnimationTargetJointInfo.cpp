/*
 * Make stores a mesh's bone names in order. Attach looks each name up among another skeleton's
 * nodes and hands the result, in the same order, to the mesh that OnStart found.
 */
#include "engine/core/animation/AnimationTargetJointInfo.h"

#include "engine/core/Helper.h"
#include "platform/render/SkinnedMeshRenderer.h"

FIELDS(AnimationTargetJointInfo, m_NameArray);

void AnimationTargetJointInfo::OnStart() {
    constexpr int COUNTDOWN_FRAMES = 5;
    m_SMR = GetComponentInChildren<SkinnedMeshRenderer>();
    m_BBTimer = COUNTDOWN_FRAMES;
}

void AnimationTargetJointInfo::Update() {
    m_BBTimer = std::max(m_BBTimer - 1, 0);
}

void AnimationTargetJointInfo::Make(const SkinnedMeshRenderer& smr) {
    m_NameArray.clear();
    // A missing bone is kept as an empty name, so that the names after it hold their positions.
    for (const Handle<Node>& bone : smr.Bones())
        m_NameArray.push_back(bone ? bone->Name() : std::string());
}

void AnimationTargetJointInfo::Attach(const Handle<Node>& treeGO) {
    std::vector<Handle<Node>> allBones;
    treeGO->Walk(Inactive::Skip, [&](Node& node) {
        allBones.emplace_back(&node);
        return false;
    });
    Attach(allBones);
}

void AnimationTargetJointInfo::Attach(const std::vector<Handle<Node>>& allBones) {
    // Without names, SetBones would be given an empty list in place of the mesh's bones.
    if (m_NameArray.empty() || !m_SMR)
        return;
    std::vector<Handle<Node>> bones;
    for (const std::string& name : m_NameArray) {
        // Of several nodes with one name the first is taken.
        bones.push_back(FindFirst(allBones, [&](const Handle<Node>& bone) { return bone && bone->Name() == name; }));
        Helper::Break(bones.back() != nullptr, "Error : This bone isn't existed bones");
    }
    m_SMR->SetBones(std::move(bones));
}
