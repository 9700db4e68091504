#pragma once

#include "menu/objects/JixObject.h"

#include <functional>
#include <memory>

class TDesign;
class TEditorContext;
class TQivOpenDlg;
class TStretchHandle;
class TWinControl;
struct TObjectPreset;

/// The commands that put new objects on the page: empty ones, and ones filled from files or the clipboard.
class TObjectCreator : public QObject {
    Q_OBJECT

public:
    TObjectCreator(TEditorContext& context, TStretchHandle& handles, QObject* parent);

    void SetEnabled(bool enabled) const;
    void PasteBitmap();

signals:
    /// Raised before the object is selected.
    void OnObjectCreated(TControl& object);

private:
    TWinControl& GetInsertParent() const;
    /// An exception from `fill` leaves no object behind.
    void InsertObject(TJixKind kind, const std::function<void(TControl&)>& fill);
    void InsertPreset(const TObjectPreset& preset);
    void WarnOfSecondTree() const;

    void InsertTextFiles();
    void InsertImageFiles();
    QStringList ChooseFiles(TQivOpenDlg& dialog);
    void InsertOrReport(TJixKind kind, const std::function<void(TControl&)>& fill, const QString& failure);

    TEditorContext& FContext;
    TStretchHandle& FHandles;
    QList<QAction*> FActions;
};

/// The first tree of the design; null when it has none.
TControl* FindTreeObject(const TDesign& design);
