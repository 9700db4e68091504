#pragma once

#include <QByteArray>
#include <QString>

/// Plays a score, written as data/README.md describes, into a WAV file. Throws EReadError.
QByteArray WavFromScore(const QString& score);
