// libFuzzer over one reader of outside data:
//
//     lumid_fuzz --list
//     lumid_fuzz --reader=NAME [libFuzzer's options] CORPUS_FOLDER    adds the seeds to the folder and fuzzes
//     lumid_fuzz --reader=NAME FILE...                                repeats a finding

#include "Reader.h"
#include "support/TempHome.h"
#include "toolkit/Exception.h"
#include "toolkit/io/Files.h"
#include "toolkit/ui/Application.h"
#include "toolkit/ui/MessageDlg.h"

#include <QDialog>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

#include <iostream>

namespace {

TReader Reader;

const TTempHome& Home() {
    static const TTempHome home;
    return home;
}

TReader ChooseReader(const QStringList& arguments) {
    QByteArray names;
    for (const std::span<const TReader> readers : {ProjectReaders(), FormatReaders()}) {
        for (const TReader& reader : readers) {
            if (arguments.contains(QString("--reader=") + reader.Name))
                return reader;
            names += QByteArray(reader.Name) + '\n';
        }
    }
    const bool asked = arguments.contains("--list");
    (asked ? std::cout : std::cerr << "Choose one of these readers:\n") << names.constData();
    std::exit(asked ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// An input may make a reader ask for a password.
void CancelEveryQuestion() {
    SetMessageHandler([](const TMessage&) { return mrCancel; });
    auto* timer = new QTimer(qApp);
    timer->callOnTimeout([] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    timer->start();
}

void WriteSeeds(const QString& corpus) {
    int number = 0;
    for (const QByteArray& seed : Reader.Seeds(Home()))
        WriteFileBytes(QString("%1/seed-%2").arg(corpus).arg(++number), seed);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const QStringList arguments(*argv, *argv + *argc);
    Reader = ChooseReader(arguments);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    qputenv("LC_ALL", "C.UTF-8");
    Home();
    // Never deleted: libFuzzer leaves through exit(), which is too late for an application to end.
    new TApplication(*argc, *argv);
    CancelEveryQuestion();

    if (DirectoryExists(arguments.last()))
        WriteSeeds(arguments.last());
    return 0;
}

extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

/// Changes of single bytes seldom turn a written number into one that overflows, so every fourth change does that.
extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned seed) {
    static const QRegularExpression number("-?[0-9]+");
    static const QStringList extremes = {"0", "-1", "65536", "2147483647", "-2147483648", "9223372036854775807"};
    QRandomGenerator random(seed);
    if (size == 0 || random.bounded(4) != 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    QString text = QString::fromLatin1(data, qsizetype(size));
    const QRegularExpressionMatch match = number.match(text, random.bounded(text.size()));
    if (!match.hasMatch())
        return LLVMFuzzerMutate(data, size, maxSize);
    text.replace(match.capturedStart(), match.capturedLength(), extremes[random.bounded(extremes.size())]);
    const QByteArray changed = text.toLatin1().left(qsizetype(maxSize));
    std::ranges::copy(changed, data);
    return changed.size();
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    try {
        Reader.Read(QByteArray(data, qsizetype(size)), Home());
    } catch (const Exception&) {
        // Refusing is right for most inputs. Any other exception is a finding.
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
