#pragma once

#include <QFileInfo>

/// -1 when there is no such file.
qint64 GetFileSize64(const QString& fileName);

/// The size of an entry of a listing. A folder has none.
qint64 SearchRecSize(const QFileInfo& entry);

/// Adds the sizes of all files below the folder, hidden ones included. Links count for nothing.
void AddFolderSize(const QString& folder, qint64& size);

/// The size in the largest unit that fits, with a `format` such as ",0.00".
QString FormatByteSize(const QString& format, qint64 size);

/// "1,5 KB" and "1,5 KB (1.536 Bytes)".
QString FormatByteSizeDefault(qint64 size);
QString FormatByteSizeExact(qint64 size);
