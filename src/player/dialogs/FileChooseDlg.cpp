#include "player/dialogs/FileChooseDlg.h"

#include "foundation/settings/QivIni.h"
#include "foundation/text/Lists.h"
#include "player/Translator.h"
#include "player/dialogs/DialogTexts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr QSize FormSize(280, 270);

} // namespace

TFileChooseDlg::TFileChooseDlg(const QStringList& names, const QString& preselected, QWidget* parent)
    : THeadlineForm(parent), FJixFiles(new QListWidget) {
    FJixFiles->setObjectName("lbJixFiles");
    FJixFiles->addItems(names);
    FJixFiles->setCurrentRow(IndexOfTextInArray(names, preselected));
    connect(FJixFiles, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem* item) {
        if (item->isSelected())
            accept();
    });
    Body().addWidget(FJixFiles);
    setFixedSize(FormSize);
}

bool TFileChooseDlg::Execute(const QString& langIniFile, const TTranslator& tl) {
    const TFileChooseTexts texts = ReadFileChooseTexts(TQivIni(langIniFile));
    setWindowTitle(texts.Caption);
    Headline().setText(texts.Title);

    QPushButton* start = AddButton("btnStart", texts.Start);
    start->setDefault(true);
    connect(start, &QPushButton::clicked, this, [this, &tl, noSelection = texts.NoSelection] {
        if (FJixFiles->selectedItems().isEmpty())
            TranslatedMessageDlg(noSelection, mtInformation, {mrOk}, tl);
        else
            accept();
    });
    connect(AddButton("btnExit", texts.Exit), &QPushButton::clicked, this, &QDialog::reject);
    return exec() == mrOk;
}

QString TFileChooseDlg::Selected() const {
    const QListWidgetItem* item = FJixFiles->selectedItems().value(0);
    return item ? item->text() : QString();
}
