#include "designer/dialogs/PageNrChooseDlg.h"

#include "menu/controls/QivPageControl.h"
#include "menu/controls/QivTabSheet.h"
#include "toolkit/text/Numbers.h"

#include <QListWidget>

namespace {

constexpr QSize FirstSize(300, 300);

} // namespace

TPageNrChooseDlg::TPageNrChooseDlg(const TGormPathList& paths, const TQivPageControl& pages, const QString& value,
                                   QWidget* parent)
    : TChooserDlg(paths, FirstSize, parent), FPages(new QListWidget) {
    setWindowTitle("Seite auswählen");
    FPages->setObjectName("lbPages");
    for (const TQivTabSheet* page : pages.GetPages())
        FPages->addItem(page->Title());
    if (const int number = StrToIntDef(value, 0); number > 0)
        FPages->setCurrentRow(number - 1);
    connect(FPages, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    AddCaptioned("Ausgewählte Seite", FPages);
}

QString TPageNrChooseDlg::Value() const {
    const int row = FPages->row(FPages->selectedItems().value(0));
    return row < 0 ? QString() : QString::number(row + 1);
}
