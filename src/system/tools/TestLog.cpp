/*
 * Appends lines to the Text of the TestLog created last, which OnCreate stores in s_Instance.
 */
#include "system/tools/TestLog.h"

#include "platform/ui/Text.h"

FIELDS(TestLog, text);

namespace {

PerRun<Handle<TestLog>> s_Instance;

} // namespace

void TestLog::OnCreate() {
    *s_Instance = this;
    if (!text) {
        text = GetComponent<Text>();
    }
}

void TestLog::Log(std::string_view s) {
    const Handle<Text> label = *s_Instance ? (*s_Instance)->text : nullptr;
    if (label) {
        // The first line goes in alone, so the text does not begin with a line break.
        label->SetText(label->GetText().empty() ? std::string(s) : fmt::format("{}\n{}", label->GetText(), s));
    }
}
