#pragma once

class SkinnedMeshRenderer;

/// Remembers the bones of the skinned mesh under it by name, so that the mesh can be put on another skeleton.
class AnimationTargetJointInfo : public Component {
    COMPONENT(AnimationTargetJointInfo, Component);

public:
    void Make(const SkinnedMeshRenderer& smr);
    // Both do nothing before its first frame.
    void Attach(const Handle<Node>& treeGO);
    void Attach(const std::vector<Handle<Node>>& allBones);

private:
    void OnStart() override;
    void Update() override;

    std::vector<std::string> m_NameArray;
    Handle<SkinnedMeshRenderer> m_SMR;
    int m_BBTimer = 0;
};
