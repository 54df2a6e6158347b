#pragma once

namespace ADVUtility {

// The bundles of a story's pictures.
std::string GetADVStandPicResourcePath(std::string_view resourceBaseName, int poseId);
std::string GetADVFaceResourcePath(std::string_view resourceBaseName, int facePatternID, std::string_view faceName);
std::string GetADVBackGroundPath(std::string_view filename);
std::string GetADVSpritePath(std::string_view filename);

} // namespace ADVUtility
