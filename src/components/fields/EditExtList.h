#pragma once

#include "menu/controls/EditExtMain.h"

#include <QComboBox>
#include <QStyleOptionViewItem>

/// Draws one item, in the open list and in the closed box.
using TDrawItem = std::function<void(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index)>;

/// The labelled field with a drop-down list.
class TEditExtList : public TEditExtMain {
    Q_OBJECT
public:
    /// Only csDropDown takes values that are not on the list.
    enum TStyle { csDropDown, csDropDownList, csOwnerDrawFixed };

    explicit TEditExtList(QWidget* parent = nullptr);

    QString Value() const { return FValue; }
    /// Cuts the value to MaxLength and keeps it unless OnCheckValue refuses. A list style takes its first item in
    /// place of a value that it does not offer. It reports no change.
    void SetValue(const QString& value);

    /// 0 is no limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int length);

    QStringList Items() const;
    void SetItems(const QStringList& items);

    TStyle Style() const { return FStyle; }
    void SetStyle(TStyle style);
    void SetDropDownCount(int count);

    /// Gives the box another height than its natural one.
    void CorrectHeight(int realHeight);

    QComboBox& cbValue() const { return *FCombo; }

    void Request1Value() override;
    void Request2Value() override;
    int EditHeight() const override { return FEditHeight.value_or(FCombo->sizeHint().height()); }
    void Resize() override;

    /// For csOwnerDrawFixed.
    TDrawItem OnDrawItem;

protected:
    void SelectInput() override;
    void ClearInput() override;

private:
    int IndexOf(const QString& value) const;
    void ShowValue();
    void InputChanged(const QString& text);

    QComboBox* FCombo;
    QString FValue;
    int FMaxLength = 0;
    TStyle FStyle = csDropDown;
    std::optional<int> FEditHeight;
};
