#include "foundation/text/Params.h"

#include "foundation/text/Split.h"
#include "platform/CommandLine.h"
#include "toolkit/text/Text.h"

#include <algorithm>

namespace {

QStringView WithoutSwitchChar(QStringView argument) {
    return argument.startsWith(u'-') || argument.startsWith(u'/') ? argument.sliced(1) : argument;
}

bool IsSwitch(const QString& argument, const QString& name) {
    return !argument.isEmpty() && SameText(WithoutSwitchChar(argument), name);
}

bool IsValue(const QString& argument, const QString& name) {
    return WithoutSwitchChar(argument).startsWith(name + u'=', Qt::CaseInsensitive);
}

QString Unquoted(const QString& value) {
    if (!value.startsWith(u'"') || !value.endsWith(u'"'))
        return value;
    return value.chopped(1).mid(1);
}

} // namespace

QStringList& Params() {
    static QStringList params = ProcessArguments();
    return params;
}

QString ParamStr(int index) {
    return Params().value(index - 1);
}

bool ParamMatches(int index, const QString& name) {
    return IsSwitch(ParamStr(index), name);
}

bool ParamMatchesValue(int index, const QString& name) {
    return IsValue(ParamStr(index), name);
}

bool HasParam(const QString& name) {
    return std::ranges::any_of(Params(), [&](const QString& argument) { return IsSwitch(argument, name); });
}

bool HasParamValue(const QString& name) {
    return std::ranges::any_of(Params(), [&](const QString& argument) { return IsValue(argument, name); });
}

QString GetParamValue(const QString& name) {
    for (const QString& argument : std::as_const(Params())) {
        if (IsValue(argument, name))
            return Unquoted(TextAfterChar(argument, u'='));
    }
    return {};
}
