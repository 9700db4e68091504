#pragma once

#include <QDialog>

class QLineEdit;
class TEditorContext;
class TVirtualDrive;

/// Lets the author create, show and remove the virtual drive.
class TVirtDriveDlg : public QDialog {
    Q_OBJECT

public:
    TVirtDriveDlg(TEditorContext& context, TVirtualDrive& drive, QWidget* parent = nullptr);

private:
    QLayout* BuildLetterRow();
    QLayout* BuildCommands();
    QWidget* BuildState();

    /// Null while the field holds no letter.
    QChar Letter() const;
    void Search();
    void Step(int letters);
    void Create();
    void Remove();
    void RemoveAll();
    void Explore();

    TEditorContext& FContext;
    TVirtualDrive& FDrive;
    QLineEdit* FLetter;
};
