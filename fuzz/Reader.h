#pragma once

#include <QByteArrayList>

#include <span>

class TTempDir;

/// One way in for data that nobody vouches for. Both functions get a folder for the files that they need.
struct TReader {
    const char* Name;
    /// Reads the input and uses the result as the programs would. It may refuse the input by throwing an Exception.
    void (*Read)(const QByteArray& input, const TTempDir& dir);
    /// Sound inputs for the fuzzer to start from.
    QByteArrayList (*Seeds)(const TTempDir& dir);
};

std::span<const TReader> ProjectReaders();
std::span<const TReader> FormatReaders();
