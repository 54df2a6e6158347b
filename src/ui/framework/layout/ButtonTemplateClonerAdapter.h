#pragma once

// The ButtonTemplateClonerAdapter family: ButtonTemplateClonerAdapterBase and ButtonTemplateClonerAdapterInt.

#include "ui/framework/layout/TemplateCloner.h"

class CustomButton;

/// The part of ButtonTemplateClonerAdapter that is the same for every argument type.
class ButtonTemplateClonerAdapterBase : public Component {
    COMPONENT(ButtonTemplateClonerAdapterBase, Component);

public:
    /// Clones and labels the button, and listens to it. Call it once: each call adds a listener.
    void Setup(bool force = false);
    virtual void OnClickButton() = 0;

    Handle<Node> Inst() { return m_Cloner ? m_Cloner->Inst() : nullptr; }
    template <class T>
    Handle<T> GetInst() {
        return m_Cloner ? m_Cloner->GetInst<T>() : nullptr;
    }
    bool IsExistTemplate() const { return m_Cloner && m_Cloner->IsExistTemplate(); }

private:
    Handle<TemplateCloner> m_Cloner;
    Handle<CustomButton> m_Button;
    int m_ButtonTextCommonId = 0;
    int m_ButtonTextFontSize = 28;
};

/// Clones a button, labels it from the common texts, and reports its clicks with a fixed argument.
/// The derived class lists `m_Arg` among its fields.
template <class ArgType>
class ButtonTemplateClonerAdapter : public ButtonTemplateClonerAdapterBase {
public:
    void SetOnClickButtonCallback(Callback<ArgType> callback) { m_OnClickCallback = std::move(callback); }
    void OnClickButton() override { m_OnClickCallback(m_Arg); }

protected:
    Callback<ArgType> m_OnClickCallback;
    ArgType m_Arg{};
};

class ButtonTemplateClonerAdapterInt : public ButtonTemplateClonerAdapter<int> {
    COMPONENT(ButtonTemplateClonerAdapterInt, ButtonTemplateClonerAdapterBase);
};
