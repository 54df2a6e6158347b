/*
 * Looks up voice versions in the card table, for one card or for all cards of a person, and counts
 * the tracks of a cue.
 */
#include "assets/sound/SoundUtility.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/audio/SoundBank.h"

namespace SoundUtility {

SoundDefine::Selector GetCharaSelector(int charaID) {
    const auto* card = CharacterListDB_Ext::GetParamNullable(DatabaseManager::Current().CharaListDB(), charaID);
    if (!card || card->m_MediaLabel.empty())
        return {};
    return {SoundDefine::CV_SELECTOR, card->m_MediaLabel};
}

// Skips the default label and cards without a label. Labels A, default, B, A give A and B: a label
// already collected is not added again, and the first occurrence fixes its place.
std::vector<SoundDefine::Selector> GetCharaSelectorsOtherThanDefault(eCharaNamedType namedType) {
    std::vector<SoundDefine::Selector> selectors;
    for (const CharacterListDB_Param& card : DatabaseManager::Current().CharaListDB().m_Params) {
        const std::string& label = card.m_MediaLabel;
        if (card.m_NamedType != namedType || label.empty() || label == SoundDefine::CV_DEFAULT_LABEL)
            continue;
        if (std::ranges::count(selectors, label, &SoundDefine::Selector::m_Label) == 0) {
            selectors.push_back({SoundDefine::CV_SELECTOR, label});
        }
    }
    return selectors;
}

int GetWaveNumByCueInfo(const Cue& cue) {
    return Count(cue.tracks);
}

} // namespace SoundUtility
