#pragma once

#include <QDialog>

class QDialogButtonBox;
class QVBoxLayout;
class TGormPathList;

/// The frame of a dialog behind a property's "..." button: "OK" and "Abbrechen" below the content, and a size and
/// place that are remembered.
class TChooserDlg : public QDialog {
    Q_OBJECT

protected:
    TChooserDlg(const TGormPathList& paths, QSize firstSize, QWidget* parent);

    /// The caption of the row for choosing nothing.
    static QString NoChoice() { return "(keins)"; }

    void AddCaptioned(const QString& caption, QWidget* control);

    QVBoxLayout* const FContent;
    QDialogButtonBox* const FButtons;
};
