// Runs a command and its baseline in turn, several times, and prints the medians of both and
// their ratio, as one tab-separated line:
//   name  command-ms  baseline-ms  time-ratio  command-peak-kB  baseline-peak-kB
// With --probe the programs report their own figures on standard output: "paint NS" (the
// CLOCK_MONOTONIC time of their first painted window) and "rss KB"; the time is then from the
// start of the process (or from "start NS", when the probe starts the program itself) to that
// paint, and the memory the resident size they report.
// --prep CMD runs before every run of the command, untimed (to restore a file an edit changed).
// A run that fails is told on standard error with its own standard error; with --retries N up
// to N failed runs of the row are run again, each told there, and the name of the row then says
// how many figures come from a second attempt. Without, or past them, the row fails.

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Run
{
    double ms = 0;
    long peakKb = 0;
    std::string failure; // empty when the run succeeded
};

qint64 now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

Run run(const QStringList &command, bool probe)
{
    std::vector<std::string> storage;
    for (const QString &a : command)
        storage.push_back(a.toStdString());
    std::vector<char *> argv;
    for (std::string &s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    int out[2] = {-1, -1};
    if (probe && pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    // Its standard error is kept aside, to be shown when the run fails.
    char errorPath[] = "/tmp/vazavod-sidebyside-XXXXXX";
    const int error = mkstemp(errorPath);
    if (error < 0) {
        std::perror("mkstemp");
        std::exit(1);
    }
    unlink(errorPath);
    const qint64 start = now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!probe)
            dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        else
            dup2(out[1], STDOUT_FILENO);
        dup2(error, STDERR_FILENO);
        execvp(argv[0], argv.data());
        std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    std::string text;
    if (probe) {
        close(out[1]);
        char buffer[256];
        ssize_t n;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0)
            text.append(buffer, size_t(n));
        close(out[0]);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const qint64 end = now();
    Run r;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        r.failure = WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                      : "signal " + std::to_string(WTERMSIG(status));
    } else if (probe && (text.find("paint ") == std::string::npos)) {
        r.failure = "no paint reported";
    }
    if (!r.failure.empty()) {
        std::string said;
        char buffer[4096];
        ssize_t n;
        lseek(error, 0, SEEK_SET);
        while ((n = read(error, buffer, sizeof buffer)) > 0)
            said.append(buffer, size_t(n));
        r.failure += "; its standard error: " + (said.empty() ? std::string("(empty)") : "\n" + said);
        if (probe)
            r.failure += "its standard output: " + (text.empty() ? std::string("(empty)") : "\n" + text);
    }
    close(error);
    if (!r.failure.empty())
        return r;
    r.ms = double(end - start) / 1e6;
    r.peakKb = usage.ru_maxrss;
    if (probe) {
        long long paint = 0;
        long long started = start;
        long rss = 0;
        for (const QString &line : QString::fromStdString(text).split(QLatin1Char('\n'))) {
            // A probe that starts the program itself says when it did, so its own start is not counted.
            if (line.startsWith(QLatin1String("start ")))
                started = line.mid(6).toLongLong();
            else if (line.startsWith(QLatin1String("paint ")))
                paint = line.mid(6).toLongLong();
            else if (line.startsWith(QLatin1String("rss ")))
                rss = line.mid(4).toLong();
        }
        r.ms = double(paint - started) / 1e6;
        r.peakKb = rss;
    }
    return r;
}

template<typename T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // scripts/bench reads the figures with a decimal point, whatever locale Qt took from the
    // environment; the commands run keep that environment.
    std::setlocale(LC_NUMERIC, "C");
    QStringList args = app.arguments().mid(1);
    int runs = 11;
    int retries = 0;
    bool probe = false;
    QStringList prep;
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--runs"))
            runs = args.takeFirst().toInt();
        else if (option == QLatin1String("--retries"))
            retries = args.takeFirst().toInt();
        else if (option == QLatin1String("--probe"))
            probe = true;
        else if (option == QLatin1String("--prep"))
            prep = QProcess::splitCommand(args.takeFirst());
    }
    if (args.size() != 3 || runs < 1) {
        std::fprintf(
            stderr,
            "usage: vazavod-sidebyside [--runs N] [--retries N] [--probe] [--prep CMD] NAME COMMAND BASELINE\n");
        return 2;
    }
    const QStringList command = QProcess::splitCommand(args.at(1));
    const QStringList baseline = QProcess::splitCommand(args.at(2));

    int retried = 0, retriedFigures = 0;
    const auto once = [&](const QStringList &what, const char *which, bool measured) {
        bool failed = false;
        for (;;) {
            if (!prep.isEmpty() && what == command) {
                const Run p = run(prep, false);
                if (!p.failure.empty()) {
                    std::fprintf(stderr, "vazavod-sidebyside: %s: the preparation failed: %s\n", qPrintable(args.at(0)),
                                 p.failure.c_str());
                    std::exit(1);
                }
            }
            const Run r = run(what, probe);
            if (r.failure.empty()) {
                retriedFigures += measured && failed;
                return r;
            }
            const bool again = retried < retries;
            std::fprintf(stderr, "vazavod-sidebyside: %s: %s failed (%s), %s: %s\n", qPrintable(args.at(0)), which,
                         qPrintable(what.join(QLatin1Char(' '))), again ? "run again" : "giving up", r.failure.c_str());
            if (!again)
                std::exit(1);
            ++retried;
            failed = true;
        }
    };
    // One run of each to warm the caches, then the two in turn, the first of each pair alternating.
    once(command, "the warm-up run of the command", false);
    once(baseline, "the warm-up run of the baseline", false);
    std::vector<double> commandMs, baselineMs;
    std::vector<long> commandKb, baselineKb;
    for (int i = 0; i < runs; ++i) {
        for (int j = 0; j < 2; ++j) {
            const bool isCommand = (i + j) % 2 == 0;
            const std::string which = "pair " + std::to_string(i + 1) + ", " + (isCommand ? "command" : "baseline");
            const Run r = once(isCommand ? command : baseline, which.c_str(), true);
            (isCommand ? commandMs : baselineMs).push_back(r.ms);
            (isCommand ? commandKb : baselineKb).push_back(r.peakKb);
        }
    }
    const double c = median(commandMs), b = median(baselineMs);
    // A figure of a second attempt may be one taken once the load that failed the first had gone.
    QString name = args.at(0);
    if (retriedFigures)
        name += QStringLiteral(" [%1 reprise(s)]").arg(retriedFigures);
    std::printf("%s\t%.1f\t%.1f\t%.2f\t%ld\t%ld\n", qPrintable(name), c, b, c / b, median(commandKb),
                median(baselineKb));
    return 0;
}
