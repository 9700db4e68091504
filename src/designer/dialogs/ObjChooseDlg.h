#pragma once

#include "designer/dialogs/ChooserDlg.h"

class QListWidget;
class TEditorContext;

/// Picks one of the design's objects of a class by its name.
class TObjChooseDlg : public TChooserDlg {
    Q_OBJECT

public:
    TObjChooseDlg(const TEditorContext& context, const QMetaObject& classToList, const QString& value,
                  QWidget* parent = nullptr);

    /// Empty for no object.
    QString Value() const;

private:
    QListWidget* FObjects;
};
