#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QDialog;
class QDialogButtonBox;
class QTextBrowser;
class QWidget;

/// Shows the program's help: a folder of HTML pages that starts at "index.htm". Its file "Contexts.ini" leads from
/// help context numbers to pages, with lines such as "222=Container.htm#passwort" in the section [Contexts].
class THookHelpSystem {
public:
    /// The folder "Hilfe" beside the program.
    THookHelpSystem();
    explicit THookHelpSystem(QString folder);
    ~THookHelpSystem();

    QString Folder() const { return FFolder; }
    void SetFolder(const QString& folder) { FFolder = folder; }

    /// A page that is missing is reported in an error box.
    void ShowContents();
    /// `topic` is a page within the folder, and may end with "#" and an anchor.
    void ShowTopic(const QString& topic);
    /// For a browser of one's own; empty when the topic's page is missing.
    QUrl AddressOf(const QString& topic) const;

    /// A number without a page gives the contents.
    void ShowContext(int context);

private:
    QString PageOf(const QString& topic) const;
    void BuildWindow(QWidget* owner);

    QString FFolder;
    QPointer<QDialog> FWindow;
    QTextBrowser* FBrowser = nullptr;
};

/// Gives a widget, and all in it that has none of its own, the number of its help page. 0 takes it away.
void SetHelpContext(QWidget& widget, int context);
int HelpContextOf(const QWidget& widget);

/// Opens the widget's page in the program's one help window. F1 does this for the widget that has the focus.
void ShowHelpFor(const QWidget& widget);
THookHelpSystem& ProgramHelp();

/// What a message box runs for its help page: the page of `context` in the program's help window, taken from the help
/// folder `helpFile`, or from the program's own when that is empty. None for context 0.
std::function<void()> HelpPageOpener(int context, const QString& helpFile = {});

/// Adds the button "btnHelp", which opens the dialog's page.
void AddHelpButton(QDialogButtonBox& buttons);
