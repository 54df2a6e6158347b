/*
 * Drives a collect bubble through its child nodes: the parts are looked up by name once, then
 * shown or hidden as the amount to collect changes. SetPopObject has to come first, since the icon
 * calls work on the nodes it finds. ChangePer reads the icon now showing to pick its full or plain
 * twin, so ChangeIcon must have chosen one before it. Removal is deferred: DestroyRequest only
 * moves the step on, and Update does the work.
 */
#include "town/actions/TownPartsPopObject.h"

#include "platform/collision/Collider.h"
#include "platform/ui/Text.h"
#include "town/TownUtility.h"
#include "town/world/ITownObjectHandler.h"
#include "town/world/TownBuilder.h"

FIELDS(TownPartsPopObject);

namespace {

// In the order of eIcon, since the enum's value indexes both this list and m_PopObject.
constexpr std::array<const char*, TownPartsPopObject::ICON_NUM> ICON_NAMES{"Money", "Item", "New", "MoneyMax",
                                                                           "ItemMax"};
/// How deep under the bubble its parts may lie.
constexpr int PART_DEPTH = 4;
/// The builder's main mode of the home view.
constexpr int HOME_MODE = 1;

} // namespace

void TownPartsPopObject::SetPopObject(Handle<TownBuilder> builder, const Handle<Node>& object,
                                      const Handle<ITownObjectHandler>& handler, Vector3 offset) {
    m_Object = object;
    m_Builder = std::move(builder);
    m_Offset = offset;
    const Handle<Node> self(GetNode());
    for (int i = 0; i < ICON_NUM; ++i) {
        m_PopObject[size_t(i)] = TownUtility::FindTransform(self, ICON_NAMES[size_t(i)], PART_DEPTH);
    }
    m_CountSheet = TownUtility::FindTransform(self, "CountUp", PART_DEPTH);
    m_Message = m_CountSheet ? m_CountSheet->GetComponentInChildren<Text>(Inactive::Include) : Handle<Text>();
    if (m_Object) {
        m_Object->SetLocalPosition(offset);
        if (const auto hit = m_Object->GetComponentInChildren<SphereCollider>(Inactive::Include)) {
            // The link sits on the collider's own node, which may lie below the object. A second
            // call reuses the component and replaces the handler.
            hit->GetNode()->GetOrAddComponent<TownObjectConnect>()->m_Link = handler;
        }
    }
}

bool TownPartsPopObject::IsShown(eIcon icon) const {
    const Handle<Node>& node = PopIcon(icon);
    return node && node->IsActiveSelf();
}

void TownPartsPopObject::ChangeIcon(int index) {
    for (const Handle<Node>& icon : m_PopObject) {
        if (icon) {
            icon->SetActive(false);
        }
    }
    if (m_CountSheet) {
        m_CountSheet->SetActive(false);
    }
    const auto show = [&](eIcon icon) {
        if (const Handle<Node>& node = PopIcon(icon)) {
            node->SetActive(true);
        }
    };
    switch (index) {
    case int(eIcon::Money): show(eIcon::Money); break;
    case int(eIcon::Item):
        show(eIcon::Item);
        // Of the icons only Item brings the count sheet back; the coin and both full icons leave
        // it hidden.
        if (m_CountSheet) {
            m_CountSheet->SetActive(true);
        }
        break;
    case int(eIcon::MoneyMax): show(eIcon::MoneyMax); break;
    case int(eIcon::ItemMax): show(eIcon::ItemMax); break;
    default: break;
    }
    // This overrides an earlier SetViewActive: an icon change shows the bubble again, or hides it
    // in the home view's mode.
    GetNode()->SetActive(!m_Builder || m_Builder->GetMode() != HOME_MODE);
}

void TownPartsPopObject::ChangePer(int count, bool atMaximum) {
    if (!m_CountSheet || !m_Message) {
        return;
    }
    // A shown Item becomes ItemMax and the text is emptied; a later ChangePer(3, false) turns it
    // back to Item and writes 3. With no icon showing, only the text changes.
    if (atMaximum) {
        if (IsShown(eIcon::Money)) {
            ChangeIcon(int(eIcon::MoneyMax));
        } else if (IsShown(eIcon::Item)) {
            ChangeIcon(int(eIcon::ItemMax));
        }
        m_Message->SetText("");
        return;
    }
    if (IsShown(eIcon::MoneyMax)) {
        ChangeIcon(int(eIcon::Money));
    } else if (IsShown(eIcon::ItemMax)) {
        ChangeIcon(int(eIcon::Item));
    }
    m_Message->SetText(std::to_string(count));
}

void TownPartsPopObject::SetViewActive(bool active) {
    GetNode()->SetActive(active);
}

void TownPartsPopObject::DestroyRequest() {
    // A repeated request cannot take step 3 back to 2, so the marker is released once.
    if (m_Step < 2) {
        m_Step = 2;
    }
}

void TownPartsPopObject::Update() {
    switch (m_Step) {
    case 0:
        if (m_Object) {
            m_Object->SetLocalPosition(m_Offset);
        }
        m_Step = 1;
        break;
    case 2: {
        m_Step = 3;
        // The handles are copied out first, because the release below comes after the component's
        // own destruction.
        const Handle<Node> object = m_Object;
        const Handle<TownBuilder> builder = m_Builder;
        DestroyComponent();
        if (object && builder) {
            builder->ReleaseCharaMarker(object);
        }
        break;
    }
    default: break;
    }
}
