#include "project/ProjectFiles.h"

#include "support/Test.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Repeats `work` in a copy of this process, and kills that a while after it has begun. False when it ended otherwise.
bool KillDuring(const std::function<void()>& work, qint64 microseconds) {
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        raise(SIGSTOP);
        try {
            for (const pid_t parent = getppid(); getppid() == parent;)
                work();
        } catch (...) {
            // The test framework must not go on in the copy.
        }
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, WUNTRACED);
    kill(child, SIGCONT);
    QThread::usleep(microseconds);
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace

// The clock only spreads the kills over the save; wherever one lands, the verdict is the same.
TEST(KilledSave, LeavesTheOldProjectOrTheNewOne) {
    const TTempDir dir;
    const QString file = dir / "Menü.jix";
    const QString settings = dir / "Settings.ini";
    TProject project;
    NewProject(project, file, settings, {});
    const auto save = [&] { SaveProject(project, file, settings); };
    QString& caption = project.Tree.First()->Data.Caption;

    QElapsedTimer clock;
    clock.start();
    save();
    const qint64 saveMicroseconds = clock.nsecsElapsed() / 1000;

    QRandomGenerator random;
    QString stored = caption;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        caption = QString::number(round);
        ASSERT_TRUE(KillDuring(save, random.bounded(2 * saveMicroseconds)));

        TProject survivor;
        ASSERT_NO_THROW(OpenProject(survivor, file, settings));
        ASSERT_THAT(survivor.Tree.First()->Data.Caption, testing::AnyOf(stored, caption));
        stored = survivor.Tree.First()->Data.Caption;
    }
}
