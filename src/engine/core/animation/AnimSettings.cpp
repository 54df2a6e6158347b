/*
 * Builds the record of where a clip is found, completing the bundle's path and taking the clip's
 * name from it unless the caller gives one.
 */
#include "engine/core/animation/AnimSettings.h"

#include "engine/core/PathUtility.h"

namespace {

constexpr std::string_view BUNDLE_EXTENSION = ".cuast";

} // namespace

AnimSettings::AnimSettings(std::string actionKey, std::string resoucePath)
    : m_ResoucePath(std::move(resoucePath)), m_ActionKey(std::move(actionKey)) {
    // "anim/run" becomes "anim/run.cuast", which names the clip "run".
    if (!Strings::Contains(m_ResoucePath, BUNDLE_EXTENSION))
        m_ResoucePath += BUNDLE_EXTENSION;
    m_ObjectNameWithoutExt = PathUtility::GetFileNameWithoutExtension(m_ResoucePath);
}

AnimSettings::AnimSettings(std::string actionKey, std::string resoucePath, std::string objectNameWithoutExt)
    : AnimSettings(std::move(actionKey), std::move(resoucePath)) {
    m_ObjectNameWithoutExt = std::move(objectNameWithoutExt);
    m_IsPack = true;
}
