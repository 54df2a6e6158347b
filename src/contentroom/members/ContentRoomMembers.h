#pragma once

#include "character/CharacterEnums.h"
#include "net/CorvelwwwParam.h"

/// The members of one work's content room, as the server keeps them: up to five of the player's cards, by slot, -1
/// for an empty slot. They are fetched and replaced whole.
class ContentRoomMembers : public Tracked {
public:
    /// None before the first answer and while a fetch runs.
    const std::optional<std::vector<int64_t>>& GetCharaMngIDs() const { return m_CharaMngIDs; }
    void SetCharaMngIDs(std::optional<std::vector<int64_t>> ids) { m_CharaMngIDs = std::move(ids); }

    /// Forgets the members until the answer.
    void Request_GetAll(eTitleType titleType, Callback<> onResponse, bool isOpenConnectingIcon);
    /// Sends the ids as they are; the members stay as they were until the answer, which wins.
    void Request_SetAll(eTitleType titleType, const std::vector<int64_t>& charaMngIDs, Callback<> onResponse,
                        bool isOpenConnectingIcon);

    void OnResponse_GetAll(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_SetAll(const Ref<CorvelwwwParam>& wwwParam);

private:
    std::optional<std::vector<int64_t>> m_CharaMngIDs;
    // The request that waits is the only one to tell: each request replaces whoever waited, so one callback each.
    Callback<> m_OnResponse_GetAll;
    Callback<> m_OnResponse_SetAll;
};
