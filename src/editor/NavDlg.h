#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class TEditorContext;

/// The project navigator: the five steps from an empty project to a finished menu, with the present one in red.
class TNavDlg : public QDialog {
    Q_OBJECT

public:
    TNavDlg(TEditorContext& context, QWidget* mainWindow);

    /// From 1 to 5; a negative step is that of the view that is showing.
    void LightItem(int step);
    /// Goes to the main window's bottom right corner, `marginBelow` further up.
    void AlignWnd(int marginBelow);
    void Flash();

signals:
    void OnVisibleChanged(bool visible);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct TStep {
        QAction* Action;
        QLabel* Number;
        QPushButton* Button;
        QLabel* Explanation;
    };

    void ShowExplanations(bool show);
    void UpdateButtons();

    TEditorContext& FContext;
    std::array<TStep, 5> FSteps;
};
