#pragma once

#include <QUrl>
#include <QWidget>

class QAction;
class QLabel;
class QTextBrowser;
class TActionList;
class TPropMain;

/// The panel below the design that explains the row which has the focus. It adds the command acHelpProp, which shows
/// and hides it.
class TPropertyHelp : public QWidget {
    Q_OBJECT

public:
    TPropertyHelp(TActionList& actions, QWidget* parent);

    /// The row's page of the program's help, or else its own text.
    void ShowHelpOf(const TPropMain& row);
    void ShowPropHelpText(const QString& html);
    /// `topic` is a page of the help folder, and may end with "#" and an anchor. False when the page is missing.
    bool ShowHelpTopic(const QString& topic);
    void ClearPropHelp();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Show(const QString& html, const QUrl& page);
    void Fill();
    void ToggleHeight();

    QAction* FShowAction;
    QLabel* FCaption;
    /// Null until the panel is first shown.
    QTextBrowser* FBrowser = nullptr;
    /// One of the two is empty.
    QString FHtml;
    QUrl FPage;
};
