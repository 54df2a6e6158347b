#pragma once

// The EffectComponentBase family: EffectLocator and EffectComponentBase.

#include "engine/effects/values/EffectAnimTypeCode.h"

#include <any>
#include <typeindex>

class EffectRuleBase;

/// An attachment point of an effect element.
class EffectLocator : public Component {
    COMPONENT(EffectLocator, Component);

public:
    void Reset();
    /// The node that an element made to carry it; none for a locator that was authored.
    const Handle<Node>& GetOwner() const { return m_OwnerGO; }
    void SetOwner(Handle<Node> owner) { m_OwnerGO = std::move(owner); }
    /// Also before its node has come to life.
    Handle<Node> GetTransform() const { return m_ThisTransform ? m_ThisTransform : Handle<Node>(GetNode()); }

private:
    void OnCreate() override { m_ThisTransform = GetNode(); }

    Handle<Node> m_ThisTransform;
    Handle<Node> m_OwnerGO;
};

/// The base of every effect element. It gives containers one way to start and stop their children, and curves one way
/// to write their numbered properties.
class EffectComponentBase : public Component {
    COMPONENT(EffectComponentBase, Component);

public:
    static constexpr int DEFAULT_LOCATOR_NUM = 1;

    /// A run is in progress.
    bool isAlive() const { return m_isAlive; }
    /// The element is asked to keep running: it starts again whenever its run ends. This is how effects loop.
    bool isActive() const { return m_isActive; }
    virtual void SetIsActive(bool active) { m_isActive = active; }
    /// Starts one run.
    virtual bool Shot() { return false; }
    /// Clearing the request lets a run in progress play to its end.
    virtual void Activate(bool flg) { SetIsActive(flg); }
    /// Ends the run now.
    virtual bool Kill() { return false; }

    virtual int GetPropertyNum() const { return 0; }
    virtual int GetArrayNum(int /*propertyIdx*/) const { return 0; }
    virtual std::any GetValue(int /*propertyIdx*/, int /*arrayIdx*/) { return {}; }
    virtual void SetValue(int /*propertyIdx*/, int /*arrayIdx*/, int /*tgtIdx*/, const std::any& /*value*/) {}
    virtual void SetValue(int /*propertyIdx*/, int /*arrayIdx*/, int /*tgtIdx*/, int /*componentIdx*/,
                          float /*value*/) {}
    virtual eEffectAnimTypeCode GetTypeCode(int /*propertyIdx*/) const { return eEffectAnimTypeCode::Invalid; }
    virtual std::type_index GetPropertType(int /*propertyIdx*/) const { return typeid(Object); }
    virtual std::string_view GetPropertyName(int /*propertyIdx*/) const { return {}; }
    virtual Ref<EffectRuleBase> GetEffectRule() const { return {}; }

    /// Another component of the same class and listed fields, on the same node.
    Handle<EffectComponentBase> Clone() const;

    virtual int GetLocatorNum() const { return DEFAULT_LOCATOR_NUM; }
    void PrepareLocator();
    void SetLocator(int idx, Handle<EffectLocator> locator) { m_Locators.at(idx) = std::move(locator); }
    const Handle<EffectLocator>& GetLocator(int idx) const { return m_Locators.at(idx); }
    void SetLocatorsTransform(int idx, Handle<Node> node) { m_LocatorTransforms.at(idx) = std::move(node); }
    const Handle<Node>& GetLocatorsTransform(int idx) const { return m_LocatorTransforms.at(idx); }

    std::vector<Handle<EffectLocator>> m_Locators;

protected:
    void OnCreate() override { Init(); }
    void OnDestroy() override { Release(); }
    virtual void Init() { InitLocator(); }
    virtual void Release() { ReleaseLocator(); }
    void InitLocator();
    void ReleaseLocator();

    bool m_isAlive = false;
    bool m_isActive = false;
    std::vector<Handle<Node>> m_LocatorTransforms;
};
