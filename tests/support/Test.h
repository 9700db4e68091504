#pragma once

// What nearly every test needs: GoogleTest, readable Qt values in its messages, and the common fixtures.

#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QDialog>
#include <QRect>
#include <QRegularExpression>
#include <QUrl>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

template <typename T>
void PrintWithQDebug(const T& value, std::ostream* out) {
    *out << QDebug::toString(value).toStdString();
}

// clang-format off
inline void PrintTo(const QString& value, std::ostream* out) { PrintWithQDebug(value, out); }
inline void PrintTo(const QByteArray& value, std::ostream* out) { PrintWithQDebug(value, out); }
inline void PrintTo(const QDateTime& value, std::ostream* out) { PrintWithQDebug(value, out); }
inline void PrintTo(const QColor& value, std::ostream* out) { PrintWithQDebug(value, out); }
inline void PrintTo(const QPoint& value, std::ostream* out) { PrintWithQDebug(value, out); }
inline void PrintTo(const QSize& value, std::ostream* out) { PrintWithQDebug(value, out); }
inline void PrintTo(const QRect& value, std::ostream* out) { PrintWithQDebug(value, out); }
inline void PrintTo(const QUrl& value, std::ostream* out) { PrintWithQDebug(value, out); }
// clang-format on

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

MATCHER_P(HasText, part, "contains " + testing::PrintToString(QString(part))) {
    return QString(arg).contains(QString(part));
}

/// GoogleTest's own patterns know no classes of characters on Windows.
MATCHER_P(MatchesPattern, pattern, "matches " + testing::PrintToString(pattern)) {
    return QString(arg).contains(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
}

/// Handles events until `condition` holds. The limit is generous, since it only ends a test that has failed.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, int timeoutMs = 30'000);

/// Runs `operate` on the next modal dialog, once that is showing. Call it before the code that opens the dialog;
/// `operate` has to close it.
void OnNextDialog(std::function<void(QDialog&)> operate);
