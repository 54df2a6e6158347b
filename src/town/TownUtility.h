#pragma once

namespace TownUtility {

/// The content building of the object's work, which stands for the work's area; the object itself when there is none.
int CalcAreaToContentID(int objID);

} // namespace TownUtility
