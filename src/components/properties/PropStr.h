#pragma once

#include "components/properties/PropMain.h"

#include <optional>

class QLineEdit;
class QToolButton;

/// A property row for a text, which is typed or asked for through a "..." button.
class TPropStr : public TPropMain {
    Q_OBJECT

public:
    explicit TPropStr(const QString& caption = {}, QWidget* parent = nullptr);

    QString Value() const { return FValue; }
    /// Cuts the text to MaxLength. One that OnCheckValue refuses leaves the old one.
    void SetValue(const QString& value);
    /// The way to load the row from an object: any text is shown as it is.
    void LoadValue(const QString& value);

    /// Shown in place of every value but the empty one. The row then takes no typed text.
    STORED_PROPERTY(QString, ValueNonEmpty, {}, ShowValue())

    /// Reports what OnRequestValue gives, even when that is the old value.
    void RequestValue();

    using TPropMain::StartEdit;
    void StartEdit(QChar key) override;
    void ChangedByUser() override;
    void SetValueByUser() override;

    /// 0 is no limit.
    int MaxLength = 0;
    /// The editor has the "..." button.
    bool RequestField = false;
    /// The text can be cleared or requested, but not typed.
    bool NewValueByReqOnly = false;
    bool ValueEmptyAllowed = true;
    /// Takes the text on Enter and on leaving, instead of with every key.
    bool ChangeNeedVkReturn = false;
    /// A typed character that the host keeps for its OnRequestValue.
    QChar Key;
    std::function<bool(const QString& newValue)> OnCheckValue;
    /// Gives nothing when the user cancels.
    std::function<std::optional<QString>(const QString& value)> OnRequestValue;

signals:
    void OnChangedByUser(const QString& value);

protected:
    QString DisplayText() const override;
    QWidget* CreateEditor() override;
    QRect EditorRect() const override;
    void AdjustEditor() override;
    bool EditorKeyPress(const QKeyEvent& key) override;
    bool EditorDoubleClick() override;

private:
    QLineEdit* Edit() const;
    void ShowValue();
    void CreateRequestButton();
    void DiscardRequestButton();
    bool RequestOnlyKeyPress(const QKeyEvent& key);
    void TextEdited(const QString& text);

    QString FValue;
    /// Outlasts the editor, which its click closes, until the row is left.
    QToolButton* FRequestButton = nullptr;
};
