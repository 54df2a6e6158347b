/*
 * Writes the heading's text through OptionalPart, as the other marks do.
 */
#include "ui/widgets/marks/HaveImageTitle.h"

#include "platform/ui/Image.h"
#include "ui/widgets/OptionalPart.h"

FIELDS(HaveImageTitle, m_Title, m_Line);

void HaveImageTitle::SetTitle(std::string_view title) {
    OptionalPart::Write(m_Title, title);
}
