#pragma once

#include <QObject>
#include <QVariant>

/// The scope that Qt needs for the member names of TAutoRunType.
struct TAutoRun {
    Q_GADGET

public:
    /// Autorun starts this menu, starts another project file of the medium, or is off.
    enum TAutoRunType { arThis, arJixFile, arOff };
    Q_ENUM(TAutoRunType)
};

using TAutoRunType = TAutoRun::TAutoRunType;
using enum TAutoRun::TAutoRunType;

QString AutoRunTypeToStr(TAutoRunType type);
TAutoRunType StrToAutoRunType(QStringView name, TAutoRunType fallback);

enum TJumpToErrorType { jteNone, jteDesignerObj, jteNode, jteProjectProp, jteLangLink };

/// Where a finding of the project check lies.
struct TJumpToError {
    TJumpToErrorType AType = jteNone;
    /// The name of a page object or project option, a language code, or the QPersistentModelIndex of a node.
    QVariant AObject;
    /// The inspector row, the index of a field, or the row of a list.
    QVariant AProperty;
};

/// A page object lives under the name that the author gave it, behind this prefix.
inline constexpr QLatin1StringView ObjectNamePrefix("JixO_");

QString StripObjectNamePrefix(const QString& name);

/// The component name for a reference such as "Seiten1" or "Seiten1:2".
QString MakeObjectName(const QString& ref);

/// The message that a player broadcasts when it ends, with the number that its caller gave it as "restore=".
inline const QString RestoreCallerMessage = QStringLiteral("VUK_JIX_RESTORE_CALLER");
