/*
 * Sets groups of related parameters in one call, so that a scene change does not mix new values
 * with those of an earlier one. It also derives the support's drop bonus type from the stored
 * friend.
 */
#include "system/GameGlobalParameter.h"

#include "party/friends/FriendData.h"
#include "quest/tables/EventQuestDropExtDB.h"

void GameGlobalParameter::Reset() {
    // Starting from a fresh object gives a newly added property its default without listing it
    // here. One that must survive has to be copied into it before the assignment.
    GameGlobalParameter fresh;
    fresh.SetIsRequestedReturnTitle(IsRequestedReturnTitle());
    fresh.SetIsMenuUserInfoStart(IsMenuUserInfoStart());
    fresh.SetIsMenuLibraryOPMovieStart(IsMenuLibraryOPMovieStart());
    *this = std::move(fresh);
}

void GameGlobalParameter::ResetSelectionQuestParam() {
    SetQuestFriendData(nullptr);
    SetQuestUserSupportData(nullptr);
    SetQuestNpcID(-1);
    SetIsRequestAPIWhenEnterQuestScene(true);
}

void GameGlobalParameter::SetAdvParam(int advID, eSceneID nextSceneID, bool isOnlyQuest) {
    SetAdvID(advID);
    SetAdvToNextSceneID(nextSceneID);
    SetAdvOnlyQuest(isOnlyQuest);
}

void GameGlobalParameter::SetMoviePlayParam(std::string fileNameWithoutExt, eSceneID nextSceneID,
                                            MovieEndCallback onEnd, Texts endParams) {
    SetMoviePlayFileNameWithoutExt(std::move(fileNameWithoutExt));
    SetMoviePlayToNextSceneID(nextSceneID);
    // Replaced even when empty, so a movie without a callback cannot run the one left by the movie
    // before.
    SetMoviePlayEndCallback(std::move(onEnd));
    SetMoviePlayEndCallbackParams(std::move(endParams));
}

eEventQuestDropExtPlusType GameGlobalParameter::GetSelectSupportDropExtType() const {
    // No friend data counts as an NPC, whatever QuestNpcID holds.
    if (!QuestFriendData()) {
        return eEventQuestDropExtPlusType::Npc;
    }
    return QuestFriendData()->m_Type == FriendDefine::eType::Friend ? eEventQuestDropExtPlusType::Friend
                                                                    : eEventQuestDropExtPlusType::Guest;
}
