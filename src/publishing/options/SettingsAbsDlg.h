#pragma once

#include "foundation/settings/QivIni.h"

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDialogButtonBox;
class QLineEdit;
class QStackedWidget;
class QTabWidget;

/// What a dialog with a password shows: all pages after asking for it, the free ones without asking, or whichever
/// the start page needs.
enum TShowPages { spAll, spSmall, spAuto };

/// The base of a settings dialog whose pages are chosen from a tree or by tabs. It has the buttons, searches the pages,
/// remembers the last one, and can keep pages behind a password.
class TSettingsAbsDlg : public QDialog {
    Q_OBJECT

public:
    explicit TSettingsAbsDlg(QWidget* parent = nullptr);

    /// True for OK. Without `page` it starts on the remembered one; `singlePage` locks the tree on it.
    /// Throws EInvalidOperation when there are no pages or no IniName.
    bool Execute(QString page = {}, TShowPages showPages = spAll, bool singlePage = false);

    /// True while Execute shows the dialog.
    bool AllowContentTreeCheckSettings() const { return FRunning; }

    QString IniName;
    TQivIniFormat IniFormat = sifUnicode;
    QString Password;
    /// In the order in which they are shown.
    QStringList PagesWithoutPassword;
    bool ShowHelpBtn = true;
    /// Without it there is no button "Übernehmen".
    std::function<void()> OnApplySettings;
    /// Gets the focus in the next run.
    QPointer<QWidget> NewActiveControl;
    /// Marks the pages that the search has found.
    QIcon ContentTreeFoundImage;

protected:
    /// A derived dialog calls one of these, once. A node shows the page whose window title equals its text; `header`
    /// lies above the pages.
    void SetPages(QTreeWidget* contentTree, QStackedWidget* notebook, QWidget* header = nullptr);
    void SetPages(QTabWidget* pageControl);

    /// Decides whether the dialog closes.
    virtual void DoOK() {}
    virtual void DoCancel() {}
    /// An unknown name gives the page "Gruppe", or the first tab.
    virtual void ShowPage(const QString& name);
    /// Comes before all pages, or only the free ones, are put in place.
    virtual void PreparePages(bool /*full*/, const QString& /*startPage*/) {}
    virtual void BeforeExecute() {}
    /// For controls that are no labels, buttons or groups.
    virtual bool ControlMatches(const QString& /*searchText*/, const QWidget& /*control*/) const { return false; }

    void UpdatePageHelp();
    void showEvent(QShowEvent* event) override;

private:
    QString ActivePageName() const;
    bool IsPasswordFree(const QString& page) const;
    void OfferAllPages(const QString& startPage);
    void OfferFreePages(const QString& startPage);
    bool AskPassword();
    bool TurnToStartPage(const QString& page);
    bool Run(bool singlePage);
    bool ShowsText(const QWidget& control, const QString& text) const;
    void MarkMatchingPages(const QString& text);

    QTreeWidget* FContentTree = nullptr;
    QStackedWidget* FNotebook = nullptr;
    QTabWidget* FPageControl = nullptr;
    QLineEdit* FSearch = nullptr;
    QDialogButtonBox* FButtons;
    /// The nodes of the full tree, while it shows only the free pages.
    std::optional<std::vector<std::unique_ptr<QTreeWidgetItem>>> FToc;
    bool FRunning = false;
};
