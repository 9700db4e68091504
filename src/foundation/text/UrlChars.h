#pragma once

#include <QString>

/// The parts of an address whose characters are allowed in addition; they can be combined.
enum TUrlFlag { ufQuery = 1, ufFragment = 2 };

/// The outcome of CheckUrlChars.
struct TUrlCheck {
    bool Valid = false;
    /// The first offending character, counted from 1; 0 for a valid or an empty text.
    int BadPos = 0;

    explicit operator bool() const { return Valid; }
};

/// Whether `text` is not empty and can stand in a web address without escaping. Only a path may hold "/".
TUrlCheck CheckUrlChars(const QString& text, bool isPath, const QString& forbidden = {}, int flags = 0);
