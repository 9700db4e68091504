#pragma once

#include "designer/dialogs/ChooserDlg.h"

class QListWidget;
class TQivPageControl;

/// Picks one page of a page object by its number, which counts from 1.
class TPageNrChooseDlg : public TChooserDlg {
    Q_OBJECT

public:
    TPageNrChooseDlg(const TGormPathList& paths, const TQivPageControl& pages, const QString& value,
                     QWidget* parent = nullptr);

    /// Empty while no page is selected.
    QString Value() const;

private:
    QListWidget* FPages;
};
