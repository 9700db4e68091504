#pragma once

#include "menu/viewers/IntroDlg.h"
#include "menu/viewers/ViewTxtDlg.h"

#include <QWidget>

#include <memory>

class TOpenMenu;
struct TIntroStep;
struct TProjectOptions;

/// A plain area of colour that hides the desktop behind the intro.
class TDesktopCoverDlg : public QWidget {
public:
    /// It shows at once.
    explicit TDesktopCoverDlg(const TProjectOptions& options);
};

/// What the project shows before its menu: up to four steps of picture, video, text and program.
class TIntro {
public:
    /// Reports each file that the project names and the medium lacks.
    explicit TIntro(const TOpenMenu& menu);

    /// False when the user has refused a text that has to be accepted.
    bool Run();

private:
    bool RunIntroStep(const TIntroStep& step);
    QString ExistingFile(const QString& name, const QString& kind) const;

    const TOpenMenu& FMenu;
    TViewTxtDlg FText;
    TIntroDlg FMedia;
    std::unique_ptr<TDesktopCoverDlg> FCover;
};
