#pragma once

class ClipPlayer;
class TownBuilder;
class TownModelIO;

/// A group of the town's pooled objects that fades in or out under a target, by the clips of its motion table.
class TownPartsBuildAnime : public Component {
    COMPONENT(TownPartsBuildAnime, Component);

public:
    enum class eType { FadeIn, FadeOut };

    /// On the target's first child, with the pooled group of `groupType` under the target; none without a child.
    static Handle<TownPartsBuildAnime> CreateBuildAnime(const Handle<TownBuilder>& builder, const Handle<Node>& target,
                                                        int groupType);
    void PlayMotion(eType type);
    bool IsPlaying(eType type) const;
    /// The group goes back to the builder.
    void DestroyObj(const Handle<TownBuilder>& builder);

private:
    Handle<ClipPlayer> m_PlayAnime;
    Handle<Node> m_BaseNode;
    Handle<TownModelIO> m_ModelIO;
};
