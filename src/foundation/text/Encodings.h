#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

class QComboBox;

/// The encodings of text files. Where an encoding is optional, none means "detect it".
enum TEncoding { encANSI, encASCII, encUnicode, encUnicodeBigEndian, encUTF8, encUTF7 };

/// The byte-order mark that starts a file of this encoding; only UTF-16 and UTF-8 have one.
QByteArray PreambleOf(TEncoding encoding);
std::optional<TEncoding> EncodingOfPreamble(QByteArrayView bytes);

/// Without a byte-order mark.
QByteArray EncodeText(QStringView text, TEncoding encoding);

/// A byte-order mark wins over `encoding` and is not part of the result.
QString DecodeText(QByteArrayView bytes, std::optional<TEncoding> encoding = std::nullopt);

/// By the signature; else UTF-8 when the bytes look like it; else ANSI, which is also what pure ASCII gives.
TEncoding DetectEncoding(QByteArrayView bytes);

/// These throw EInOutError.
TEncoding DetectFileEncoding(const QString& fileName);
bool IsUTF8File(const QString& fileName);
QString ReadTextFile(const QString& fileName, std::optional<TEncoding> encoding = std::nullopt);

/// The names that settings store; none is "Auto", and an unknown name is none.
QString EncodingToName(std::optional<TEncoding> encoding);
std::optional<TEncoding> NameToEncoding(const QString& name);

/// What a list of encodings offers, in order, with none first when asked.
QList<std::optional<TEncoding>> EncodingChoices(bool withAuto);
/// The name that the user sees; none is "Automatisch".
QString EncodingDisplayName(std::optional<TEncoding> encoding);

/// Offers the encodings under the names that the user sees, with "Automatisch" first when asked.
void FillEncodingList(QComboBox& combo, bool withAuto);
std::optional<TEncoding> GetComboEncoding(const QComboBox& combo);

/// Selects the first item when the encoding is not on offer.
void SelectComboEncoding(QComboBox& combo, std::optional<TEncoding> encoding);
