#pragma once

#include "platform/animation/Ease.h"
#include "story/ADVDefine.h"

/// The two bundles of one story.
struct ADVScriptPaths {
    std::string script;
    std::string text;
};

namespace ADVUtility {

/// Whether the story belongs to more than one person.
bool IsCrossScenario(int advID);

bool IsStandPosition(eADVStandPosition standPos);
/// The middle of the screen for what is no stand position.
Vector3 GetStandPosition(eADVStandPosition standPos);
/// Linear for what is no curve.
Ease GetEaseType(eADVCurveType easeType);
/// The empty text is not an empty id, only an unknown one.
bool IsEmptyADVCharaID(std::string_view advCharaID);

// The bundles of a story's pictures. A face's name is its EnumName.
std::string GetADVStandPicResourcePath(std::string_view resourceBaseName, int poseId);
std::string GetADVFaceResourcePath(std::string_view resourceBaseName, int facePatternID, std::string_view faceName);
std::string GetADVBackGroundPath(std::string_view filename);
std::string GetADVSpritePath(std::string_view filename);

ADVScriptPaths GetScriptPaths(eADVCategory category, std::string_view scriptName, std::string_view textDBName);

/// The window, returning to the title, for a story's table or script that could not be read as it starts, from the
/// cause of the failed read: a system short of files says so in the load error's words, and anything else is the
/// general error, as a story that was never downloaded is.
void ShowReadFailure(const Cause& cause);

} // namespace ADVUtility
