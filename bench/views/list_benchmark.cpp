// The converter screen with 10,000 files, on a real display (run it under xvfb-run): the real
// engine, app library and views, with a stand-in worker beside this program that answers every
// file at once. Prints the time to add the files, the time per result line, the frames missed
// while the file list scrolls during a job, and the peak memory of the process.
#include "engine.h"

#include <QtQml/qqml.h>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <time.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kFiles = 10000;
// A frame takes this long at 60 Hz; a gap of more than one and a half frames misses one.
constexpr double kFrameMs = 1000.0 / 60.0;

bool waitUntil(const std::function<bool()>& done, int timeoutMs = 120000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name)) return found;
    }
    return nullptr;
}

// Notes when each result line reached the screen's bridge.
class LineClock : public QObject {
    Q_OBJECT

public:
    explicit LineClock(const QElapsedTimer& clock) : _clock(clock) {}
    qint64 first = 0;
    qint64 last = 0;
    // The UI thread's processor time, which a loaded machine does not stretch.
    qint64 firstCpu = 0;
    qint64 lastCpu = 0;
    int count = 0;

public slots:
    void tick() {
        last = _clock.nsecsElapsed();
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        lastCpu = cpu.tv_sec * 1000000000LL + cpu.tv_nsec;
        if (count++ == 0) {
            first = last;
            firstCpu = lastCpu;
        }
    }

private:
    const QElapsedTimer& _clock;
};

int fail(const char* what) {
    std::fprintf(stderr, "list benchmark: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QTemporaryDir data;
    QTemporaryDir sources;
    qputenv("OLVANE_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("OLVANE_LOCALE", "en");
    olvane::engine::Engine engine(
        {.dataFolder = QStringLiteral(TULVIO_APP_DATA_DIR), .entrypointArguments = {}});
    if (const auto failure = engine.run()) return fail(qPrintable(*failure));
    QQuickView& view = engine.view();
    if (!waitUntil([&] { return view.isExposed() && findItem(view.rootObject(), "fileList"); })) {
        return fail("the window did not appear");
    }
    QObject* tulvio =
        view.engine()->singletonInstance<QObject*>(qmlTypeId("Tulvio", 1, 0, "Tulvio"));
    QQuickItem* fileList = findItem(view.rootObject(), "fileList");

    // When each frame reached the screen, in ns. Frames are swapped on the render thread.
    QMutex framesLock;
    std::vector<qint64> frameTimes;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [&] {
            const QMutexLocker locked(&framesLock);
            frameTimes.push_back(clock.nsecsElapsed());
        },
        Qt::DirectConnection);
    const auto frames = [&] {
        const QMutexLocker locked(&framesLock);
        return frameTimes;
    };
    const auto clearFrames = [&] {
        const QMutexLocker locked(&framesLock);
        frameTimes.clear();
    };

    // Adding: from the call until the first frame that shows the list.
    QVariantList paths;
    for (int i = 0; i < kFiles; ++i) paths << QString("%1/IMG_%2.heic").arg(sources.path()).arg(i);
    clearFrames();
    const qint64 addStart = clock.nsecsElapsed();
    QMetaObject::invokeMethod(tulvio, "addFiles", Q_ARG(QVariantList, paths));
    view.update();
    if (!waitUntil([&] { return !frames().empty(); })) return fail("no frame after adding");
    const double addMs = (frames().front() - addStart) / 1e6;

    // Result lines as fast as the worker gives them: from the first to the last.
    LineClock lines(clock);
    QObject::connect(tulvio, SIGNAL(doneCountChanged()), &lines, SLOT(tick()));
    QMetaObject::invokeMethod(tulvio, "convertAll");
    if (!waitUntil([&] { return !tulvio->property("busy").toBool(); })) {
        return fail("the first job did not end");
    }
    if (lines.count < 2) return fail("no result lines arrived");
    const double perLineMs = (lines.last - lines.first) / 1e6 / (lines.count - 1);
    const double perLineCpuMs = (lines.lastCpu - lines.firstCpu) / 1e6 / (lines.count - 1);
    const int lineCount = lines.count;
    QObject::disconnect(tulvio, SIGNAL(doneCountChanged()), &lines, SLOT(tick()));

    // A paced job while the file list scrolls one step each frame.
    qputenv("TULVIO_BENCH_PACE", "1");
    clearFrames();
    // Queued to the GUI thread, where the list lives.
    auto scroll = QObject::connect(&view, &QQuickWindow::frameSwapped, fileList, [&] {
        const qreal end = fileList->property("contentHeight").toReal() - fileList->height();
        const qreal next = fileList->property("contentY").toReal() + 12;
        fileList->setProperty("contentY", next > end ? 0 : next);
    });
    QMetaObject::invokeMethod(tulvio, "convertAll");
    if (!waitUntil([&] { return tulvio->property("busy").toBool(); })) return fail("no second job");
    const std::size_t firstFrame = frames().size();
    if (!waitUntil([&] { return !tulvio->property("busy").toBool(); })) {
        return fail("the second job did not end");
    }
    QObject::disconnect(scroll);
    const std::vector<qint64> shownFrames = frames();
    int missed = 0;
    for (std::size_t i = firstFrame + 1; i < shownFrames.size(); ++i) {
        const double gap = (shownFrames[i] - shownFrames[i - 1]) / 1e6;
        if (gap > 1.5 * kFrameMs) missed += static_cast<int>(std::lround(gap / kFrameMs)) - 1;
    }
    const std::size_t shown = shownFrames.size() - firstFrame;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("add %d files: %.1f ms\n", kFiles, addMs);
    std::printf(
        "per result line with %d rows: %.3f ms, %.3f ms of the UI thread's processor time "
        "(%d lines)\n",
        kFiles, perLineMs, perLineCpuMs, lineCount);
    std::printf("frames missed while scrolling during a job: %d of %zu shown\n", missed, shown);
    std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}

#include "list_benchmark.moc"
