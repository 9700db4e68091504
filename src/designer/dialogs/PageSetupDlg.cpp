#include "designer/dialogs/PageSetupDlg.h"

#include "designer/dialogs/RecordList.h"
#include "foundation/settings/GormPathList.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/KeyFilters.h"
#include "menu/controls/QivTabSheet.h"
#include "project/LangCodeDlg.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpContext = 240;
constexpr QSize FirstSize(640, 420);
constexpr int PageRole = Qt::UserRole;

enum TColumn { TitleColumn, EarlierTitleColumn, CodesColumn, ObjectCountColumn };

/// Null for a new page.
TQivTabSheet* PageOf(const QTreeWidgetItem& row) {
    return row.data(TitleColumn, PageRole).value<TQivTabSheet*>();
}

bool FilterLanguageCodeKey(QChar key) {
    const bool accepted = QStringView(u"0123456789abcdefABCDEF,").contains(key);
    if (!accepted)
        QApplication::beep();
    return accepted;
}

} // namespace

TPageSetupDlg::TPageSetupDlg(const TGormPathList& paths, QWidget* parent)
    : TChooserDlg(paths, FirstSize, parent),
      FPages(new TRecordList("Page", {"Seitentitel", "Bisheriger Titel", "Sprachcodes", "Objekte"})) {
    setWindowTitle("Seiten bearbeiten");
    SetHelpContext(*this, HelpContext);
    AddHelpButton(*FButtons);
    FContent->addWidget(FPages);

    FTitle = FPages->AddTextField("ePage", "Seitentitel", BuildMoreButton());
    AddLanguageCodesField(paths.IniName());
    ConnectList();
    FTitle->setFocus();
}

void TPageSetupDlg::DisplayPages(const QList<TQivTabSheet*>& pages) {
    QList<QTreeWidgetItem*> rows;
    for (TQivTabSheet* page : pages) {
        rows += new QTreeWidgetItem(
            {page->Title(), QString(), page->LanguageCodes(), QString::number(page->Controls().size())});
        rows.last()->setData(TitleColumn, PageRole, QVariant::fromValue(page));
    }
    FPages->SetRows(rows);
}

TQivTabSheetPropList TPageSetupDlg::NewPages() const {
    TQivTabSheetPropList pages;
    for (int index = 0; index < FPages->View().topLevelItemCount(); ++index) {
        const QTreeWidgetItem& row = *FPages->View().topLevelItem(index);
        auto page = std::make_unique<TQivTabSheetProp>();
        page->Title = row.text(TitleColumn);
        page->LanguageCodes = row.text(CodesColumn);
        page->TabSheet = PageOf(row);
        if (page->TabSheet)
            page->Picture = page->TabSheet->Picture();
        pages.Add(std::move(page));
    }
    return pages;
}

void TPageSetupDlg::accept() {
    if (FPages->View().topLevelItemCount() == 0) {
        ShowError(Format("Es muss mindestens eine Seite vorhanden sein! Erstellen Sie mit \"%s\" eine neue Seite oder "
                         "wählen Sie \"%s\".",
                         QString(TRecordList::NewCaption).remove(u'&'), ButtonCaption(mrCancel).remove(u'&')));
    } else if (FPages->Edit().PostAskIfChanged()) {
        QDialog::accept();
    }
}

void TPageSetupDlg::reject() {
    if (!FPages->HasChanges() || Confirm("Änderungen verwerfen und Fenster schließen?", mtWarning))
        QDialog::reject();
}

QWidget* TPageSetupDlg::BuildMoreButton() {
    auto* menu = new QMenu(this);
    const auto addInsertion = [&](const char* name, const QString& caption, QChar mark) {
        const auto insert = [this, mark] {
            FTitle->insert(mark);
            FTitle->setFocus();
        };
        menu->addAction(caption, this, insert)->setObjectName(name);
    };
    addInsertion("acInsertLineBreak", "Zeilenumbruch einfügen", u'|');
    addInsertion("acInsertShorCut", "Tastaturkürzel einfügen", u'&');

    // A push button keeps room for the arrow of its menu, which a tool button paints over its caption.
    auto* button = new QPushButton("Weitere Funktionen");
    button->setMenu(menu);
    return button;
}

void TPageSetupDlg::AddLanguageCodesField(const QString& iniName) {
    auto* choose = new QToolButton;
    choose->setObjectName("btnLanguageCodes");
    choose->setText("...");
    FLanguageCodes = FPages->AddTextField("eLanguageCodes", "Sprachcodes", choose);
    InstallKeyFilter(*FLanguageCodes, FilterLanguageCodeKey);
    connect(choose, &QToolButton::clicked, this, [this, iniName] {
        if (const auto codes = ChooseLanguageCodes(iniName, FLanguageCodes->text(), true, this))
            FLanguageCodes->setText(*codes);
    });
}

void TPageSetupDlg::ConnectList() {
    TListViewEdit& edit = FPages->Edit();
    connect(&edit, &TListViewEdit::OnNew, this, [this](bool calledByUser) {
        ShowRecord(QTreeWidgetItem());
        if (calledByUser)
            FTitle->setFocus();
    });
    connect(&edit, &TListViewEdit::OnSelectItem, this, [this](const QTreeWidgetItem* row) { ShowRecord(*row); });
    connect(&edit, &TListViewEdit::OnPost, this, &TPageSetupDlg::PostRecord);
    edit.OnPostCheck = [this](QTreeWidgetItem*) { return CheckRecord(); };
    edit.OnPostQuery = [this](QTreeWidgetItem*) {
        return Confirm(Format("Möchten Sie die geänderte Seite \"%s\" speichern?", FTitle->text()));
    };
    edit.OnDeleteQuery = [](const QTreeWidgetItem* row) {
        return Confirm(Format("Seite \"%s\" mit allen enthaltenen Objekten löschen?", row->text(TitleColumn)));
    };
}

void TPageSetupDlg::ShowRecord(const QTreeWidgetItem& row) {
    FTitle->setText(row.text(TitleColumn));
    FLanguageCodes->setText(row.text(CodesColumn));
}

bool TPageSetupDlg::CheckRecord() {
    if (!FTitle->text().isEmpty())
        return true;
    ShowError("Bitte geben Sie einen Seitentitel an.");
    FTitle->setFocus();
    return false;
}

void TPageSetupDlg::PostRecord(QTreeWidgetItem* row) {
    if (!PageOf(*row))
        row->setText(ObjectCountColumn, "0");
    else if (row->text(EarlierTitleColumn).isEmpty())
        row->setText(EarlierTitleColumn, row->text(TitleColumn));
    row->setText(TitleColumn, FTitle->text());
    row->setText(CodesColumn, FLanguageCodes->text());
}
