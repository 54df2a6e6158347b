#pragma once

#include "menu/transfer/DataInheritenceWindowContent.h"
#include "ui/framework/UIGroup.h"

class DataInheritenceSelectContnt;

/// The panel of a transfer. It runs the choice window and the link with the device's account itself; what is typed
/// into its second window, and the buttons pressed there, are for its owner.
class DataInheritenceUIGroup : public UIGroup {
    COMPONENT(DataInheritenceUIGroup, UIGroup);

public:
    enum class eMode {
        Invalid = -1,
        Open,
        MainSelect,
        MainIDAndPass,
        AccountLinkNotifyDialog,
        AccountLinkWait,
        AccountLinkEndDialog,
        Close
    };

    void Open() override;
    /// From the second window it only goes back to the choice.
    void Close() override;
    void SetMode(eMode mode);

    void SetOnClickButtonCallback(Callback<int> callback) { m_Content->SetOnClickButtonCallback(std::move(callback)); }
    /// For a link, or a move by the device's account, that succeeded.
    void SetOnPlayerMoveSuccessCallback(Callback<> callback) { m_RestartCallback = std::move(callback); }

    std::string GetIdString() const { return m_Content->GetIdString(); }
    std::string GetPasswordString() const { return m_Content->GetPasswordString(); }
    void SetIdString(std::string_view id) { m_Content->SetIdString(id); }
    void SetPasswordString(std::string_view password) { m_Content->SetPasswordString(password); }
    void SetDeadlineString(DateTime deadline);

    void OnClickALButtonPlatform();
    void OnClickALButtonUseIDAndPassword();
    void OnClickCloseButton();
    void OnClickNotifyConfirm(int idx);
    void OnClickResultErrorConfirm() { m_Mode = eMode::MainSelect; }
    void OnClickResultSuccessConfirm(int /*answer*/) { m_Mode = eMode::Close; }

private:
    void Update() override;
    bool Executes() const { return m_InheritenceWindowType == DataInheritenceWindowContent::eType::ExecuteWindow; }
    void SetupContent();
    void AskToLink();
    void BeginLink();
    void EndLink();

    DataInheritenceWindowContent::eType m_InheritenceWindowType{};
    /// Required, where a panel might go without: without it the second window would read no id or password and
    /// pass on no button, so a transfer could not be sent. The packer refuses a layout that leaves it unwired.
    Handle<DataInheritenceWindowContent> m_Content;
    Handle<DataInheritenceSelectContnt> m_DataInheritenceSelectWindow;
    Handle<CustomWindow> m_DataInheritenceWindow;
    Callback<> m_RestartCallback;
    eMode m_Mode = eMode::Invalid;
};
