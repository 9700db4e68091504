#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

/// A dialog of the player: a white band with an icon and a headline, and below it the dialog's own controls.
class THeadlineForm : public QDialog {
    Q_OBJECT
protected:
    /// Without an icon it shows the program's.
    explicit THeadlineForm(QWidget* parent, const QIcon& icon = {});

    QLabel& Headline() const { return *FHeadline; }
    QVBoxLayout& Body() const { return *FBody; }

    /// Adds a button to the right end of the row at the bottom, or with `left` to its left end.
    QPushButton* AddButton(const QString& name, const QString& caption, bool left = false);

    /// Gives the window a maximise button and a size grip.
    void MakeSizable(QSize minimum);

private:
    QLabel* FHeadline;
    QVBoxLayout* FBody;
    QHBoxLayout* FLeftButtons;
    QHBoxLayout* FRightButtons;
};

/// A label that takes no text for markup or for an accelerator.
QLabel* NewPlainLabel(const QString& name, const QString& text = {});
