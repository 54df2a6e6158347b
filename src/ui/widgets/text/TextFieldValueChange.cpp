#include "ui/widgets/text/TextFieldValueChange.h"

#include "ui/widgets/OptionalPart.h"

FIELDS(TextFieldValueChange, m_BeforeValue, m_AfterValue);

void TextFieldValueChange::SetValue(std::string_view before, std::string_view after) {
    OptionalPart::Write(m_BeforeValue, before);
    OptionalPart::Write(m_AfterValue, after);
}
