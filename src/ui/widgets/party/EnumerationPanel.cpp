/*
 * Lists the template and parent node fields of both page bases.
 */
#include "ui/widgets/party/EnumerationPanel.h"

FIELDS(EnumerationPanelBase, m_CharaPanelTemplate, m_CharaPanelParent);
FIELDS(EnumerationPanelScrollItemIconBase, m_CharaPanelTemplate, m_CharaPanelParent);
