#pragma once

#include "menu/objects/JixObject.h"
#include "toolkit/components/WinControl.h"

#include <QComboBox>
#include <QPointer>

/// The input field of a menu: a flat line of text that searches the tree or leads a browser to an address.
class TJixComboBox : public TWinControl, public TJixObject {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(TJixInfo JixInfo READ JixInfo WRITE SetJixInfo)
    Q_PROPERTY(TControl* CtrlJix READ CtrlJix WRITE SetCtrlJix)

public:
    /// With a list of earlier inputs, a bare line, or the list alone.
    enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };
    Q_ENUM(TComboBoxStyle)

    explicit TJixComboBox(QWidget* parent = nullptr);

    STORED_PROPERTY(TComboBoxStyle, Style, csDropDown, LookChanged())
    STORED_PROPERTY(TColor, ColorArrow, clBlack, LookChanged())
    STORED_PROPERTY(TColor, ColorArrowBackground, TColor(0xC5D6D9), LookChanged())
    STORED_PROPERTY(TColor, ColorBorder, TColor(0x8396A0), LookChanged())
    STORED_PROPERTY(int, ButtonWidth, 11, LookChanged())
    STORED_PROPERTY(QString, JixTextField, {})
    Q_PROPERTY(QString Text READ Text WRITE SetText)

    QString Text() const { return FCombo->currentText(); }
    void SetText(const QString& text) { FCombo->setEditText(text); }
    /// The writer leaves the text as it is.
    QStringList Items() const;
    void SetItems(const QStringList& items);

    /// The object that the field drives; null again once that is deleted.
    TControl* CtrlJix() const { return FCtrlJix; }
    void SetCtrlJix(TControl* control) { FCtrlJix = control; }

    QComboBox& Combo() const { return *FCombo; }

    /// OnClick reports the choice of a list item, not a click into the text.
    void Click() override {}

signals:
    /// The user has edited the text.
    void OnChange();
    void OnKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void OnKeyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    void DesigningChanged() override;
    bool InnerTakesMouse() const override { return !IsDesigning(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LookChanged();

    QComboBox* FCombo;
    QPointer<TControl> FCtrlJix;
};

using TComboBoxStyle = TJixComboBox::TComboBoxStyle;
using enum TJixComboBox::TComboBoxStyle;
