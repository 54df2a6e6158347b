#include "story/ADVUtility.h"

namespace ADVUtility {

std::string GetADVStandPicResourcePath(std::string_view resourceBaseName, int poseId) {
    return Format("adv/standpic/{0}/{0}_standpic_{1}.cuast", Strings::ToLower(resourceBaseName), poseId);
}

std::string GetADVFaceResourcePath(std::string_view resourceBaseName, int facePatternID, std::string_view faceName) {
    return Format("adv/standpic/{0}/{0}_face_{1}_{2}.cuast", Strings::ToLower(resourceBaseName), facePatternID,
                  Strings::ToLower(faceName));
}

std::string GetADVBackGroundPath(std::string_view filename) {
    return Format("adv/background/{0}.cuast", Strings::ToLower(filename));
}

std::string GetADVSpritePath(std::string_view filename) {
    return Format("adv/advsprite/{0}.cuast", Strings::ToLower(filename));
}

} // namespace ADVUtility
