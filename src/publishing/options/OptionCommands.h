#pragma once

#include <QObject>

class TEditorContext;
struct TNewFileRequest;

/// The editor's commands for the options of the project and of the program, the languages, a new project and the
/// update check. Each dialog lives only while it runs.
class TOptionCommands : public QObject {
    Q_OBJECT

public:
    explicit TOptionCommands(TEditorContext& context);

    /// Opens on the page that was shown last, or at the control of that name, such as "eCDName"; `row` is for a list.
    void ShowProjectSettings(const QString& control = {}, int row = -1);
    /// `code` becomes the filter.
    void ShowLangLinkDlg(const QString& code = {});
    /// Shows something only when the check is due and has news.
    void CheckForUpdateAtStart();
    /// False when the author cancels.
    bool AskNewProject(TNewFileRequest& request);

private:
    void ShowProgramOptions();
    void CheckForUpdate(bool showAlways);

    TEditorContext& FContext;
};
