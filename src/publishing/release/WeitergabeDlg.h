#pragma once

#include "menu/model/JixTypes.h"
#include "publishing/release/ReleaseOptions.h"

#include <QDialog>

class QAbstractButton;
class QPushButton;
class TEditorContext;
class TFindingsView;

/// The window of the release run, with its options and its findings. It stays open beside the main window while the
/// author mends what was found, and has no parent so that it does not cover that window.
class TWeitergabeDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int NavigationStep = 5;

    explicit TWeitergabeDlg(TEditorContext& context);
    ~TWeitergabeDlg() override;

    void done(int result) override;

signals:
    void OnJumpToError(const TJumpToError& target);

protected:
    bool event(QEvent* event) override;

private:
    QWidget* BuildTestOptions();
    QLayout* BuildLanguageRow(QAbstractButton* useCode);
    QWidget* BuildSaveOptions();
    QPushButton* NewActionButton(const char* name, const QString& caption, const QString& action);

    void Run();
    void JumpToError();
    void SaveMessages();

    TEditorContext& FContext;
    TReleaseOptions FOptions;
    TFindingsView* FMessages;
    QPushButton* FCheck;
    QPushButton* FJump;
    QPushButton* FSave;
};
