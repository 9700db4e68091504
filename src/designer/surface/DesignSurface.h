#pragma once

#include "designer/surface/ObjectKinds.h"
#include "designer/surface/ObjectList.h"
#include "designer/surface/StretchHandle.h"

#include <QWidget>

class QLabel;
class QMenu;
class TContentTree;
class TDesignerCommands;
class TObjectCreator;
class TEditorContext;

/// Shows the menu window of the open project at its real size, and lets the author put objects on it and arrange them.
/// It marks the design changed for all that happens through it or its handles, and refreshes the grips after every
/// SetNotSavedDes.
class TDesignSurface : public QWidget {
    Q_OBJECT

public:
    explicit TDesignSurface(TEditorContext& context, QWidget* parent = nullptr);
    ~TDesignSurface() override;

    /// The selection, with its signals and its clipboard commands. A newly loaded design reports an empty selection.
    TStretchHandle& Handles() const { return *FHandles; }
    /// For the place above the inspector.
    TObjectList& ObjectList() const { return *FObjectList; }

    /// The edit commands are meant for the design: it is shown, and no other control is the active one. While a
    /// menu is open from the keyboard the menu bar holds the focus, so the caller names the control that had it.
    bool HasFocus(const QWidget* activeControl) const;

    /// Makes a picture object of the clipboard's bitmap. A failure is reported in an error box.
    void PasteBitmap();

    /// Takes the name without its prefix. The object list and the window's choice of a tool-tip object follow.
    /// Throws EComponentError.
    void RenameObject(TControl& object, const QString& niceName);
    /// What the window may choose to show the long tool tips: none, and each formatted text.
    QStringList ToolTipCtrlChoices() const;

    /// The project's content tree while the design has an object that shows it, else null.
    TContentTree* GetDesTree() const;

signals:
    /// The bounds during a drag, and an empty text afterwards.
    void OnStatusText(const QString& text);
    /// The author wants to edit what the selected objects show: by a double click, acImgLoad or acMemLoad.
    void OnEditContent();
    /// By acObjProperties: the inspector should draw attention to itself.
    void OnPropertiesRequested();
    /// By acClone in the content tree.
    void OnCloneEntries();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    void ConnectHandles();
    void AddActions();

    void DesignLoaded();
    void DesignClearing();
    void FitCanvas();
    void UpdateActions();
    bool AllowSelect(const TControl& control) const;
    void SetupObject(TControl& control);
    void SelectionChanged();
    void ObjectsDeleted();
    void UpdateEmptyHint();
    void ShowPopup(QPoint globalPosition);

    TEditorContext& FContext;
    QWidget* FCanvas = nullptr;
    QLabel* FNoObjects = nullptr;
    TStretchHandle* FHandles = nullptr;
    /// Null once a parent that the window gave it has deleted it.
    QPointer<TObjectList> FObjectList;
    TObjectCreator* FCreator = nullptr;
    TDesignerCommands* FCommands = nullptr;
    QMenu* FPopup = nullptr;
};
