#pragma once

#include "toolkit/graphics/Cursor.h"
#include "toolkit/xml/XmlNode.h"

#include <QObject>
#include <QStringList>

/// The action of a menu object or menu entry: the command that a click runs, its parameters, and the tool tips.
/// It is a plain value, so its owner learns of a change through its own writer of the property JixInfo.
struct TJixInfo {
    Q_GADGET
    Q_PROPERTY(bool JixDesigning MEMBER JixDesigning STORED false)
    Q_PROPERTY(TJixCommand JixCommand MEMBER JixCommand)
    Q_PROPERTY(TCursor JixCursor MEMBER JixCursor)
    Q_PROPERTY(QStringList JixToolTip MEMBER JixToolTip)
    Q_PROPERTY(QString JixToolTipLong MEMBER JixToolTipLong)
    Q_PROPERTY(QString JixToolTipField MEMBER JixToolTipField)
    Q_PROPERTY(QString JixToolTipShortField MEMBER JixToolTipShortField)
    Q_PROPERTY(QString JixParam1 MEMBER JixParam1)
    Q_PROPERTY(QString JixParam2 MEMBER JixParam2)
    Q_PROPERTY(QString JixParam3 MEMBER JixParam3)
    Q_PROPERTY(QString JixParam4 MEMBER JixParam4)
    Q_PROPERTY(QString JixParamField1 MEMBER JixParamField1)
    Q_PROPERTY(QString JixParamField2 MEMBER JixParamField2)
    Q_PROPERTY(QString JixParamField3 MEMBER JixParamField3)
    Q_PROPERTY(QString JixParamField4 MEMBER JixParamField4)

public:
    enum TJixCommand {
        coNone,
        coExecute,
        coMsg,
        coUrl,
        coMail,
        coExit,
        coBrowse,
        coCopyFiles,
        coMusic,
        coImgBrowse,
        coMinimize,
        coViewImg,
        coPrint,
        coShowPage,
        coPopupMenu,
        coTreeSearch,
        coTreeExpand,
        coTreeCollapse,
        coWebNavigate,
        coWebSave,
        coWebPrintDlg,
        coWebPrintPreview,
        coWebPageSetup,
        coWebPropertiesDlg,
        coWebFindDlg,
        coWebToTop,
        coWebToBottom,
        coWebHighlightText,
        coWebBack,
        coWebForward,
        coWebStop,
        coWebRefresh,
        coWebDesktopShortCut,
        coVideoPlay,
        coVideoPause,
        coVideoStop,
        coVideoStepForward,
        coVideoStepBack,
        coPagesShowTab,
        coPagesHideTab,
        coPagesEnableTab,
        coPagesDisableTab,
        coPagesActivateTab,
    };
    Q_ENUM(TJixCommand)

    static constexpr int ParamCount = 4;

    /// The parameters and their field names by number, from 1 to ParamCount.
    QString& Param(int number);
    const QString& Param(int number) const;
    QString& ParamField(int number);
    const QString& ParamField(int number) const;

    /// Keeps only JixDesigning.
    void Clear();

    /// The XML form holds command and parameters. An action without either does not even create its element.
    void SaveToXML(TXmlNode parent, QAnyStringView path) const;
    void LoadFromXML(TXmlNode node);

    bool operator==(const TJixInfo&) const = default;

    /// The owner sits in the designer.
    bool JixDesigning = false;
    TJixCommand JixCommand = coNone;
    TCursor JixCursor = crDefault;
    QStringList JixToolTip;
    /// A formatted document in its stored form.
    QString JixToolTipLong;
    /// The fields whose values in the current entry replace the long and the short tool tip.
    QString JixToolTipField;
    QString JixToolTipShortField;
    QString JixParam1;
    QString JixParam2;
    QString JixParam3;
    QString JixParam4;
    /// The fields whose values in the current entry, unless empty, replace the parameters.
    QString JixParamField1;
    QString JixParamField2;
    QString JixParamField3;
    QString JixParamField4;
};

using TJixCommand = TJixInfo::TJixCommand;
using enum TJixInfo::TJixCommand;

/// The commands of one family stand together; both ends count.
constexpr bool IsCommandIn(TJixCommand command, TJixCommand first, TJixCommand last) {
    return command >= first && command <= last;
}

QString CommandToStr(TJixCommand command);
TJixCommand StrToCommand(QStringView name, TJixCommand fallback);
