#pragma once

#include "player/dialogs/HeadlineForm.h"

class QListWidget;
class TTranslator;

/// Lets the user choose one of the menus that lie in the same folder.
class TFileChooseDlg : public THeadlineForm {
    Q_OBJECT
public:
    /// `preselected` is looked for without regard to case, and need not be among the names.
    explicit TFileChooseDlg(const QStringList& names, const QString& preselected = {}, QWidget* parent = nullptr);

    /// True when a menu was chosen. Call it once.
    bool Execute(const QString& langIniFile, const TTranslator& tl);

    /// Empty while nothing is selected.
    QString Selected() const;

private:
    QListWidget* FJixFiles;
};
