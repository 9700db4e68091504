#pragma once

#include "designer/inspector/AssociateQuestion.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

class QLineEdit;
class QStackedWidget;
class TCountTimer;
class TDesignSurface;
class TEditorContext;
class TPropertyHelp;
class TPropertySheet;
class TPropMain;
struct TSheetTable;

/// The column beside the design surface. It shows the sheet that suits the selection, and keeps the author's place in
/// it from one selection to the next.
class TInspector : public QWidget {
    Q_OBJECT

public:
    TInspector(TEditorContext& context, TDesignSurface& surface, QWidget* parent = nullptr);
    ~TInspector() override;

    /// The row that has the focus.
    TPropMain* ActiveProp() const { return FActiveProp; }

    /// Null while there is no design.
    TPropertySheet* Sheet() const { return FSheet; }

    /// For the place below the design. It is shown while acHelpProp is checked.
    QWidget* PropertyHelp() const;

    /// Selects the object with this component name, or the window for an empty one, and gives the focus to the row
    /// with this name, if there is one.
    void ShowRow(const QString& objectName, const QString& rowName);

signals:
    /// The project options are to be opened at this control.
    void OnProjectOptionRequested(const QString& controlName);

private:
    void AddActions();
    void BuildWidgets();
    void ConnectCollaborators();
    const TSheetTable& TableForSelection() const;
    TPropertySheet& SheetOf(const TSheetTable& table);

    void BeforeSelectionChange();
    void SelectionChanged();
    void ShowKindHelp();
    void Refresh();
    void DesignClearing();
    void EndEditing();

    void RowEntered(TPropMain& row);
    void RowLeft(TPropMain& row);
    void TabChosen(const QString& caption);
    void SetGreyRow(TPropMain* row);

    void TypeOnSelection(const QString& text);
    void EditContent();
    void Search();
    void SetAllPropContainersExpanded(bool expanded);
    void Flash();
    void ShowPages(bool shown);

    TEditorContext& FContext;
    TDesignSurface& FSurface;
    TAssociateQuestion FQuestion;
    QWidget* FFrame = nullptr;
    QStackedWidget* FPages = nullptr;
    QLineEdit* FSearch = nullptr;
    QPointer<TPropertyHelp> FHelp;
    TCountTimer* FFlashTimer = nullptr;

    QHash<const TSheetTable*, TPropertySheet*> FSheets;
    TPropertySheet* FSheet = nullptr;
    /// The last "open all" or "close all", for the sheets that are built after it.
    std::optional<bool> FAllExpanded;

    TPropMain* FActiveProp = nullptr;
    /// The row that was entered last while the present selection stood.
    TPropMain* FPropEdit = nullptr;
    TPropMain* FGreyRow = nullptr;
    /// The path of the row or tab that the next selection opens.
    QString FPlace;
};
