#include "ui/framework/CustomButton.h"

FIELDS(CustomButton, m_OnClick);
