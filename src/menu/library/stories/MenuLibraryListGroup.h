#pragma once

// The MenuLibraryListGroup family: MenuLibraryListGroup and MenuLibraryItem.

#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollItemIcon.h"

/// An entry of one of the story library's lists.
struct MenuLibraryItemData : ScrollItemData {
    std::string m_Title;
    Callback<> OnClickCallBack;

    void OnClickItemCallBack() override { OnClickCallBack(); }
};

/// A panel of the story library that holds a list.
class MenuLibraryListGroup : public UIGroup {
    COMPONENT(MenuLibraryListGroup, UIGroup);

public:
    /// Once, before it is filled.
    virtual void Setup();

protected:
    /// Appends an entry, a tap on which raises this panel's `event` with `values`.
    template <class Entry, class... Values>
    Entry& AddEntry(Event<Values...>& event, Values... values) {
        const auto entry = MakeRef<Entry>();
        entry->OnClickCallBack = Bind(this, [&event, values...] { event(values...); });
        Append(entry);
        return *entry;
    }
    void ClearEntries();

    Handle<ScrollViewBase> m_Scroll;

private:
    void Append(const Ref<ScrollItemData>& entry);
};

/// A cell that shows the title of its entry. What it shows besides is up to the class derived from it.
class MenuLibraryItem : public ScrollItemIcon {
    COMPONENT(MenuLibraryItem, ScrollItemIcon);

public:
    void ApplyData() override;

protected:
    template <class Entry>
    const Entry& Data() const {
        return static_cast<const Entry&>(*m_Data);
    }

    /// Empty where a picture says it all.
    Handle<Text> m_TitleName;
};
