#pragma once

namespace TownUtility {

/// The content building of the object's work, which stands for the work's area; the object itself when there is none.
int CalcAreaToContentID(int objID);
/// The number in the names of a building's model and icon: "010500" for 105 at level 1.
std::string GetResourceNoName(int objID, int level, int times);

} // namespace TownUtility
