#include "publishing/update/OnlineUpdateDlg.h"

#include "foundation/files/Execute.h"
#include "foundation/identity/RegMasterDlg.h"
#include "foundation/widgets/SystemFont.h"
#include "publishing/DialogParts.h"
#include "toolkit/richtext/RichView.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/Progress.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QProgressBar>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr QSize DefaultSize(520, 380);
constexpr int NoticeTimeMs = 500;

/// A message gives font sizes in points and names its colours as our files do; Qt knows neither.
QString ToQtHtml(QString html) {
    constexpr auto AnyCase = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression Size(R"re(<font size="(\d+)">)re", AnyCase);
    static const QRegularExpression Colors(R"re(<font color="cl(\w+)" bgcolor="cl(\w+)">)re", AnyCase);
    html.replace(Size, R"(<font style="font-size: \1pt">)");
    html.replace(Colors, R"(<font style="color: \1; background-color: \2; white-space: pre">)");
    return html;
}

/// The news come from the network, so a link must not start anything on this computer.
void OpenWebLink(const QString& target) {
    if (target.startsWith("http://", Qt::CaseInsensitive) || target.startsWith("https://", Qt::CaseInsensitive))
        OpenDocument(target);
}

} // namespace

TOnlineUpdateDlg::TOnlineUpdateDlg(TQivOnlineUpdate& onlineUpdate, const TUpdateResult& found,
                                   TAutoUpdateInterval interval, QWidget* parent)
    : QDialog(parent), FOnlineUpdate(onlineUpdate), FNewLastMsgID(found.NewLastMsgID),
      FInfo(Named("lInfo", new TRichView)), FProgress(new QProgressBar),
      FInterval(Named("cbAutoUpdate", new QComboBox)),
      FSearch(Named("btnSearch", new QPushButton("Neue Version suchen"))) {
    setWindowTitle("Update-Assistent");
    QLabel* description = Note(Format("Dieser Assistent prüft mit einer Internet-Anfrage, ob es eine neue Version von "
                                      "%s gibt. Sie verwenden Version %s",
                                      onlineUpdate.RegDlg.AppName(), onlineUpdate.RegDlg.Version));
    FInfo->Document().setDefaultFont(font());
    connect(FInfo, &TRichView::OnJump, this, OpenWebLink);
    FProgress->setTextVisible(false);
    FProgress->hide();

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(FSearch, QDialogButtonBox::AcceptRole);
    buttons->addButton("Schließen", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TOnlineUpdateDlg::Search);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setLayout(Column({description, FInfo, FProgress, CreateIntervalRow(interval), buttons}));
    FSearch->setDefault(true);
    FSearch->setFocus();
    SetFormSystemFont(*this);
    resize(DefaultSize);
    ShowMessage(found.Msg.isEmpty() ? Format("Bitte klicken Sie auf \"%s\".", FSearch->text()) : found.Msg);
}

TAutoUpdateInterval TOnlineUpdateDlg::AutoUpdateInterval() const {
    return TAutoUpdateInterval(FInterval->currentData().toInt());
}

QLayout* TOnlineUpdateDlg::CreateIntervalRow(TAutoUpdateInterval interval) {
    FInterval->addItem("Alle 4 Wochen", int(aai4Weeks));
    FInterval->addItem("Alle 8 Wochen", int(aai8Weeks));
    FInterval->addItem("Ein mal im Jahr", int(aai1Year));
    FInterval->setCurrentIndex(std::max(FInterval->findData(int(interval)), 0));
    FInterval->hide();
    auto* label = new QLabel("Automatisch nach neuen Versionen suchen");
    label->hide();

    auto* link = Named("lSettings", new QLabel("<a href=\"#\">Einstellungen...</a>"));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(link, &QLabel::linkActivated, this, [this, link, label] {
        label->show();
        FInterval->show();
        FInterval->setFocus();
        link->hide();
    });
    return Row({link, label, FInterval, Stretch});
}

void TOnlineUpdateDlg::ShowMessage(const QString& html) {
    FInfo->setHtml(ToQtHtml(html));
}

void TOnlineUpdateDlg::Search() {
    ShowMessage("Suche neue Version. Bitte warten...");
    FSearch->setEnabled(false);
    FProgress->show();
    FProgress->setValue(40);
    // A quick answer that equals the last one would otherwise look as if nothing had happened.
    TProgressScope().WaitUntil([] { return false; }, NoticeTimeMs);
    FProgress->setValue(60);

    const TUpdateResult found = FOnlineUpdate.CheckForUpdates(true);
    FNewLastMsgID = std::max(FNewLastMsgID, found.NewLastMsgID);
    FProgress->hide();
    FSearch->setEnabled(true);
    FSearch->setFocus();
    ShowMessage(found.Msg);
}
