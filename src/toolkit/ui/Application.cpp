#include "toolkit/ui/Application.h"

#include "toolkit/graphics/Font.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"

#include <QLibraryInfo>
#include <QPointer>
#include <QProxyStyle>
#include <QThread>
#include <QTranslator>

namespace {

/// The system's style, with no icons on the standard buttons. The other common icons are of our toolbars' family,
/// which also spares a start the search through the desktop's icon theme.
class TStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? false : QProxyStyle::styleHint(hint, option, widget, data);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        switch (icon) {
        case SP_MessageBoxInformation:
            return Icon("status/64/dialog-information");
        case SP_MessageBoxWarning:
            return Icon("status/64/dialog-warning");
        case SP_MessageBoxCritical:
            return Icon("status/64/dialog-error");
        case SP_MessageBoxQuestion:
            return Icon("status/64/dialog-question");
        case SP_LineEditClearButton:
            return Icon("edit-clear");
        case SP_ToolBarHorizontalExtensionButton:
            return Icon("arrow-right-double");
        case SP_ToolBarVerticalExtensionButton:
            return Icon("arrow-down-double");
        case SP_DirIcon:
            return Icon("places/32/folder-blue");
        case SP_FileIcon:
            return Icon("mimetypes/32/text-x-generic");
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setStyle(new TStyle);
    InstallFontSubstitutes();
    SetStandardDialogLanguage("de");
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (QThread::currentThread() != thread())
            throw;
        ShowError(QString::fromUtf8(error.what()));
        return true;
    }
}

void SetStandardDialogLanguage(const QString& language) {
    static QPointer<QTranslator> translator;
    delete translator;
    translator = new QTranslator(qApp);
    if (translator->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}
