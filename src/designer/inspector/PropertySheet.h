#pragma once

#include "designer/inspector/PropertyTable.h"

#include <QHash>
#include <QTabWidget>

class TAssociateQuestion;
class TDesignSurface;
class TEditorContext;
class TPropContainer;

/// Turns a sheet's table into tabs, groups and rows, shows the first selected object in them, and passes the author's
/// changes on to all selected objects.
class TPropertySheet : public QTabWidget {
    Q_OBJECT

public:
    TPropertySheet(const TSheetTable& table, TEditorContext& context, TDesignSurface& surface,
                   TAssociateQuestion& question);

    const TSheetTable& Table() const { return FTable; }
    TEditorContext& Context() const { return FContext; }
    TDesignSurface& Surface() const { return FSurface; }
    TAssociateQuestion& Question() const { return FQuestion; }

    /// The row has to exist.
    const TRow& Row(const QString& name) const { return *FTable.Rows.Find(name); }
    /// Null for an unknown name.
    TPropMain* Widget(const QString& name) const { return FWidgets.value(name); }

    /// From TakeSelection to Unload the sheet works on the selection, which must be of its kind.
    void TakeSelection();
    void Unload() { FHasSelection = false; }
    /// Reads all rows again. It writes to no object, and leaves a half-typed text alone unless its property has
    /// changed.
    void Load();

    /// What the row works on, and the first of these; none while the sheet is unloaded.
    QList<TControl*> ObjectsOf(const TRow& row) const;
    TControl* ObjectOf(const TRow& row) const;
    TControl* SelectedObject() const;

    /// Only writes: the change has to be completed by Change.
    void Write(const TRow& row, TControl& object, const QVariant& value);
    /// Runs `change`, if any, for each of the row's objects, offers to set the rows that it needs, and marks the
    /// design.
    void Change(const TRow& row, const std::function<void(TControl& object)>& change);
    void Apply(const TRow& row, const QVariant& value);
    void MarkChanged();

    /// A path that finds the same row in other sheets, whatever an action has made of its caption.
    QString PlaceOf(const TPropMain& row) const { return Row(row.objectName()).Path(); }
    /// Shows the tab or row with this path, and returns the row. A path that leads nowhere changes nothing.
    TPropMain* OpenPropPath(const QString& path);
    /// Turns to the row's tab, opens its groups and scrolls to it.
    void Reveal(TPropMain& row);
    void SetAllExpanded(bool expanded);
    /// Marks the rows, groups and tabs in which the text occurs, and says whether there are any.
    bool MarkMatches(const QString& text);

signals:
    void OnRowEntered(TPropMain& row);
    void OnRowLeft(TPropMain& row);
    /// By the author, not by OpenPropPath or Reveal.
    void OnTabChosen(const QString& caption);
    void OnProjectOptionRequested(const QString& controlName);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddRow(const TRow& row);
    TPropContainer& GroupAt(const QStringList& path);
    int TabIndexOf(const QString& caption) const;
    QWidget& TabContent(const QString& caption);
    void ShowTab(int index);
    void OfferNeeds(const TRow& row, TControl& object);

    const TSheetTable& FTable;
    TEditorContext& FContext;
    TDesignSurface& FSurface;
    TAssociateQuestion& FQuestion;
    QHash<QString, TPropMain*> FWidgets;
    QHash<QString, TPropMain*> FWidgetsByPath;
    QHash<QStringList, TPropContainer*> FGroups;
    bool FHasSelection = false;
    bool FTurningPage = false;
};
