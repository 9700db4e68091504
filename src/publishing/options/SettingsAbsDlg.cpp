#include "publishing/options/SettingsAbsDlg.h"

#include "foundation/widgets/Controls.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/ListViews.h"
#include "menu/model/PassDlg.h"
#include "publishing/DialogParts.h"
#include "toolkit/Exception.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace {

constexpr char Section[] = "Settings";
constexpr char GroupPage[] = "Gruppe";
constexpr int TreeWidth = 200;

QString LastPageKey(TShowPages showPages) {
    return showPages == spAll ? "LastOption" : showPages == spSmall ? "LastOptionSmall" : "";
}

QWidget* FindPage(const QStackedWidget& notebook, const QString& name) {
    for (int i = 0; i < notebook.count(); ++i) {
        if (SameText(notebook.widget(i)->windowTitle(), name))
            return notebook.widget(i);
    }
    return nullptr;
}

/// The visible tab of that caption, else the first visible one, else -1.
int FindTab(const QTabWidget& tabs, const QString& caption) {
    int found = -1;
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.isTabVisible(i) && SameText(tabs.tabText(i), caption))
            return i;
        if (tabs.isTabVisible(i) && found < 0)
            found = i;
    }
    return found;
}

QString CaptionOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text().remove(u'&');
    const auto* group = qobject_cast<const QGroupBox*>(&control);
    return group ? group->title() : QString();
}

} // namespace

TSettingsAbsDlg::TSettingsAbsDlg(QWidget* parent) : QDialog(parent), FButtons(new QDialogButtonBox(this)) {
    QPushButton* ok = Named("btnOK", FButtons->addButton("OK", QDialogButtonBox::AcceptRole));
    ok->setDefault(true);
    Named("btnCancel", FButtons->addButton("Abbrechen", QDialogButtonBox::RejectRole));
    QPushButton* apply = Named("btnApply", FButtons->addButton("Übernehmen", QDialogButtonBox::ApplyRole));
    AddHelpButton(*FButtons);
    connect(FButtons, &QDialogButtonBox::accepted, this, &TSettingsAbsDlg::DoOK);
    connect(FButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, [this] { OnApplySettings(); });

    QPalette colors = palette();
    colors.setColor(QPalette::Window, colors.color(QPalette::Base));
    setPalette(colors);
}

void TSettingsAbsDlg::SetPages(QTreeWidget* contentTree, QStackedWidget* notebook, QWidget* header) {
    FContentTree = contentTree;
    FNotebook = notebook;
    contentTree->setHeaderHidden(true);
    contentTree->setFixedWidth(TreeWidth);
    connect(contentTree, &QTreeWidget::currentItemChanged, this, [this](const QTreeWidgetItem* node) {
        if (node)
            ShowPage(node->text(0));
    });

    FSearch = Named("eSearchSetting", new QLineEdit);
    FSearch->setPlaceholderText("Suchen");
    FSearch->setClearButtonEnabled(true);
    FSearch->setFixedWidth(TreeWidth);
    connect(FSearch, &QLineEdit::textChanged, this, &TSettingsAbsDlg::MarkMatchingPages);

    auto* bevel = new QFrame;
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    QBoxLayout* pages = header ? Column({header, notebook}) : Column({notebook});
    setLayout(Column({Row({Column({contentTree, FSearch}), pages}), bevel, FButtons}));
}

void TSettingsAbsDlg::SetPages(QTabWidget* pageControl) {
    FPageControl = pageControl;
    connect(pageControl, &QTabWidget::currentChanged, this, &TSettingsAbsDlg::UpdatePageHelp);
    setLayout(Column({pageControl, FButtons}));
}

bool TSettingsAbsDlg::Execute(QString page, TShowPages showPages, bool singlePage) {
    BeforeExecute();
    if (!FPageControl && !FNotebook)
        throw EInvalidOperation(objectName() + " Objekt fehlt.");
    if (IniName.isEmpty())
        throw EInvalidOperation(objectName() + " IniName fehlt.");

    const QString key = LastPageKey(showPages);
    if (page.isEmpty() && !key.isEmpty())
        page = TQivIni(IniName, IniFormat).ReadString(Section, key);

    if (Password.isEmpty() || showPages == spAll || (showPages == spAuto && !IsPasswordFree(page))) {
        OfferAllPages(page);
        if (!AskPassword())
            return false;
    } else {
        page = IsPasswordFree(page) ? page : QString();
        OfferFreePages(page);
    }
    if (!TurnToStartPage(page)) {
        ShowInfo("Es sind keine Einstellungsseiten freigegegen, die ohne Passwort angezeigt werden dürfen.");
        return false;
    }

    if (singlePage && !page.isEmpty())
        ShowPage(page);
    const bool accepted = Run(singlePage);
    if (!key.isEmpty())
        TQivIni(IniName, IniFormat).WriteString(Section, key, ActivePageName());
    return accepted;
}

