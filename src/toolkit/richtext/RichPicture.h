#pragma once

#include <QImage>
#include <QTextImageFormat>

#include <optional>

// A picture in a formatted text is named by a "data:" address that holds its file. So its original bytes travel
// with it through undo, clipboard and storage, and nothing has to be looked up anywhere.

/// What QTextCursor::insertImage takes. None when the bytes are no picture of a known kind.
std::optional<QTextImageFormat> PictureFormat(const QByteArray& file);

/// Keeps the image as a PNG file.
std::optional<QTextImageFormat> PictureFormat(const QImage& image);

bool IsPictureAddress(QStringView address);
bool IsGifAddress(QStringView address);

/// The file behind the address; empty for any other address, and when PictureFormat would refuse the file.
QByteArray PictureBytes(QStringView address);

QByteArray ToPngFile(const QImage& image);
