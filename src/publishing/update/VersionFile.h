#pragma once

#include <QDate>
#include <QList>

#include <optional>

/// A message of the vendor. Its text is HTML.
struct TNewsItem {
    int ID = 0;
    QDate Date;
    QString Text;
};

/// What the vendor's version file says to one program. It has lines such as "JIX=2.2|2.0", then the line "MSG", and
/// then news such as "7=2026-05-01|Text".
struct TVersionFile {
    /// News without a valid date are left out.
    static TVersionFile Parse(const QString& text, const QString& progID);

    /// None when the file does not know the program.
    std::optional<QString> NewVersion;
    QList<TNewsItem> News;
};
