#pragma once

#include <QString>

/// The line break of the model and of every file.
inline const QString CRLF = QStringLiteral("\r\n");

inline bool SameText(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// Ordinal order without regard to case.
inline int CompareText(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive);
}

/// Dictionary order without regard to case ("Äpfel" before "Birne"), the same on every machine.
int AnsiCompareText(QStringView a, QStringView b);

/// These drop blanks and control characters; unlike QString::trimmed they keep a no-break space.
QString Trim(QStringView text);
QString TrimLeft(QStringView text);
QString TrimRight(QStringView text);

/// Turn each CR LF, CR or LF into the break of the model, or into that of a widget.
QString ToCrLf(QString text);
QString ToLf(QString text);
