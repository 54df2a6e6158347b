/*
 * Runs the window that lists story lines: AddText packs each line into an item for the scroll
 * list, and opening the window refreshes that list.
 */
#include "story/ui/ADVBackLog.h"

#include "story/ui/ADVBackLogScroll.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"

FIELDS(ADVBackLog, m_Scroll, m_CloseButton, m_StartScrollPosition);
REQUIRED(ADVBackLog, m_Scroll, m_CloseButton);

void ADVBackLog::Setup() {
    m_Scroll->Setup();
}

void ADVBackLog::Destroy() {
    m_Scroll->Destroy();
}

void ADVBackLog::Open() {
    // A second call while the window is open or opening would otherwise start it again and refresh
    // the list.
    if (!IsOpenOrIn()) {
        Super::Open();
        m_Scroll->Refresh();
    }
}

void ADVBackLog::Close() {
    if (IsOpenOrIn()) {
        Super::Close();
    }
}

void ADVBackLog::AddText(const std::string& ADVCharaID, const std::string& talker, const std::string& str,
                         const std::vector<RubyData>& rubyList) {
    const auto entry = MakeRef<ADVBackLogScrollItemData>();
    entry->m_ADVCharaID = ADVCharaID;
    entry->m_Talker = talker;
    entry->m_Text = str;
    entry->m_RubyList = rubyList;
    m_Scroll->AddItem(entry);
}

void ADVBackLog::ClearText() {
    m_Scroll->RemoveAllData();
}

void ADVBackLog::Update() {
    Super::Update();
    if (State() == eState::In) {
        // Set on every update while the window is coming in, so the list holds its start position
        // until then and can be scrolled afterwards.
        m_Scroll->SetScrollNormalizedPosition(m_StartScrollPosition);
    }
    UIUtility::UpdateAndroidBackKey(m_CloseButton, [this] { return IsIdle(); });
}
