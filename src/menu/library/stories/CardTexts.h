/*
 * Turns a card's class, element and rarity into display text. Class and element are added as
 * offsets to the ID of the first text of their kind, so the text IDs must keep the order of those
 * enums.
 */
#pragma once

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"

/// The words by which the library tells one person's cards apart.
namespace CardTexts {

inline const std::string& Class(const CharacterListDB_Param& card) {
    return DatabaseManager::Current().GetTextCommon(
        static_cast<eText_CommonDB>(ToInt(eText_CommonDB::ClassFighter) + ToInt(card.m_Class)));
}

inline const std::string& Element(const CharacterListDB_Param& card) {
    return DatabaseManager::Current().GetTextCommon(
        static_cast<eText_CommonDB>(ToInt(eText_CommonDB::ElementFire) + ToInt(card.m_Element)));
}

inline std::string Stars(const CharacterListDB_Param& card) {
    std::string stars;
    // The bound is included: a rarity value of 0 gives one star, and 4 gives five.
    for (int star = 0; star <= ToInt(card.m_Rare); ++star)
        stars += "☆";
    return stars;
}

} // namespace CardTexts
