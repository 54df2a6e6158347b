/*
 * Lists the members that the root template fills and switches the images of the aspect filter. A
 * member that the template is to set has to appear in the list, while those set in code, such as
 * m_GlobalUI and m_CharaHndlForMenu, stay out of it.
 */
#include "system/GameSystem.h"

#include "engine/core/filters/SaveAreaCamera.h"
#include "engine/core/shading/FakeReflectionCtrlBank.h"
#include "engine/effects/EffectManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "shop/store/AgeConfirmWindow.h"
#include "system/AspectScopeFilter.h"
#include "system/FadeManager.h"
#include "system/TouchEffectManager.h"
#include "system/notification/PushNotificationService.h"
#include "system/scene/SceneLoader.h"
#include "system/tutorial/TutorialMessage.h"
#include "system/tutorial/TutorialTipsUI.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/CharaQuestUnlockWindow.h"
#include "ui/framework/overlays/CharaUnlockWindow.h"
#include "ui/framework/overlays/ConnectingUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/framework/overlays/web/WebViewWindow.h"
#include "ui/widgets/details/ItemDetailWindow.h"

// What content/templates/GameRoot.yaml wires.
// clang-format off
FIELDS(GameSystem,
       m_UICamera, m_FullUICamera, m_SystemUICamera, m_SaveAreaCamera, m_SaveAreaCameraCtrl,
       m_PushNotificationService, m_TutorialTipsUI, m_TutorialMessage,
       m_FadeManager, m_AspectScopeFilter, m_TouchEffectManager,
       m_UIInputBlock, m_OverlayUIManager, m_CommonMessageWindow, m_AgeConfirmWindow,
       m_LoadingUI, m_ConnectingUI, m_BGManager, m_GlobalUITemplate,
       m_CharaUnlockWindow, m_CharaQuestUnlockWindow, m_WebViewWindow,
       m_SceneLoader, m_EffectManager,
       m_ItemDetailWindow, m_FakeReflectionCtrlBank,
       manifestForAndroid);
// clang-format on

void GameSystem::SetCineScoImagesm(bool enabled) {
    // The number of children under the filter's node serves as the number of images, so child and
    // image counts have to match: with three children, images 0 to 2 are switched. A child added
    // there for another purpose would make the loop ask for an image that has no counterpart.
    for (int i = 0; i < m_AspectScopeFilter->GetNode()->ChildCount(); ++i) {
        m_AspectScopeFilter->GetCineScoImages(i)->SetEnabled(enabled);
    }
}
