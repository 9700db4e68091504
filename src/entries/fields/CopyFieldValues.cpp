#include "entries/fields/CopyFieldValues.h"

#include "entries/fields/FieldValues.h"
#include "foundation/files/PathText.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/text/Text.h"

#include <algorithm>

namespace {

/// What stands between the command and the piece's last character; none for another command.
std::optional<QString> ParameterOf(const QString& piece, const QString& command) {
    if (!piece.startsWith(command, Qt::CaseInsensitive))
        return std::nullopt;
    QString parameter = piece.sliced(command.size());
    parameter.chop(1);
    return parameter;
}

QString Excerpt(const QString& value, const QString& range) {
    const int start = StrToIntDef(Trim(range.section(u',', 0, 0)), 1);
    const int count = StrToIntDef(Trim(range.section(u',', 1)), int(value.size()));
    return value.mid(std::max(start, 1) - 1, std::max(count, 0));
}

QString Evaluate(const QString& piece, const QString& value) {
    if (ParameterOf(piece, "[Inhalt"))
        return value;
    if (const auto range = ParameterOf(piece, "[Kopieren="))
        return Excerpt(value, *range);
    if (const auto extension = ParameterOf(piece, "[Dateiendung="))
        return extension->isEmpty() ? StripFileExt(value) : ForceFileExt(value, *extension);
    return piece;
}

} // namespace

QString FormatFieldValue(const QString& format, const QString& value) {
    if (format.isEmpty())
        return value;
    QStringList pieces = format.split(u'[');
    QString result = pieces.takeFirst();
    for (const QString& piece : std::as_const(pieces))
        result += Evaluate(u'[' + piece, value);
    return result;
}

void CopyFieldValues(const TJixFieldList& fields, const TNodeList& nodes, const TFieldCopy& copy) {
    for (TContentNode* node : nodes) {
        QStringList& values = node->Data.FieldsData;
        FillField(fields, values, copy.DestField,
                  FormatFieldValue(copy.Format, GetFieldValue(fields, values, copy.SrcField)));
    }
}
