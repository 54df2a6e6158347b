#pragma once

#include "character/CharacterEnums.h"
#include "comic/tables/FlavorsDB.h"
#include "story/StoryEnums.h"

struct SubOffer;

/// What the story library shows. Lists are in table order, and nothing is cached.
namespace MenuUtility {

/// The library lists of a category that hold a story which has been read.
std::vector<int> GetAvailableADVLibrary(eADVLibraryCategory category);
std::vector<int> GetAvailableADVLibrary(eADVLibraryCategory category, int part);
/// The parts of those lists, each once.
std::vector<int> GetAvailableADVPartLibrary(eADVLibraryCategory category);
/// The read stories of one list.
std::vector<int> GetAvailableADVList(int libraryID);

// These four also give unread and locked stories.
std::vector<int> GetAvailableSingleADVList(eCharaNamedType namedType);
std::vector<int> GetAvailableCrossADVList(eCharaNamedType namedType);
std::vector<int> GetAvailableWeaponADVList(int charaID);
std::vector<int> GetAvailableWeaponADVList(eCharaNamedType named);

std::vector<int> GetOccurredWeaponAdv(int charaID);
std::vector<int> GetOccurredWeaponAdv(eCharaNamedType named);

/// Whose friendship the story still needs; none when it is unlocked.
std::optional<std::string> GetLockTextCharaADV(int advid);
bool IsUnlockedADV(int advid);
/// Unlocked and unread.
bool IsNewADV(int advid);
/// Whether one of the person's own or shared stories is new.
bool HasNewADV(eCharaNamedType named);
/// The new character stories, which the library's badge counts.
std::vector<int> GetNewADVIDList();

/// The lines that frame the person's offers. With `checkState`, only those that the player has heard.
std::vector<FlavorsDB_Param> GetLibraryFlavorList(const Ref<SubOffer>& subOffer, eCharaNamedType named,
                                                  bool checkState);

} // namespace MenuUtility
