/*
 * Fades a pooled group of town objects in or out by playing clips from the first child of a target
 * node. The factory puts its components on that child, hangs the builder's group under the target
 * and registers the clips of the group's table under the two names that PlayMotion and IsPlaying
 * look up. The group is on loan until DestroyObj hands it back.
 */
#include "town/actions/TownPartsBuildAnime.h"

#include "platform/animation/ClipPlayer.h"
#include "town/handlers/TownObjModelHandle.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownResourceObjectData.h"

FIELDS(TownPartsBuildAnime);

namespace {

const char* ClipName(TownPartsBuildAnime::eType type) {
    return type == TownPartsBuildAnime::eType::FadeIn ? "FadeIn" : "FadeOut";
}

} // namespace

Handle<TownPartsBuildAnime> TownPartsBuildAnime::CreateBuildAnime(const Handle<TownBuilder>& builder,
                                                                  const Handle<Node>& target, int groupType) {
    if (!target || target->ChildCount() == 0) {
        return {};
    }
    // Taken before the group is parented to the target, so child 0 is one that the target already
    // had.
    const Handle<Node> first = target->Child(0);
    const Handle<TownPartsBuildAnime> anime = first->AddComponent<TownPartsBuildAnime>();
    anime->m_ModelIO = first->AddComponent<TownModelIO>();
    anime->m_PlayAnime = first->AddComponent<ClipPlayer>();
    if (builder) {
        anime->m_BaseNode = builder->GetGeneralObj(static_cast<eTownObjectType>(groupType));
    }
    if (anime->m_BaseNode) {
        anime->m_BaseNode->SetParent(target, Keep::Local);
        if (const auto table = anime->m_BaseNode->GetComponent<TownBuildAnime>()) {
            for (const TownBuildAnime::AnimeTools& entry : table->m_Table) {
                if (entry.m_Anime) {
                    anime->m_PlayAnime->AddClip(entry.m_Anime, ClipName(static_cast<eType>(ToInt(entry.m_Type))));
                }
            }
        }
    }
    return anime;
}

void TownPartsBuildAnime::PlayMotion(eType type) {
    if (m_PlayAnime) {
        m_PlayAnime->Play(ClipName(type));
    }
}

bool TownPartsBuildAnime::IsPlaying(eType type) const {
    return m_PlayAnime && m_PlayAnime->IsPlaying(ClipName(type));
}

void TownPartsBuildAnime::DestroyObj(const Handle<TownBuilder>& builder) {
    if (m_BaseNode && builder) {
        builder->ReleaseCharaMarker(m_BaseNode);
    }
    // Cleared so that a second call has nothing left to release.
    m_BaseNode = {};
}
