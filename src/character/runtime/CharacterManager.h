#pragma once

#include "character/runtime/CharacterHandler.h"

/// Makes and destroys the characters that are on the screen.
class CharacterManager {
public:
    /// Nothing is loaded until its Prepare. A player's scale of 0 stands for that of its card.
    Handle<CharacterHandler> InstantiateCharacter(CharacterSetup setup, const std::string& name = {},
                                                  const Handle<Node>& parent = {});
    void DestroyChara(const Handle<CharacterHandler>& charaHndl);
    void DestroyCharaAt(int index);
    void DestroyCharaAll();

    int GetCharaNum() const { return Count(m_CharaList); }
    Handle<CharacterHandler> GetCharaAt(int index) const {
        return HasIndex(m_CharaList, index) ? m_CharaList[index] : nullptr;
    }
    const std::vector<Handle<CharacterHandler>>& GetCharas() const { return m_CharaList; }
    Handle<CharacterHandler> FindChara(uint32_t uniqueID) const;
    uint32_t GetNewUniqueID() { return m_UniqueIDGenerator++; }
    bool IsAvailable() const { return true; }

private:
    std::vector<Handle<CharacterHandler>> m_CharaList;
    uint32_t m_UniqueIDGenerator = 0;
};
