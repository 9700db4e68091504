#pragma once

#include "toolkit/ui/FileDialog.h"

#include <QWidget>

class QComboBox;

/// The input "cbFileName" with its recent names, and a button that asks a file dialog.
class TFileNameBox : public QWidget {
    Q_OBJECT

public:
    /// The box owns the dialog.
    explicit TFileNameBox(TOpenDialog* dialog);

    QComboBox& Combo() const { return *FCombo; }
    QString FileName() const;

signals:
    void OnChange();
    void OnBeforeBrowse();
    /// The dialog has given a name.
    void OnBrowsed();

private:
    void Browse();

    TOpenDialog* FDialog;
    QComboBox* FCombo;
};
