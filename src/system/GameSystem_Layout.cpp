#include "system/GameSystem.h"

#include "platform/assets/TextAsset.h"
#include "platform/render/Camera.h"

// What content/templates/GameRoot.yaml wires.
// clang-format off
FIELDS(GameSystem,
       m_UICamera, m_FullUICamera, m_SystemUICamera,
       manifestForAndroid);
// clang-format on
