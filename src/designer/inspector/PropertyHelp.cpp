#include "designer/inspector/PropertyHelp.h"

#include "components/properties/PropMain.h"
#include "foundation/widgets/HelpSystem.h"
#include "toolkit/ui/ActionList.h"
#include "toolkit/ui/Icons.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>

namespace {

constexpr int SmallHeight = 100;
constexpr int IconSide = 16;
constexpr int BarIndent = 4;

QToolButton* BarButton(const char* name, const char* icon, const QString& hint) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(Icon(icon));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TPropertyHelp::TPropertyHelp(TActionList& actions, QWidget* parent)
    : QWidget(parent), FShowAction(actions.Add({.Name = "acHelpProp",
                                                .Caption = "Eigenschafts-Hilfe",
                                                .Icon = "help-hint",
                                                .Hint = "Hilfe im Designer zu jeder Objekteigenschaft anzeigen",
                                                .Checkable = true})),
      FCaption(new QLabel) {
    setObjectName("pPropHelp");
    hide();
    connect(FShowAction, &QAction::toggled, this, &QWidget::setVisible);

    auto* picture = new QLabel;
    picture->setPixmap(FShowAction->icon().pixmap(IconSide));
    FCaption->setObjectName("lHelpCaption");
    FCaption->setTextFormat(Qt::PlainText);
    FCaption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QToolButton* maximize = BarButton("btnHelpMax", "view-fullscreen", "Eigenschaftshilfe vergrößern/verkleinern");
    QToolButton* close = BarButton("btnHelpClose", "window-close", "Eigenschaftshilfe schließen");
    connect(maximize, &QToolButton::clicked, this, &TPropertyHelp::ToggleHeight);
    connect(close, &QToolButton::clicked, FShowAction, &QAction::toggle);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(BarIndent, 0, 0, 0);
    bar->setSpacing(BarIndent);
    bar->addWidget(picture);
    bar->addWidget(FCaption, 1);
    bar->addWidget(maximize);
    bar->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(bar);
    ClearPropHelp();
}

void TPropertyHelp::ShowHelpOf(const TPropMain& row) {
    FCaption->setText(row.CaptionPath());
    if (row.HelpFileTopic.isEmpty() || !ShowHelpTopic(row.HelpFileTopic))
        ShowPropHelpText(row.GetHelp());
}

void TPropertyHelp::ShowPropHelpText(const QString& html) {
    Show(html, {});
}

bool TPropertyHelp::ShowHelpTopic(const QString& topic) {
    const QUrl page = ProgramHelp().AddressOf(topic);
    if (!page.isEmpty())
        Show({}, page);
    return !page.isEmpty();
}

void TPropertyHelp::ClearPropHelp() {
    FCaption->setText(FShowAction->text() + " - Keine Eigenschaft ausgewählt");
    Show({}, {});
}

void TPropertyHelp::showEvent(QShowEvent* /*event*/) {
    if (FBrowser)
        return;
    FBrowser = new QTextBrowser;
    FBrowser->setObjectName("rvHelp");
    FBrowser->setContextMenuPolicy(Qt::PreventContextMenu);
    FBrowser->setOpenExternalLinks(true);
    FBrowser->setMinimumHeight(TPropMain::RowHeight);
    QPalette colors = FBrowser->palette();
    colors.setColor(QPalette::Base, ToQColor(clInfoBk));
    colors.setColor(QPalette::Text, ToQColor(clInfoText));
    FBrowser->setPalette(colors);
    layout()->addWidget(FBrowser);
    // The layout would show it only later, and until then it could not scroll to an anchor.
    FBrowser->show();
    Fill();
}

/// What is already there stays where the author has scrolled it.
void TPropertyHelp::Show(const QString& html, const QUrl& page) {
    if (html == FHtml && page == FPage)
        return;
    FHtml = html;
    FPage = page;
    if (FBrowser)
        Fill();
}

void TPropertyHelp::Fill() {
    if (FPage.isEmpty()) {
        FBrowser->setHtml(FHtml);
        return;
    }
    // The browser would take the page for loaded, although a text may have replaced it since. Reloading goes to the
    // anchor of the earlier address, so the new one comes after it.
    if (FBrowser->source().matches(FPage, QUrl::RemoveFragment))
        FBrowser->reload();
    FBrowser->setSource(FPage);
}

void TPropertyHelp::ToggleHeight() {
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    const int index = splitter ? splitter->indexOf(this) : 0;
    if (index < 1)
        return;
    QList<int> sizes = splitter->sizes();
    const int third = splitter->height() / 3;
    const int growth = (sizes[index] == third ? SmallHeight : third) - sizes[index];
    sizes[index] += growth;
    sizes[index - 1] -= growth;
    splitter->setSizes(sizes);
    // To whoever stores the height, this is as good as a drag.
    emit splitter->splitterMoved(y(), index);
}
