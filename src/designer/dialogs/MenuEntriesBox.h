#pragma once

#include <QGroupBox>

class QLineEdit;
class QTreeWidgetItem;
class TActionEditor;
class TEditorContext;
class THotKeyEdit;
class TRecordList;
struct TQivMenu;
struct TQivMenuEntry;

/// The part of the menu editor that edits the entries of one menu.
class TMenuEntriesBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TMenuEntriesBox(TEditorContext& context, QWidget* parent = nullptr);

    TRecordList& List() const { return *FEntries; }

    TQivMenu* ActMenu() const { return FActMenu; }
    /// Drops a pending change. Null disables the box.
    void SetActMenu(TQivMenu* menu);
    /// Follows the menu's caption.
    void UpdateTitle();

private:
    void AddFields(TEditorContext& context);
    void ConnectList();
    void ShowEntry(const TQivMenuEntry& entry);
    bool CheckEntry();
    void PostEntry(QTreeWidgetItem* row);

    TQivMenu* FActMenu = nullptr;
    TRecordList* FEntries;
    QLineEdit* FCaption = nullptr;
    QLineEdit* FCaptionField = nullptr;
    THotKeyEdit* FHotKey;
    TActionEditor* FAction;
};
