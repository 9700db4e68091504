#pragma once

#include "entries/import/NodeBatch.h"
#include "entries/import/SourceValue.h"

#include <QDialog>

class QComboBox;
class TEditorContext;
class TFileNameBox;

/// Imports a kind of file whose values are known beforehand: it asks for the file, and for the field of each value.
class TFixedFileImportDlg : public QDialog {
    Q_OBJECT

public:
    void accept() override;
    void done(int result) override;

protected:
    struct TKind {
        QString Title;
        QString Heading;
        /// Above the labels of the values.
        QString SourceColumn;
        QList<TSourceValue> Values;
        QString Filter;
        QString DefaultExt;
        QString RecentSection;
        int HelpContext = 0;
    };

    TFixedFileImportDlg(TEditorContext& context, TContentTreeView& view, TKind kind);

    /// Returns the closing message. What it throws is shown, and the dialog stays open.
    virtual QString Import(TNodeBatch& batch, const QString& fileName, const TFieldChoices& choices) const = 0;

private:
    QLayout* CreateChoices();
    QString RunImport();

    TEditorContext& FContext;
    TContentTreeView& FView;
    const TKind FKind;
    TFileNameBox* FFile;
    QList<QComboBox*> FChoices;
};
