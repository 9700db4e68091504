#include "menu/model/JixTypes.h"

#include "toolkit/text/EnumNames.h"

QString AutoRunTypeToStr(TAutoRunType type) {
    return EnumToStr(type);
}

TAutoRunType StrToAutoRunType(QStringView name, TAutoRunType fallback) {
    return StrToEnum(name, fallback);
}

QString StripObjectNamePrefix(const QString& name) {
    return name.startsWith(ObjectNamePrefix) ? name.sliced(ObjectNamePrefix.size()) : name;
}

QString MakeObjectName(const QString& ref) {
    return ObjectNamePrefix + ref.section(u':', 0, 0);
}
