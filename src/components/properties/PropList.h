#pragma once

#include "components/properties/PropMain.h"

class QComboBox;
class QStyleOptionViewItem;

/// Whether the items are plain lines, or "key=caption" with a number or a name as key.
enum TListStyle { lsSimple, lsIntList, lsEnumList };

/// A property row for a choice from a list, in which an empty line is a separator.
class TPropList : public TPropMain {
    Q_OBJECT

public:
    using TPropMain::TPropMain;

    /// An invalid key gives an error box and turns the style into lsSimple.
    STORED_PROPERTY(QStringList, Items, {}, ItemsChanged())
    STORED_PROPERTY(TListStyle, ListStyle, lsSimple, ItemsChanged())

    /// The chosen item's caption, its place in Items, and its key where the style has one of that kind.
    QString Value() const { return FCaptionShown == ValueEmpty ? QString() : FCaptionShown; }
    int ItemIndex() const { return FItemIndex; }
    int ValueID() const;
    QString ValueEnumName() const;
    /// What stands for the choice: the key, or in lsSimple the value.
    QString ValueKey() const;

    /// For a value that the list lacks, these choose the first item and report that as the user's change.
    void SetValue(const QString& value);
    void SetValueID(int id);
    void SetValueEnumName(const QString& name);

    /// The way to load the row from an object, by what ValueKey() gives: an unlisted value is shown as it is, and
    /// nothing is ever reported.
    void LoadValue(const QString& key);

    /// These take a whole line; an invalid key gives an error box.
    void ValueAdd(const QString& line);
    void ValueInsert(int index, const QString& line);
    /// These take captions. Deleting the chosen item falls back to the first.
    void ValueDelete(const QString& value);
    void ValueChange(const QString& oldValue, const QString& newValue);
    void Clear();

    /// Sets ComboBoxWidth to what the widest line needs.
    void CalcComboBoxWidth(int extraWidth);

    void ChangedByUser() override;
    void SetValueByUser() override;
    void CopyToClipboard() override;
    void PasteFromClipboard() override;

    /// The caption that stands for the empty value.
    QString ValueEmpty;
    /// For the drop-down; 0 keeps its own width and number of visible entries.
    bool Sorted = false;
    int ComboBoxWidth = 0;
    int DropDownCount = 0;
    bool OwnerDraw = false;
    /// Draws an entry, whose Qt::UserRole is its index in Items, on its filled background.
    std::function<void(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& entry)> OnDrawItem;

signals:
    void OnChangedByUser(const QString& value, int valueID, const QString& valueEnumName);
    /// Every choice, by the user or from code.
    void OnChanged(const QString& value, int valueID, const QString& valueEnumName);

protected:
    QString DisplayText() const override { return FCaptionShown; }
    QWidget* CreateEditor() override;

private:
    QComboBox* DropDown() const;
    QString CaptionOf(int index) const;
    bool HasValidKey(const QString& line) const;
    int IndexOfCaption(const QString& caption, Qt::CaseSensitivity keyedCase = Qt::CaseSensitive) const;
    int IndexOfKey(const QString& key) const;

    void ItemsChanged();
    void Show(int index, const QString& unlisted = {});
    void SelectOrFallBack(int index);
    void Take(int index);
    void EmitChanged();

    void FillDropDown(QComboBox* dropDown) const;
    void ShowChoice(QComboBox* dropDown) const;
    int EntryPastSeparators() const;

    int FItemIndex = -1;
    QString FCaptionShown;
};
