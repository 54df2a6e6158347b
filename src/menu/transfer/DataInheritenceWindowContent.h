#pragma once

class ButtonTemplateClonerAdapterInt;
class InputFieldController;
class Sprite;
class TemplateCloner;
class Text;

/// The id and the password of a transfer: shown on the old device, and typed on the new one.
class DataInheritenceWindowContent : public Component {
    COMPONENT(DataInheritenceWindowContent, Component);

public:
    enum class eType { ExecuteWindow, ConfigurationWindow };

    /// Leaves it read-only, with no message, deadline or button.
    void Setup();
    void SetWindowType(eType windowType);

    /// It gets the number of the button.
    void SetOnClickButtonCallback(Callback<int> callback) { m_OnClickCallback = std::move(callback); }
    void OnClickButton(int index) { m_OnClickCallback(index); }

    // Empty without the input.
    std::string GetIdString() const;
    std::string GetPasswordString() const;
    void SetIdString(std::string_view id);
    void SetPasswordString(std::string_view password);
    /// None hides the line.
    void SetDeadlineString(const std::optional<std::string>& deadline);

private:
    using Buttons = std::vector<Handle<ButtonTemplateClonerAdapterInt>>;

    void Update() override;
    void SetupButtonTemplateClonerAdapterIntsActive(const Buttons& buttons);
    static void SetButtonTemplateClonerAdapterIntsActive(const Buttons& buttons, bool active);

    /// Each input is either cloned by its cloner or wired directly.
    Handle<TemplateCloner> m_IdInputCloner;
    Ref<Sprite> m_IdInputTitleSprite;
    Handle<InputFieldController> m_IdInput;
    Handle<TemplateCloner> m_PassInputCloner;
    Ref<Sprite> m_PassInputTitleSprite;
    Handle<InputFieldController> m_PassInput;
    Handle<Node> m_Deadline;
    Handle<Text> m_DeadlineText;
    Handle<Text> m_Message;
    Buttons m_ConfigurationWindowButtons;
    Buttons m_ExecuteWindowButtons;
    /// Locked until both inputs hold a text.
    Buttons m_InputWaitButtons;
    Callback<int> m_OnClickCallback;
};
