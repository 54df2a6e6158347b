#pragma once

#include "town/logic/SharedRecords.h"

/// The shared access rule, on the player's own records. Here a tag that the table lacks is judged by its first row.
namespace TownAccessCheck {

struct ChrCheckDataBase : CommonLogic::TownAccessCheck::ChrCheckDataBase {
    /// Only the id, for a character that is not owned.
    explicit ChrCheckDataBase(int64_t manageID);
};

struct BuildCheckDataBase : CommonLogic::TownAccessCheck::BuildCheckDataBase {
    /// Only the id, when there is no such building.
    void SetBuildParam(int64_t manageID);
};

bool IsAccessSearchBuild(const ChrCheckDataBase& character, const BuildCheckDataBase& building, int accessID);
bool IsAccessSearchBuild(const BuildCheckDataBase& building, int accessID);

} // namespace TownAccessCheck