bool TSettingsAbsDlg::IsPasswordFree(const QString& page) const {
    return PagesWithoutPassword.contains(page, Qt::CaseInsensitive);
}

void TSettingsAbsDlg::OfferAllPages(const QString& startPage) {
    if (Password.isEmpty() || FToc)
        PreparePages(true, startPage);
    for (int i = 0; FPageControl && i < FPageControl->count(); ++i)
        FPageControl->setTabVisible(i, true);
    if (!FToc)
        return;
    FContentTree->clear();
    for (auto& node : *FToc)
        FContentTree->addTopLevelItem(node.release());
    FToc.reset();
}

void TSettingsAbsDlg::OfferFreePages(const QString& startPage) {
    for (int i = 0; FPageControl && i < FPageControl->count(); ++i)
        FPageControl->setTabVisible(i, IsPasswordFree(FPageControl->tabText(i)));
    if (!FContentTree || FToc)
        return;
    PreparePages(false, startPage);
    FToc.emplace();
    for (QTreeWidgetItem* node : FContentTree->invisibleRootItem()->takeChildren())
        FToc->emplace_back(node);
    for (const QString& name : PagesWithoutPassword)
        new QTreeWidgetItem(FContentTree, {name});
}

bool TSettingsAbsDlg::AskPassword() {
    return TPassDlg{.Info = "Die Einstellungen sind mit einem Passwort geschützt.", .Password = Password}.Execute(
        parentWidget());
}

bool TSettingsAbsDlg::TurnToStartPage(const QString& page) {
    if (FPageControl) {
        ShowPage(page);
        return FindTab(*FPageControl, page) >= 0;
    }
    QTreeWidgetItem* node = FindTreeNodeByText(*FContentTree, page);
    FContentTree->setCurrentItem(node ? node : FContentTree->topLevelItem(0));
    return FContentTree->currentItem() != nullptr;
}

bool TSettingsAbsDlg::Run(bool singlePage) {
    const auto enableNavigation = [this](bool enable) {
        if (FContentTree) {
            FContentTree->setEnabled(enable);
            FSearch->setEnabled(enable);
        }
    };
    enableNavigation(!singlePage);
    const auto unlock = qScopeGuard([&] { enableNavigation(true); });
    const QScopedValueRollback running(FRunning, true);
    ActivateControl(std::exchange(NewActiveControl, nullptr));
    const bool accepted = exec() == Accepted;
    if (!accepted)
        DoCancel();
    return accepted;
}

QString TSettingsAbsDlg::ActivePageName() const {
    return FNotebook ? FNotebook->currentWidget()->windowTitle() : FPageControl->tabText(FPageControl->currentIndex());
}

void TSettingsAbsDlg::ShowPage(const QString& name) {
    if (FPageControl)
        FPageControl->setCurrentIndex(FindTab(*FPageControl, name));
    else if (QWidget* page = FindPage(*FNotebook, name); page || (page = FindPage(*FNotebook, GroupPage)))
        FNotebook->setCurrentWidget(page);
    UpdatePageHelp();
}

void TSettingsAbsDlg::UpdatePageHelp() {
    if (const QWidget* page = FNotebook ? FNotebook->currentWidget() : FPageControl->currentWidget())
        SetHelpContext(*this, HelpContextOf(*page));
}

void TSettingsAbsDlg::showEvent(QShowEvent* event) {
    FButtons->findChild<QWidget*>("btnHelp")->setVisible(ShowHelpBtn);
    FButtons->findChild<QWidget*>("btnApply")->setVisible(bool(OnApplySettings));
    if (FContentTree)
        FContentTree->expandAll();
    QDialog::showEvent(event);
}

bool TSettingsAbsDlg::ShowsText(const QWidget& control, const QString& text) const {
    return CaptionOf(control).contains(text, Qt::CaseInsensitive) || ControlMatches(text, control);
}

void TSettingsAbsDlg::MarkMatchingPages(const QString& text) {
    const auto matches = [&](const QWidget& page) {
        return page.windowTitle().contains(text, Qt::CaseInsensitive) ||
               std::ranges::any_of(page.findChildren<QWidget*>(),
                                   [&](const QWidget* control) { return ShowsText(*control, text); });
    };
    for (QTreeWidgetItemIterator node(FContentTree); *node; ++node) {
        const QWidget* page = FindPage(*FNotebook, (*node)->text(0));
        (*node)->setIcon(0, !text.isEmpty() && page && matches(*page) ? ContentTreeFoundImage : QIcon());
    }
}
