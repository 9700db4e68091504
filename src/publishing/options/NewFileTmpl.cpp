#include "publishing/options/NewFileTmpl.h"

#include "components/choosers/PictureBox.h"
#include "foundation/settings/CustomIniFile.h"
#include "foundation/text/Split.h"
#include "publishing/DialogParts.h"
#include "toolkit/ui/Icons.h"

#include <QListWidget>
#include <QPainter>
#include <QTextEdit>

namespace {

constexpr char ChoiceKey[] = "DefTemplate";
constexpr QStringView InfoMarker = u"<info>";
constexpr int ListWidth = 180;
constexpr int RowHeight = 36;
constexpr int DescriptionHeight = 112;
constexpr int InfoIconSide = 16;
constexpr int ParagraphGap = 4;

/// Every row gets an icon of one size, so that the captions line up.
QIcon CenteredIcon(const QImage& icon) {
    QPixmap cell(TemplateIconSize);
    cell.fill(Qt::transparent);
    QPainter(&cell).drawImage((cell.width() - icon.width()) / 2, (cell.height() - icon.height()) / 2, icon);
    QIcon result(cell);
    result.addPixmap(cell, QIcon::Selected);
    return result;
}

void ShowDescription(QTextEdit& view, const QString& description) {
    view.clear();
    QTextCursor cursor(view.document());
    QTextBlockFormat paragraph;
    paragraph.setBottomMargin(ParagraphGap);
    cursor.setBlockFormat(paragraph);

    QTextImageFormat bullet;
    bullet.setName("info");
    bullet.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    view.document()->addResource(QTextDocument::ImageResource, QUrl(bullet.name()),
                                 Icon("emblem-information").pixmap(InfoIconSide));

    for (bool first = true; QString line : SplitByText(description, "<br>")) {
        if (!std::exchange(first, false))
            cursor.insertBlock();
        if (line.startsWith(InfoMarker, Qt::CaseInsensitive)) {
            cursor.insertImage(bullet);
            line = u' ' + line.sliced(InfoMarker.size());
        }
        cursor.insertText(line, {});
    }
    view.moveCursor(QTextCursor::Start);
}

} // namespace

TFrmNewFileTmpl::TFrmNewFileTmpl(QWidget* parent)
    : QWidget(parent), FList(Named("lbVorlage", new QListWidget)), FPreview(Named("iVorlage", new TPictureBox)),
      FDescription(Named("mVorlage", new QTextEdit)) {
    FList->setFixedWidth(ListWidth);
    FList->setIconSize(TemplateIconSize);
    FPreview->SetHiRes(true);
    FPreview->SetCaption("(kein Vorschaubild)");
    FDescription->setReadOnly(true);
    FDescription->setFocusPolicy(Qt::NoFocus);
    FDescription->setFixedHeight(DescriptionHeight);
    connect(FList, &QListWidget::currentRowChanged, this, &TFrmNewFileTmpl::ShowSelected);
    connect(FList, &QListWidget::itemDoubleClicked, this, &TFrmNewFileTmpl::OnTemplateDblClick);
    setLayout(Row({FList, Column({FPreview, FDescription})}));
    layout()->setContentsMargins({});
}

void TFrmNewFileTmpl::Init(const TCustomIniFile& ini, const QString& section) {
    FList->clear();
    FItems = ReadTemplates(TemplatesDir, FileExt);
    for (const TTemplItem& item : FItems)
        (new QListWidgetItem(CenteredIcon(item.Icon), item.Caption, FList))->setSizeHint({0, RowHeight});
    FList->setCurrentRow(ini.ReadInteger(section, ChoiceKey, 0));
    ShowSelected();
}

void TFrmNewFileTmpl::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    ini.WriteInteger(section, ChoiceKey, FList->currentRow());
}

QString TFrmNewFileTmpl::TemplateFile() const {
    const TTemplItem item = Selected();
    return item.IsStandard() ? QString() : item.TemplateFile;
}

TTemplItem TFrmNewFileTmpl::Selected() const {
    return FItems.value(FList->currentRow(), {.Desc = NoTemplateDesc});
}

void TFrmNewFileTmpl::ShowSelected() {
    const TTemplItem item = Selected();
    FPreview->SetImage(item.Preview);
    ShowDescription(*FDescription, item.Desc);
}
